#pragma once

// The core's errors in the user's language, worded here by their kind.

#include <exception>
#include <string>
#include <vector>

#include <QString>

#include "core/error.h"

// The kind's text in the user's language with its arguments filled in.
QString errorText(ErrorKind kind, const std::vector<std::string>& arguments);

// A core Error by its kind; any other exception's text (the GUI's own messages, translated
// already) as it is.
QString errorText(const std::exception& error);
