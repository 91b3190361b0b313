#pragma once

// The core and the platform raise their errors as English texts; they are translated here,
// where they are shown, by matching the known patterns.

#include <string>

#include <QString>

// The message in the user's language; a text of no known pattern (the GUI's own messages,
// which are translated already) comes back as it is.
QString errorText(const std::string& message);
