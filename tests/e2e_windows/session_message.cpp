// The messages Windows and the setup send to a program's windows: `session_message CLASS query
// cancel` sends WM_QUERYENDSESSION and then WM_ENDSESSION with FALSE (a logoff another program
// refused) to every top-level window of the process whose top-level window has class CLASS, in
// the order given, and prints the answers of that window on a line each; `end` sends the
// question and then WM_ENDSESSION with TRUE to them as a logoff does, waits up to 10 s for the
// process to end and prints the milliseconds from the question to its end; `close` and
// `withdraw` post WM_CLOSE and the setup's withdrawal of it (WM_APP + 1) to that window, as a
// setup that gives up waiting does. Exit code 1 when there is no such window, it does not answer
// within 5 s or the process does not end, 2 on a bad command line.

#include <cstdio>
#include <cstring>
#include <vector>
#include <windows.h>

namespace {

struct Process {
    DWORD id = 0;
    std::vector<HWND> windows;
};

BOOL CALLBACK collect(HWND window, LPARAM found) {
    auto* process = reinterpret_cast<Process*>(found);
    DWORD id = 0;
    GetWindowThreadProcessId(window, &id);
    if (id == process->id) process->windows.push_back(window);
    return TRUE;
}

// Sends message to every window; the answer of first (0 when it gave none).
bool sendToAll(const std::vector<HWND>& windows, HWND first, UINT message, WPARAM wParam,
               DWORD_PTR& answer) {
    for (const HWND window : windows) {
        DWORD_PTR result = 0;
        const bool answered = SendMessageTimeoutW(window, message, wParam, ENDSESSION_LOGOFF,
                                                  SMTO_ABORTIFHUNG, 5000, &result) != 0;
        if (window == first) {
            if (!answered) return false;
            answer = result;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) return 2;
    const HWND window = FindWindowA(argv[1], nullptr);
    if (!window) return 1;
    Process process;
    GetWindowThreadProcessId(window, &process.id);
    EnumWindows(collect, reinterpret_cast<LPARAM>(&process));
    for (int i = 2; i < argc; ++i) {
        const char* name = argv[i];
        if (std::strcmp(name, "close") == 0 || std::strcmp(name, "withdraw") == 0) {
            const UINT message = name[0] == 'c' ? WM_CLOSE : WM_APP + 1;
            if (!PostMessageW(window, message, 0, 0)) return 1;
            std::printf("%s\n", name);
            continue;
        }
        DWORD_PTR answer = 0;
        if (std::strcmp(name, "end") == 0) {
            const HANDLE handle = OpenProcess(SYNCHRONIZE, FALSE, process.id);
            if (!handle) return 1;
            const ULONGLONG asked = GetTickCount64();
            // A window that does not answer is seen in the time the process takes to end.
            sendToAll(process.windows, window, WM_QUERYENDSESSION, 0, answer);
            sendToAll(process.windows, window, WM_ENDSESSION, TRUE, answer);
            const bool ended = WaitForSingleObject(handle, 10000) == WAIT_OBJECT_0;
            CloseHandle(handle);
            if (!ended) return 1;
            std::printf("end %llu\n", GetTickCount64() - asked);
            continue;
        }
        const bool query = std::strcmp(name, "query") == 0;
        if (!query && std::strcmp(name, "cancel") != 0) return 2;
        if (!sendToAll(process.windows, window, query ? WM_QUERYENDSESSION : WM_ENDSESSION, FALSE,
                       answer))
            return 1;
        std::printf("%s %lu\n", name, static_cast<unsigned long>(answer));
    }
    return 0;
}
