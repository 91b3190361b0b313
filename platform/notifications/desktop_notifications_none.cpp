// No notification service of its own: Windows shows the tray balloon as the system's
// notification.

#include "desktop_notifications.h"

namespace {

class NoNotifications final : public DesktopNotifications {
public:
    using DesktopNotifications::DesktopNotifications;
    bool available() const override { return false; }
    quint64 notify(const Message&) override { return 0; }
    void close(uint) override {}
};

}  // namespace

std::unique_ptr<DesktopNotifications> DesktopNotifications::create(QObject* parent) {
    return std::make_unique<NoNotifications>(parent);
}
