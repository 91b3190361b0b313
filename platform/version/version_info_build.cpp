#include "version_info.h"

std::string GetVersionValue(const std::string&, const std::string&) { return {}; }
