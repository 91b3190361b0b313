// Desktops without version resources: the values the build was configured with.

#include "version_info.h"

#ifndef QUORLE_PRODUCT_NAME
#define QUORLE_PRODUCT_NAME ""
#endif
#ifndef QUORLE_FILE_VERSION
#define QUORLE_FILE_VERSION ""
#endif
#ifndef QUORLE_COPYRIGHT
#define QUORLE_COPYRIGHT ""
#endif

std::unique_ptr<VersionInfo> readVersionInfo(const std::string&) {
    return std::make_unique<VersionTable>(std::vector<std::pair<std::string, std::string>>{
        {"ProductName", QUORLE_PRODUCT_NAME},
        {"FileVersion", QUORLE_FILE_VERSION},
        {"LegalCopyright", QUORLE_COPYRIGHT},
    });
}
