#include "gui/alarmnotification.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <QEventLoop>
#include <QTimer>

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
                                     QObject* parent, std::chrono::milliseconds answerBound)
    : QObject(parent),
      service_(std::move(service)),
      appId_(std::move(appId)),
      answerBound_(answerBound) {
    connect(service_.get(), &DesktopNotifications::sent, this, [this](quint64 message, uint id) {
        // Numbers grow with each message: none newer than the latest one exists.
        if (message >= latest_) {
            latest_ = message;
            latestId_ = id;
        } else {
            // An older alarm's message the service took after a newer one was sent: it
            // could not be replaced, so it goes.
            service_->close(id);
        }
    });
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
    // The older alarm's message, still on the desktop, gives way to this one.
    message.replacesId = gone_ ? 0 : latestId_;
    latestId_ = 0;
    spent_ = false;
    gone_ = false;

    // The alarm's sound holds the program up next, so the answer is awaited here, for a
    // bounded time. A service may answer at once, before notify() returns.
    enum class Answer { Pending, Shown, Failed };
    std::vector<std::pair<quint64, Answer>> answers;
    quint64 sent = 0;
    QEventLoop wait;
    const auto answered = [&](quint64 m, Answer a) {
        answers.emplace_back(m, a);
        if (m == sent) wait.quit();
    };
    const QMetaObject::Connection shown =
        connect(service_.get(), &DesktopNotifications::sent, &wait,
                [&](quint64 m, uint) { answered(m, Answer::Shown); });
    const QMetaObject::Connection failed =
        connect(service_.get(), &DesktopNotifications::failed, &wait,
                [&](quint64 m) { answered(m, Answer::Failed); });
    sent = service_->notify(message);
    latest_ = std::max(latest_, sent);
    const auto answer = [&] {
        for (const auto& [m, a] : answers)
            if (m == sent) return a;
        return Answer::Pending;
    };
    if (answer() == Answer::Pending) {
        QTimer::singleShot(answerBound_, &wait, &QEventLoop::quit);
        wait.exec(QEventLoop::ExcludeUserInputEvents);
    }
    disconnect(shown);
    disconnect(failed);
    return answer() == Answer::Shown;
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
    if (latestId_ != 0 && !gone_) service_->close(latestId_);
}

void AlarmNotification::onClosed(uint id, uint reason) {
    if (id == 0 || id != latestId_) return;
    // Gone: it acts no more, and there is nothing left to close or replace.
    spent_ = true;
    gone_ = true;
    if (reason == kClosedByUser) emit dismissed();
}
