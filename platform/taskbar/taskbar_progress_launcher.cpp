/*
 * Publishes progress as D-Bus signals on the session bus and keeps the last state shown. Each
 * show() compares the new state with that copy, stores it and broadcasts either the share alone or
 * the full property map. A nested virtual object answers calls at the same path from the same
 * copy, so a dock that starts late gets what the earlier signals added up to. The window argument
 * is ignored, since the entry is identified by its application URI.
 */
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QVariantMap>

#include "taskbar_progress.h"

namespace {

const auto kInterface = QStringLiteral("com.canonical.Unity.LauncherEntry");

// The entry's own object: Update signals go out from it, and Query, which a dock calls when
// it starts, answers with the same properties. A virtual object, so that a Query with
// arguments gets InvalidArgs rather than QtDBus's UnknownMethod.
class LauncherEntry final : public TaskbarProgress {
public:
    LauncherEntry(const QString& desktopFileId, const QString& path)
        : uri_(QStringLiteral("application://") + desktopFileId), path_(path), object_(this) {
        QDBusConnection::sessionBus().registerVirtualObject(path_, &object_);
    }
    // Runs before the members are destroyed, so the bus lets go of object_ while it still exists.
    ~LauncherEntry() override { QDBusConnection::sessionBus().unregisterObject(path_); }

    void show(const TaskbarProgressState& state, QWindow*) override {
        // A dock keeps what it was told: a share that moved is sent alone, since each
        // property costs more to marshal than the rest of the signal.
        TaskbarProgressState moved = state_;
        // With the new share copied in, the old state equals the new one only if nothing else
        // differs. Going from 0.40 to 0.41 while Normal sends progress alone; a switch to Paused
        // sends all five properties.
        moved.progress = state.progress;
        const bool onlyProgress = told_ && moved == state;
        state_ = state;
        told_ = true;
        QDBusMessage update =
            QDBusMessage::createSignal(path_, kInterface, QStringLiteral("Update"));
        update << uri_
               << (onlyProgress ? QVariantMap{{QStringLiteral("progress"), state.progress}}
                                : properties());
        QDBusConnection::sessionBus().send(update);
    }

private:
    QVariantMap properties() const {
        using Kind = TaskbarProgressState::Kind;
        // An Error hides the bar, though its share is still sent. The count is widened so that it
        // travels as a 64-bit D-Bus integer; a count of 1 is sent but marked not visible.
        return {{QStringLiteral("progress"), state_.progress},
                {QStringLiteral("progress-visible"),
                 state_.kind == Kind::Normal || state_.kind == Kind::Paused},
                {QStringLiteral("urgent"), state_.urgent},
                {QStringLiteral("count"), qint64(state_.count)},
                {QStringLiteral("count-visible"), state_.count > 1}};
    }

    class Object final : public QDBusVirtualObject {
    public:
        explicit Object(LauncherEntry* entry) : entry_(entry) {}
        QString introspect(const QString& path) const override {
            if (path != entry_->path_) return {};
            return QStringLiteral(
                "  <interface name=\"com.canonical.Unity.LauncherEntry\">\n"
                "    <signal name=\"Update\">\n"
                "      <arg name=\"app_uri\" type=\"s\"/>\n"
                "      <arg name=\"properties\" type=\"a{sv}\"/>\n"
                "    </signal>\n"
                "    <method name=\"Query\">\n"
                "      <arg name=\"app_uri\" type=\"s\" direction=\"out\"/>\n"
                "      <arg name=\"properties\" type=\"a{sv}\" direction=\"out\"/>\n"
                "    </method>\n"
                "  </interface>\n");
        }
        bool handleMessage(const QDBusMessage& message, const QDBusConnection& bus) override {
            // D-Bus lets a caller leave out the interface, so an empty one is accepted. Returning
            // false leaves the message to QtDBus to answer.
            if (message.path() != entry_->path_ ||
                message.type() != QDBusMessage::MethodCallMessage ||
                (!message.interface().isEmpty() && message.interface() != kInterface) ||
                message.member() != QLatin1String("Query"))
                return false;
            if (!message.arguments().isEmpty()) {
                bus.send(message.createErrorReply(QDBusError::InvalidArgs,
                                                  QStringLiteral("Query takes no arguments")));
                return true;
            }
            // Before the first show() this reports the default state: share 0, with bar and count
            // hidden.
            bus.send(message.createReply({entry_->uri_, entry_->properties()}));
            return true;
        }

    private:
        LauncherEntry* entry_;
    };

    QString uri_;
    QString path_;
    TaskbarProgressState state_;
    // Forces the full map on the first show(), even if that state differs from the defaults only
    // in its share.
    bool told_ = false;
    Object object_;
};

}  // namespace

std::unique_ptr<TaskbarProgress> TaskbarProgress::create(const QString& desktopFileId,
                                                         const QString& objectPath) {
    return std::make_unique<LauncherEntry>(desktopFileId, objectPath);
}
