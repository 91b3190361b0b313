#include "gui/notification/alarmnotification.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include <QTimer>

#include "desktop_notifications.h"
#include "gui/common/product.h"
#include "gui/model/timermodel.h"

namespace {
const auto kRestart = QStringLiteral("restart");
const auto kSnooze = QStringLiteral("snooze");
const auto kDefault = QStringLiteral("default");
constexpr uint kClosedByUser = 2;
}  // namespace

AlarmNotification::AlarmNotification(std::unique_ptr<DesktopNotifications> service, QString appId,
                                     QObject* parent, std::chrono::milliseconds answerBound)
    : QObject(parent),
      service_(std::move(service)),
      appId_(std::move(appId)),
      answerBound_(answerBound),
      answerTimer_(new QTimer(this)) {
    answerTimer_->setSingleShot(true);
    connect(answerTimer_, &QTimer::timeout, this, [this] { answer(awaited_, false); });
    connect(service_.get(), &DesktopNotifications::failed, this,
            [this](quint64 message) { answer(message, false); });
    connect(service_.get(), &DesktopNotifications::sent, this, [this](quint64 message, uint id) {
        answer(message, true);
        // Numbers grow with each message: none newer than the latest one exists.
        if (message >= latest_) {
            latest_ = message;
            latestId_ = id;
            // Dismissed before the service said which it is: it goes now.
            if (std::exchange(closeWhenSent_, false)) {
                spent_ = true;
                service_->close(id);
            }
        } else {
            // An older alarm's message the service took after a newer one was sent: it
            // could not be replaced, so it goes.
            service_->close(id);
        }
    });
    connect(service_.get(), &DesktopNotifications::actionInvoked, this,
            &AlarmNotification::onAction);
    connect(service_.get(), &DesktopNotifications::closed, this, &AlarmNotification::onClosed);
    connect(service_.get(), &DesktopNotifications::vanished, this, &AlarmNotification::onVanished);
}

AlarmNotification::~AlarmNotification() = default;

void AlarmNotification::send(std::chrono::milliseconds timeout, const QString& presetName) {
    if (!service_->available()) {
        emit answered(false);
        return;
    }
    DesktopNotifications::Message message;
    message.appName = productName();
    message.iconName = appId_;
    message.desktopEntry = appId_;
    message.summary = presetName.isEmpty() ? message.appName : tr("Time is up!");
    message.body = presetName.isEmpty() ? tr("Time is up!") : presetName;
    message.timeoutMs = static_cast<int>(timeout.count());
    message.kept = timeout.count() == 0;
    message.actions = {{kDefault, tr("Open")},
                       {kRestart, tr("Restart")},
                       {kSnooze, tr("Snooze %1 min").arg(TimerModel::kSnoozeSeconds / 60)}};
    // The older alarm's message, still on the desktop, gives way to this one.
    message.replacesId = gone_ ? 0 : latestId_;
    latestId_ = 0;
    spent_ = false;
    gone_ = false;
    closeWhenSent_ = false;

    // A service may answer at once, before notify() returns.
    awaited_ = std::numeric_limits<quint64>::max();
    const quint64 sent = service_->notify(message);
    latest_ = std::max(latest_, sent);
    if (awaited_ == 0) return;  // answered already
    awaited_ = sent;
    answerTimer_->start(answerBound_);
}

void AlarmNotification::answer(quint64 message, bool shown) {
    if (awaited_ == 0) return;
    // While notify() runs, the message's number is not known yet: its answer is the one.
    if (message != awaited_ && awaited_ != std::numeric_limits<quint64>::max()) return;
    awaited_ = 0;
    answerTimer_->stop();
    emit answered(shown);
}

void AlarmNotification::onAction(uint id, const QString& key) {
    if (id == 0 || id != latestId_ || spent_) return;
    void (AlarmNotification::*request)() = nullptr;
    if (key == kRestart) {
        request = &AlarmNotification::restartRequested;
    } else if (key == kSnooze) {
        request = &AlarmNotification::snoozeRequested;
    } else if (key == kDefault) {
        request = &AlarmNotification::openRequested;
    } else {
        return;
    }
    spent_ = true;
    emit(this->*request)();
}

void AlarmNotification::close() {
    if (gone_ || latest_ == 0) return;
    if (latestId_ != 0) {
        service_->close(latestId_);
    } else {
        // Sent, but the service has not said yet which it is (a busy desktop).
        closeWhenSent_ = true;
    }
}

void AlarmNotification::onClosed(uint id, uint reason) {
    if (id == 0 || id != latestId_) return;
    // Gone: it acts no more, and there is nothing left to close or replace.
    spent_ = true;
    gone_ = true;
    if (reason == kClosedByUser) emit dismissed();
}

void AlarmNotification::onVanished() {
    if (latestId_ == 0 || gone_) return;
    // Nothing to act on, close or replace any more: a new service knows none of its ids.
    spent_ = true;
    gone_ = true;
    emit lost();
}
