// The session on Windows: the running-copy mutex, and a hidden top-level window for the
// messages that Windows and the installer send (the installer finds it by its class).

#include <cstdio>
#include <string>
#include <windows.h>

#include "session.h"
#include "wide_text.h"

struct SessionWatch::Impl {
    std::function<void()> close;
    std::function<void()> sessionEnd;
    HANDLE mutex = nullptr;
    HWND window = nullptr;
    bool ending = false;

    static LRESULT CALLBACK windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
};

namespace {

const std::wstring& windowClassName() {
    static const std::wstring name = utf8ToWide(QUORLE_APP_ID);
    return name;
}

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

LRESULT CALLBACK SessionWatch::Impl::windowProc(HWND hwnd, UINT message, WPARAM wParam,
                                                LPARAM lParam) {
    auto* impl = reinterpret_cast<Impl*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (!impl) return DefWindowProcW(hwnd, message, wParam, lParam);
    switch (message) {
        case WM_QUERYENDSESSION:
            return TRUE;
        case WM_ENDSESSION:
            // The exit may pump messages (the tray icon's removal); a second WM_ENDSESSION
            // arriving then must not start it again.
            if (wParam && !impl->ending) {
                impl->ending = true;
                runGuarded(impl->sessionEnd);
                std::fflush(nullptr);
                TerminateProcess(GetCurrentProcess(), 0);
            }
            return 0;
        case WM_CLOSE:
            // Kept: the program ends on its own, and this window with it.
            if (!impl->ending) runGuarded(impl->close);
            return 0;
        default:
            return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

SessionWatch::SessionWatch(std::function<void()> close, std::function<void()> sessionEnd)
    : impl_(std::make_unique<Impl>()) {
    impl_->close = std::move(close);
    impl_->sessionEnd = std::move(sessionEnd);
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = &Impl::windowProc;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = windowClassName().c_str();
    RegisterClassExW(&windowClass);  // fails harmlessly when it is registered already
    // Top-level, not message-only: only top-level windows hear of the session's end.
    impl_->window = CreateWindowExW(WS_EX_TOOLWINDOW, windowClassName().c_str(), L"Pendly",
                                    WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, instance, nullptr);
    if (impl_->window) {
        SetWindowLongPtrW(impl_->window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(impl_.get()));
    }
    // Every copy holds it; the installer waits until none does.
    impl_->mutex = CreateMutexW(nullptr, FALSE, mutexName().c_str());
}

SessionWatch::~SessionWatch() {
    if (impl_->window) DestroyWindow(impl_->window);
    if (impl_->mutex) CloseHandle(impl_->mutex);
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
