#include <QDesktopServices>

#include "url_opener.h"

// The shell's own call answers at once whether a program took the address.
bool openUrlInBrowser(const QUrl& url, std::chrono::milliseconds) {
    return QDesktopServices::openUrl(url);
}
