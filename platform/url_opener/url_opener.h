#pragma once

// Hands an address (a help page's file address) to the desktop's web browser.

#include <chrono>

#include <QUrl>

// True when the desktop took the address. False when its opener cannot be started or
// reports an error within the bound; an opener still running then is taken as a browser
// that runs in the foreground, and is left to run. Waits at most the bound.
bool openUrlInBrowser(const QUrl& url,
                      std::chrono::milliseconds bound = std::chrono::milliseconds(3000));
