#include "gui/alarmnotification.h"

#include <utility>

#include "desktop_notifications.h"
#include "gui/caption.h"
#include "gui/timermodel.h"

namespace {
const auto kRestart = QStringLiteral("restart");
const auto kSnooze = QStringLiteral("snooze");
const auto kDefault = QStringLiteral("default");
constexpr uint kClosedByUser = 2;
}  // namespace

AlarmNotification::AlarmNotification(std::unique_ptr<DesktopNotifications> service, QString appId,
                                     QObject* parent)
    : QObject(parent), service_(std::move(service)), appId_(std::move(appId)) {
    // The service answers each Notify in the order it was sent, so the last answer names
    // the latest message.
    connect(service_.get(), &DesktopNotifications::sent, this, [this](uint id) { latest_ = id; });
    connect(service_.get(), &DesktopNotifications::actionInvoked, this,
            &AlarmNotification::onAction);
    connect(service_.get(), &DesktopNotifications::closed, this, &AlarmNotification::onClosed);
}

AlarmNotification::~AlarmNotification() = default;

bool AlarmNotification::send(std::chrono::milliseconds timeout) {
    if (!service_->available()) return false;
    DesktopNotifications::Message message;
    message.appName = productName();
    message.iconName = appId_;
    message.desktopEntry = appId_;
    message.summary = message.appName;
    message.body = tr("Time is up!");
    message.timeoutMs = static_cast<int>(timeout.count());
    message.kept = timeout.count() == 0;
    message.actions = {{kDefault, tr("Open")},
                       {kRestart, tr("Restart")},
                       {kSnooze, tr("Snooze %1 min").arg(TimerModel::kSnoozeSeconds / 60)}};
    latest_ = 0;
    service_->notify(message);
    return true;
}

void AlarmNotification::onAction(uint id, const QString& key) {
    if (id == 0 || id != latest_) return;
    if (key == kRestart) {
        emit restartRequested();
    } else if (key == kSnooze) {
        emit snoozeRequested();
    } else if (key == kDefault) {
        emit openRequested();
    }
}

void AlarmNotification::close() {
    if (latest_ != 0) service_->close(latest_);
}

void AlarmNotification::onClosed(uint id, uint reason) {
    if (id == 0 || id != latest_ || reason != kClosedByUser) return;
    latest_ = 0;  // gone already: nothing to close
    emit dismissed();
}
