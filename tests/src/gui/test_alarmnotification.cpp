#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "desktop_notifications.h"
#include "gui/alarmnotification.h"
#include "gui_app.h"

namespace {

using std::chrono::milliseconds;

// A service that answers each message with the next id and keeps what it was asked.
class FakeService final : public DesktopNotifications {
public:
    bool available() const override { return true; }
    bool supportsActions() const override { return true; }
    void notify(const Message& message) override {
        messages.push_back(message);
        emit sent(static_cast<uint>(messages.size()));
    }
    void close(uint id) override { closedIds.push_back(id); }

    std::vector<Message> messages;
    std::vector<uint> closedIds;
};

class AlarmNotificationTest : public testing::Test {
protected:
    bool application = (EnsureGuiApplication(), true);
    FakeService* service = new FakeService;
    AlarmNotification notification{std::unique_ptr<DesktopNotifications>(service),
                                   QStringLiteral("org.example.test")};
    int dismissals = 0;
    QMetaObject::Connection counting =
        QObject::connect(&notification, &AlarmNotification::dismissed, [this] { ++dismissals; });
};

TEST_F(AlarmNotificationTest, ATimeoutOfNothingKeepsTheMessage) {
    ASSERT_TRUE(notification.send(milliseconds(3000)));
    ASSERT_TRUE(notification.send(milliseconds(0)));
    ASSERT_EQ(service->messages.size(), 2u);
    EXPECT_EQ(service->messages[0].timeoutMs, 3000);
    EXPECT_FALSE(service->messages[0].kept);
    EXPECT_EQ(service->messages[1].timeoutMs, 0);
    EXPECT_TRUE(service->messages[1].kept);
}

TEST_F(AlarmNotificationTest, OnlyTheUserClosingTheLatestMessageDismissesIt) {
    notification.send(milliseconds(0));
    notification.send(milliseconds(0));  // id 2, the latest
    emit service->closed(1, 2);          // an older one
    emit service->closed(2, 1);          // expired
    emit service->closed(2, 3);          // closed by a program
    EXPECT_EQ(dismissals, 0);
    emit service->closed(2, 2);
    EXPECT_EQ(dismissals, 1);
    // Gone already: a dismissal elsewhere has nothing left to close.
    notification.close();
    EXPECT_TRUE(service->closedIds.empty());
    notification.send(milliseconds(0));
    notification.close();
    EXPECT_EQ(service->closedIds, std::vector<uint>{3});
}

}  // namespace
