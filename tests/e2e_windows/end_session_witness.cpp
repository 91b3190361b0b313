// Another program at the session's end: a hidden top-level window that answers
// WM_QUERYENDSESSION yes and, at WM_ENDSESSION, writes the file named on its command line,
// returns and then ends. FILE.ready says that its window is there.

#include <string>
#include <windows.h>

namespace {

const char* markFile = nullptr;  // an ASCII path

void touch(const std::string& path) {
    const HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
}

LRESULT CALLBACK windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_QUERYENDSESSION:
            return TRUE;
        case WM_ENDSESSION:
            if (wParam) {
                touch(markFile);
                PostQuitMessage(0);
            }
            return 0;
        default:
            return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) return 2;
    markFile = argv[1];
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = windowProc;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = L"EndSessionWitness";
    RegisterClassExW(&windowClass);
    if (!CreateWindowExW(WS_EX_TOOLWINDOW, windowClass.lpszClassName, L"witness", WS_POPUP, 0, 0, 0,
                         0, nullptr, nullptr, instance, nullptr))
        return 1;
    touch(std::string(markFile) + ".ready");
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
    return 0;
}
