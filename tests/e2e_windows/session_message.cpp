// The session's messages as Windows sends them to a program's window when a logoff is asked
// for and then called off (another program refused it): `session_message CLASS query cancel`
// sends WM_QUERYENDSESSION and then WM_ENDSESSION with FALSE to the top-level window of class
// CLASS, in the order given, and prints each answer on a line. Exit code 1 when there is no
// such window or it does not answer within 5 s, 2 on a bad command line.

#include <cstdio>
#include <cstring>
#include <windows.h>

int main(int argc, char* argv[]) {
    if (argc < 3) return 2;
    const HWND window = FindWindowA(argv[1], nullptr);
    if (!window) return 1;
    for (int i = 2; i < argc; ++i) {
        const bool query = std::strcmp(argv[i], "query") == 0;
        if (!query && std::strcmp(argv[i], "cancel") != 0) return 2;
        DWORD_PTR answer = 0;
        if (!SendMessageTimeoutW(window, query ? WM_QUERYENDSESSION : WM_ENDSESSION, FALSE,
                                 ENDSESSION_LOGOFF, SMTO_ABORTIFHUNG, 5000, &answer))
            return 1;
        std::printf("%s %lu\n", argv[i], static_cast<unsigned long>(answer));
    }
    return 0;
}
