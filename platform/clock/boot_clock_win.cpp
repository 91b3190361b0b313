// GetTickCount64 counts sleep and hibernation and is never set; its 10-16 ms steps are
// finer than the countdown's 200 ms tick.

#include <string>
#include <windows.h>

#include "boot_clock.h"

std::int64_t bootClockMilliseconds() noexcept {
    return static_cast<std::int64_t>(GetTickCount64());
}

std::int64_t processAgeMilliseconds() noexcept { return 0; }

namespace {

// The text of a REG_SZ value under HKEY_LOCAL_MACHINE when it holds only letters, digits and
// dashes (what a countdown record takes as a boot's name); "" otherwise.
std::string plainText(const wchar_t* key, const wchar_t* value) {
    wchar_t data[64];
    DWORD size = sizeof data;
    if (RegGetValueW(HKEY_LOCAL_MACHINE, key, value, RRF_RT_REG_SZ, nullptr, data, &size) !=
        ERROR_SUCCESS)
        return {};
    std::string text;
    for (const wchar_t* c = data; *c; ++c) {
        const bool plain = (*c >= L'0' && *c <= L'9') || (*c >= L'a' && *c <= L'z') ||
                           (*c >= L'A' && *c <= L'Z') || *c == L'-';
        if (!plain) return {};
        text += static_cast<char>(*c);
    }
    return text;
}

}  // namespace

// Windows counts its boots in the registry; the machine's own id keeps the count of another
// machine (a roaming profile carries the countdown along) from passing for this one's.
// Where the count is missing (older Windows, wine) the boot has no name and a countdown
// written down is picked up by the wall clock alone.
std::string bootId() {
    DWORD count = 0;
    DWORD size = sizeof count;
    if (RegGetValueW(HKEY_LOCAL_MACHINE,
                     L"SYSTEM\\CurrentControlSet\\Control\\Session Manager\\Memory "
                     L"Management\\PrefetchParameters",
                     L"BootId", RRF_RT_REG_DWORD, nullptr, &count, &size) != ERROR_SUCCESS)
        return {};
    const std::string machine = plainText(L"SOFTWARE\\Microsoft\\Cryptography", L"MachineGuid");
    return (machine.empty() ? std::string() : machine + "-") + std::to_string(count);
}
