// settings_writer IDENT FIRST COUNT PAYLOAD
//
// Writes value number FIRST, FIRST+1, ... of IDENT in section Setup of
// "software\Kestum\quorle", COUNT times (forever when COUNT is negative). Value n is
// "IDENT#n#" followed by PAYLOAD letters (the letter picked by n / 1000000) and "#end", so a reader
// can tell a whole value from a cut one. Prints the last number written before it exits normally.

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "settings_store.h"

int main(int argc, char* argv[]) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: settings_writer IDENT FIRST COUNT PAYLOAD\n");
        return 2;
    }
    const std::string ident = argv[1];
    const long long first = std::atoll(argv[2]);
    const long long count = std::atoll(argv[3]);
    const std::string payload(static_cast<std::size_t>(std::atoll(argv[4])),
                              static_cast<char>('a' + (first / 1000000) % 26));
    long long n = first;
    try {
        for (long long i = 0; count < 0 || i < count; ++i, ++n) {
            SettingsStore store("software\\Kestum\\quorle");
            store.writeString("Setup", ident,
                              ident + "#" + std::to_string(n) + "#" + payload + "#end");
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "settings_writer: %s\n", e.what());
        return 1;
    }
    std::printf("%lld\n", n - 1);
    return 0;
}
