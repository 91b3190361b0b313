// read_only_key KEY makes HKEY_CURRENT_USER\KEY one that everybody may read and nobody
// may write, as an administrator's policy may; read_only_key --writable KEY undoes that.

#include <cstring>
#include <windows.h>
// clang-format off
#include <sddl.h>
// clang-format on

int main(int argc, char* argv[]) {
    const bool writable = argc == 3 && std::strcmp(argv[1], "--writable") == 0;
    if (argc != 2 && !writable) return 2;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorA(
            writable ? "D:P(A;;KA;;;WD)" : "D:P(A;;KR;;;WD)", SDDL_REVISION_1, &descriptor,
            nullptr))
        return 1;
    HKEY key = nullptr;
    LONG rc = RegOpenKeyExA(HKEY_CURRENT_USER, argv[argc - 1], 0, WRITE_DAC, &key);
    if (rc == ERROR_SUCCESS) {
        rc = RegSetKeySecurity(key, DACL_SECURITY_INFORMATION, descriptor);
        RegCloseKey(key);
    }
    LocalFree(descriptor);
    return rc == ERROR_SUCCESS ? 0 : 1;
}
