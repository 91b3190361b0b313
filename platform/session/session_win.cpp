// The session on Windows: the running-copy mutex, and a hidden top-level window for the
// messages that Windows and the installer send (the installer finds it by its class), on
// a thread of its own.

#include <cstdio>
#include <string>
#include <thread>
#include <windows.h>

#include "session.h"
#include "wide_text.h"

namespace {

// The setup's, posted when it gives up waiting for the program to end.
constexpr UINT kCloseWithdrawn = WM_APP + 1;
// The watch's own.
constexpr UINT kEndProcess = WM_APP + 2;
constexpr UINT kStopWatch = WM_APP + 3;
constexpr UINT kRunExit = WM_APP + 4;
// Windows gives a program 5 s to answer the session's end.
constexpr DWORD kExitWaitMs = 4000;

const std::wstring& windowClassName() {
    static const std::wstring name = utf8ToWide(QUORLE_APP_ID);
    return name;
}

const wchar_t* programWindowClassName() { return L"PendlySessionExit"; }

// Per user: "Local\" is the user's own session.
const std::wstring& mutexName() {
    static const std::wstring name = L"Local\\" + utf8ToWide(QUORLE_APP_ID);
    return name;
}

// Nothing may unwind through Windows' frames.
void runGuarded(const std::function<void()>& handler) {
    try {
        if (handler) handler();
    } catch (...) {
    }
}

}  // namespace

struct SessionWatch::Impl {
    Handlers handlers;
    HANDLE mutex = nullptr;
    HWND window = nullptr;         // the watch's thread's
    HWND programWindow = nullptr;  // message-only, the program's thread's
    HANDLE exitDone = nullptr;     // set once the exit has run
    std::thread thread;
    bool ending = false;  // the watch's thread only

    void watch(HANDLE ready);
    static LRESULT CALLBACK windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK programProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
};

void SessionWatch::Impl::watch(HANDLE ready) {
    // Top-level, not message-only: only top-level windows hear of the session's end.
    window = CreateWindowExW(WS_EX_TOOLWINDOW, windowClassName().c_str(), L"Pendly", WS_POPUP, 0, 0,
                             0, 0, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (window) SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetEvent(ready);
    if (!window) return;
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

LRESULT CALLBACK SessionWatch::Impl::windowProc(HWND hwnd, UINT message, WPARAM wParam,
                                                LPARAM lParam) {
    auto* impl = reinterpret_cast<Impl*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (!impl) return DefWindowProcW(hwnd, message, wParam, lParam);
    switch (message) {
        case WM_QUERYENDSESSION:
            // The program's own windows are asked too and answer from its thread, which a
            // sound may hold.
            runGuarded(impl->handlers.interrupt);
            return TRUE;
        case WM_ENDSESSION:
            if (impl->ending) return 0;
            if (!wParam) {
                // Another program refused: the session goes on.
                runGuarded(impl->handlers.interruptWithdrawn);
                return 0;
            }
            impl->ending = true;
            runGuarded(impl->handlers.interrupt);
            PostMessageW(impl->programWindow, kRunExit, 0, 0);
            WaitForSingleObject(impl->exitDone, kExitWaitMs);
            // Ended only once this answer is on its way.
            PostMessageW(hwnd, kEndProcess, 0, 0);
            return 0;
        case kEndProcess:
            std::fflush(nullptr);
            TerminateProcess(GetCurrentProcess(), 0);
            return 0;
        case WM_CLOSE:
            // Kept: the program ends on its own, and this window with it.
            if (!impl->ending) runGuarded(impl->handlers.close);
            return 0;
        case kCloseWithdrawn:
            if (!impl->ending) runGuarded(impl->handlers.closeWithdrawn);
            return 0;
        case kStopWatch:
            DestroyWindow(hwnd);
            PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

LRESULT CALLBACK SessionWatch::Impl::programProc(HWND hwnd, UINT message, WPARAM wParam,
                                                 LPARAM lParam) {
    auto* impl = reinterpret_cast<Impl*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (!impl || message != kRunExit) return DefWindowProcW(hwnd, message, wParam, lParam);
    runGuarded(impl->handlers.sessionEnd);
    std::fflush(nullptr);
    SetEvent(impl->exitDone);
    // Unwinding the loops below would close their windows, each a wait: this thread goes no
    // further, the watch's thread ends the process once it has answered.
    Sleep(kExitWaitMs + 1000);
    TerminateProcess(GetCurrentProcess(), 0);
    return 0;
}

SessionWatch::SessionWatch(Handlers handlers) : impl_(std::make_unique<Impl>()) {
    impl_->handlers = std::move(handlers);
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    // Registering fails harmlessly when the class is registered already.
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = &Impl::windowProc;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = windowClassName().c_str();
    RegisterClassExW(&windowClass);
    windowClass.lpfnWndProc = &Impl::programProc;
    windowClass.lpszClassName = programWindowClassName();
    RegisterClassExW(&windowClass);
    impl_->programWindow = CreateWindowExW(0, programWindowClassName(), L"", 0, 0, 0, 0, 0,
                                           HWND_MESSAGE, nullptr, instance, nullptr);
    if (impl_->programWindow) {
        SetWindowLongPtrW(impl_->programWindow, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(impl_.get()));
    }
    impl_->exitDone = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    // The watch's window exists before the program goes on, so the installer finds it.
    const HANDLE ready = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (impl_->programWindow && impl_->exitDone && ready) {
        impl_->thread = std::thread([impl = impl_.get(), ready] { impl->watch(ready); });
        WaitForSingleObject(ready, INFINITE);  // set on the thread's first steps
    }
    if (ready) CloseHandle(ready);
    // Every copy holds it; the installer waits until none does.
    impl_->mutex = CreateMutexW(nullptr, FALSE, mutexName().c_str());
}

SessionWatch::~SessionWatch() {
    // The program has run its own exit: a session's end under way waits for it no longer.
    if (impl_->exitDone) SetEvent(impl_->exitDone);
    if (impl_->thread.joinable()) {
        if (impl_->window) PostMessageW(impl_->window, kStopWatch, 0, 0);
        impl_->thread.join();
    }
    if (impl_->programWindow) DestroyWindow(impl_->programWindow);
    if (impl_->exitDone) CloseHandle(impl_->exitDone);
    if (impl_->mutex) CloseHandle(impl_->mutex);
}

bool answerSessionMessage(const void* message, std::intptr_t* result) {
    switch (static_cast<const MSG*>(message)->message) {
        case WM_QUERYENDSESSION:
            *result = TRUE;
            return true;
        case WM_ENDSESSION:
            *result = 0;
            return true;
        default:
            return false;
    }
}

void useParentConsole() {
    const auto redirected = [](DWORD stream) {
        const HANDLE handle = GetStdHandle(stream);
        return handle != nullptr && handle != INVALID_HANDLE_VALUE;
    };
    const bool out = redirected(STD_OUTPUT_HANDLE);
    const bool err = redirected(STD_ERROR_HANDLE);
    if ((out && err) || !AttachConsole(ATTACH_PARENT_PROCESS)) return;
    if (!out) std::freopen("CONOUT$", "w", stdout);
    if (!err) std::freopen("CONOUT$", "w", stderr);
}

bool desktopNamedInEnvironment() { return true; }

std::string ownProgramFile(const char*) {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return "";
        if (length < path.size()) return wideToUtf8(path.substr(0, length));
        path.resize(path.size() * 2);  // cut short: a longer buffer
    }
}
