#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include "desktop_notifications.h"
#include "gui/notification/alarmnotification.h"
#include "gui_app.h"

namespace {

using namespace std::chrono_literals;

// How the stand-in service answers Notify.
enum class Answers { AtOnce, WithError, Never, Late, Absent };

// A notification service that answers as told; "Late" is an answer that comes only when
// the test hands it out (after the sender stopped waiting).
class ScriptedService final : public DesktopNotifications {
public:
    explicit ScriptedService(Answers answers) : answers_(answers) {}

    bool available() const override { return answers_ != Answers::Absent; }
    quint64 notify(const Message& message) override {
        const quint64 number = ++count_;
        messages.push_back(message);
        replaced.push_back(message.replacesId);
        const uint id = message.replacesId ? message.replacesId : nextId_++;
        if (answers_ == Answers::AtOnce) {
            QTimer::singleShot(0, this, [this, number, id] { emit sent(number, id); });
        } else if (answers_ == Answers::WithError) {
            QTimer::singleShot(0, this, [this, number] { emit failed(number); });
        } else if (answers_ == Answers::Late) {
            late_.push_back([this, number, id] { emit sent(number, id); });
        }
        return number;
    }
    void close(uint id) override { closedIds.push_back(id); }

    void answerLate() {
        for (auto& answer : late_) answer();
        late_.clear();
    }
    void click(uint id, const char* key) { emit actionInvoked(id, QString::fromLatin1(key)); }
    // 1 expired, 2 closed by the user, 3 closed by a program.
    void closeByDesktop(uint id, uint reason = 2) { emit closed(id, reason); }
    void vanish() { emit vanished(); }

    std::vector<Message> messages;
    std::vector<uint> replaced;
    std::vector<uint> closedIds;

private:
    Answers answers_;
    quint64 count_ = 0;
    uint nextId_ = 7;
    std::vector<std::function<void()>> late_;
};

class AlarmNotificationTest : public ::testing::Test {
protected:
    void make(Answers answers) {
        EnsureGuiApplication();
        auto owned = std::make_unique<ScriptedService>(answers);
        service = owned.get();
        notification = std::make_unique<AlarmNotification>(std::move(owned), QStringLiteral("app"),
                                                           nullptr, 50ms);
        QObject::connect(notification.get(), &AlarmNotification::dismissed,
                         [this] { ++dismissals; });
        for (const auto& action : {std::pair{&AlarmNotification::restartRequested, "restart"},
                                   std::pair{&AlarmNotification::snoozeRequested, "snooze"},
                                   std::pair{&AlarmNotification::openRequested, "open"}}) {
            const char* name = action.second;  // a structured binding is not captured by clang 14
            QObject::connect(notification.get(), action.first,
                             [this, name] { acted.push_back(name); });
        }
    }

    // Sends the message and waits for the answer, as the alarm's sound does.
    bool Send(std::chrono::milliseconds timeout) {
        std::optional<bool> shown;
        QEventLoop wait;
        const auto answered =
            QObject::connect(notification.get(), &AlarmNotification::answered, [&](bool s) {
                shown = s;
                wait.quit();
            });
        notification->send(timeout);
        if (!shown) {
            QTimer::singleShot(2000, &wait, &QEventLoop::quit);
            wait.exec();
        }
        QObject::disconnect(answered);
        EXPECT_TRUE(shown.has_value()) << "no answer";
        return shown.value_or(false);
    }

    ScriptedService* service = nullptr;
    std::unique_ptr<AlarmNotification> notification;
    std::vector<std::string> acted;
    int dismissals = 0;
};

TEST_F(AlarmNotificationTest, FallsBackUnlessTheServiceTakesTheMessageInTime) {
    const struct {
        Answers answers;
        bool shown;
    } cases[] = {{Answers::AtOnce, true},
                 {Answers::WithError, false},
                 {Answers::Never, false},
                 {Answers::Late, false},
                 {Answers::Absent, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answers));
        make(c.answers);
        EXPECT_EQ(Send(3s), c.shown);
    }
}

// The alarm dismissed before a slow service said which message is ours: the message goes
// once it does, and does not act (a kept one would stay on the desktop for good otherwise).
TEST_F(AlarmNotificationTest, AMessageDismissedBeforeItsIdCameIsClosedWhenItComes) {
    make(Answers::Late);
    EXPECT_FALSE(Send(0s));
    notification->close();
    EXPECT_TRUE(service->closedIds.empty());
    service->answerLate();
    EXPECT_EQ(service->closedIds, std::vector<uint>{7});
    service->click(7, "restart");
    EXPECT_TRUE(acted.empty());
    // The next alarm's message is not closed for the older dismissal.
    EXPECT_FALSE(Send(0s));
    service->answerLate();
    EXPECT_EQ(service->closedIds, std::vector<uint>{7});
}

TEST_F(AlarmNotificationTest, LateAnswerStillActs) {
    make(Answers::Late);
    EXPECT_FALSE(Send(3s));
    service->click(7, "snooze");
    EXPECT_TRUE(acted.empty());  // its id is not known yet
    service->answerLate();
    service->click(7, "snooze");
    EXPECT_EQ(acted, std::vector<std::string>{"snooze"});
}

TEST_F(AlarmNotificationTest, EachAlarmActsOnceAndNotAfterClosing) {
    make(Answers::AtOnce);
    ASSERT_TRUE(Send(3s));
    service->click(7, "unknown");
    service->click(7, "snooze");
    service->click(7, "snooze");
    service->click(7, "restart");
    EXPECT_EQ(acted, std::vector<std::string>{"snooze"});

    // The next alarm's message is fresh; closed by the desktop it no longer acts.
    ASSERT_TRUE(Send(3s));
    service->closeByDesktop(8);
    service->click(8, "restart");
    EXPECT_EQ(acted, std::vector<std::string>{"snooze"});
}

TEST_F(AlarmNotificationTest, NewerAlarmReplacesTheOlderMessage) {
    make(Answers::AtOnce);
    ASSERT_TRUE(Send(3s));
    ASSERT_TRUE(Send(3s));
    EXPECT_EQ(service->replaced, (std::vector<uint>{0, 7}));
    service->click(7, "default");
    EXPECT_EQ(acted, std::vector<std::string>{"open"});

    // One the desktop closed is gone: nothing left to replace.
    service->closeByDesktop(7);
    ASSERT_TRUE(Send(3s));
    EXPECT_EQ(service->replaced.back(), 0u);
}

TEST_F(AlarmNotificationTest, ATimeoutOfNothingKeepsTheMessage) {
    make(Answers::AtOnce);
    ASSERT_TRUE(Send(3s));
    ASSERT_TRUE(Send(0s));
    ASSERT_EQ(service->messages.size(), 2u);
    EXPECT_EQ(service->messages[0].timeoutMs, 3000);
    EXPECT_FALSE(service->messages[0].kept);
    EXPECT_EQ(service->messages[1].timeoutMs, 0);
    EXPECT_TRUE(service->messages[1].kept);
}

TEST_F(AlarmNotificationTest, OnlyTheUserClosingTheLatestMessageDismissesIt) {
    make(Answers::AtOnce);
    ASSERT_TRUE(Send(0s));          // id 7
    service->closeByDesktop(6, 2);  // another one
    service->closeByDesktop(7, 3);  // closed by a program
    EXPECT_EQ(dismissals, 0);
    service->closeByDesktop(7, 2);
    EXPECT_EQ(dismissals, 1);
    // Gone already: a dismissal elsewhere has nothing left to close.
    notification->close();
    EXPECT_TRUE(service->closedIds.empty());
    ASSERT_TRUE(Send(0s));  // id 8, a new one
    notification->close();
    EXPECT_EQ(service->closedIds, std::vector<uint>{8});
}

TEST_F(AlarmNotificationTest, OlderMessageAnsweredAfterANewerOneIsClosed) {
    make(Answers::Late);
    EXPECT_FALSE(Send(3s));
    EXPECT_FALSE(Send(3s));
    service->answerLate();
    EXPECT_EQ(service->closedIds, std::vector<uint>{7});
    service->click(7, "restart");
    service->click(8, "restart");
    EXPECT_EQ(acted, std::vector<std::string>{"restart"});
}

TEST_F(AlarmNotificationTest, AServiceThatLeavesTakesOnlyAShownMessageAlong) {
    make(Answers::AtOnce);
    int lost = 0;
    QObject::connect(notification.get(), &AlarmNotification::lost, [&] { ++lost; });
    service->vanish();  // nothing sent yet
    ASSERT_TRUE(Send(0s));
    service->vanish();
    service->vanish();
    EXPECT_EQ(lost, 1);
    // Gone with the service: neither closed, replaced nor acted on.
    notification->close();
    service->click(7, "restart");
    EXPECT_TRUE(service->closedIds.empty());
    EXPECT_TRUE(acted.empty());
    ASSERT_TRUE(Send(3s));
    EXPECT_EQ(service->replaced.back(), 0u);
    // One the desktop closed before is not lost.
    service->closeByDesktop(8, 1);
    service->vanish();
    EXPECT_EQ(lost, 1);
}

}  // namespace
