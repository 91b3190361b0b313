#include "app/sessionexit.h"

#include <utility>

#include "app/quitsignals.h"
#include "session.h"

SessionExit::SessionExit(std::function<void()> exit)
    : exit_(std::move(exit)),
      watch_(std::make_unique<SessionWatch>([] { requestQuit(); }, [this] { run(); })) {}

SessionExit::~SessionExit() = default;

void SessionExit::run() {
    if (done_) return;
    done_ = true;
    exit_();
}
