// Linux: the XEmbed tray is whoever owns the manager selection _NET_SYSTEM_TRAY_S<screen>;
// XFixes reports each change of its owner. It counts once it has embedded the icon (its
// XEMBED_EMBEDDED_NOTIFY), or while it still may: for 3 s after it appeared. The StatusNotifier
// tray is the watcher's name on the session bus, but a watcher alone shows nothing: it counts while
// a host (the panel that draws the items) is registered with it, and only once it has taken this
// process's item within a few seconds. Everything is events, so an idle program stays idle.

#include <cstdlib>
#include <functional>
#include <memory>

#include <QAbstractEventDispatcher>
#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QTimer>
#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include "tray_watch.h"

namespace {

const QString kWatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString kWatcherPath = QStringLiteral("/StatusNotifierWatcher");
constexpr int kCallTimeoutMs = 1000;
// How long a tray may take to show this process's icon: a watcher with a host to list
// its item, an XEmbed tray to embed it.
constexpr int kItemTimeoutMs = 3000;

class LinuxTrayWatch final : public TrayWatch, private QAbstractNativeEventFilter {
    Q_OBJECT
public:
    explicit LinuxTrayWatch(QObject* parent)
        : TrayWatch(parent),
          settle_(new QTimer(this)),
          itemDue_(new QTimer(this)),
          embedDue_(new QTimer(this)) {
        embedDue_->setSingleShot(true);
        embedDue_->setInterval(kItemTimeoutMs);
        connect(embedDue_, &QTimer::timeout, this, [this] {
            if (embedded_ != Item::Awaited) return;
            embedded_ = Item::Refused;
            settle_->start();
        });
        settle_->setSingleShot(true);
        settle_->setInterval(0);
        itemDue_->setSingleShot(true);
        itemDue_->setInterval(kItemTimeoutMs);
        connect(itemDue_, &QTimer::timeout, this, [this] { checkItems(true); });
        connect(settle_, &QTimer::timeout, this, [this] {
            settleProtocol();
            emit changed(available());
        });
        watchXEmbed();
        watchStatusNotifier();
        settleProtocol();
    }

    ~LinuxTrayWatch() override {
        if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance())
            dispatcher->removeNativeEventFilter(this);
    }

    bool available() const override {
        switch (protocol_) {
            case Protocol::XEmbed:
                return xembedShows();
            case Protocol::StatusNotifier:
                return statusNotifierShows();
            case Protocol::Unsettled:
                break;
        }
        return xembedShows() || statusNotifierShows();
    }

private:
    bool xembedShows() const { return xembedOwner_ != XCB_NONE && embedded_ != Item::Refused; }

    // A new XEmbed tray has a few seconds to embed the icon.
    void awaitEmbedding() {
        embedded_ = Item::Awaited;
        if (xembedOwner_ != XCB_NONE) {
            // From the next turn of the event loop: start-up makes the icon only after this.
            QTimer::singleShot(0, embedDue_, [this] {
                if (embedded_ == Item::Awaited && xembedOwner_ != XCB_NONE) embedDue_->start();
            });
        } else {
            embedDue_->stop();
        }
    }

    bool statusNotifierShows() const {
        return watcherRegistered_ && hostRegistered_ && item_ != Item::Refused;
    }

    void settleProtocol() {
        if (protocol_ != Protocol::Unsettled) return;
        if (watcherRegistered_ && hostRegistered_) {
            protocol_ = Protocol::StatusNotifier;
        } else if (xembedOwner_ != XCB_NONE) {
            protocol_ = Protocol::XEmbed;
        }
    }

    void watchXEmbed() {
        auto* x11 =
            qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
        if (!connection) return;  // not on X11
        const xcb_query_extension_reply_t* xfixes =
            xcb_get_extension_data(connection, &xcb_xfixes_id);
        if (!xfixes || !xfixes->present) return;
        xfixesEvent_ = xfixes->first_event + XCB_XFIXES_SELECTION_NOTIFY;

        int screen = 0;
        char* host = nullptr;
        int display = 0;
        if (xcb_parse_display(nullptr, &host, &display, &screen) == 0) screen = 0;
        std::free(host);
        xcb_screen_iterator_t roots = xcb_setup_roots_iterator(xcb_get_setup(connection));
        for (int i = 0; i < screen && roots.rem > 0; ++i) xcb_screen_next(&roots);
        if (roots.rem <= 0) return;
        const xcb_window_t root = roots.data->root;

        const QByteArray name = "_NET_SYSTEM_TRAY_S" + QByteArray::number(screen);
        xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, name.size(), name.constData()), nullptr);
        if (!atom) return;
        selection_ = atom->atom;
        std::free(atom);
        if (xcb_intern_atom_reply_t* xembed = xcb_intern_atom_reply(
                connection, xcb_intern_atom(connection, 0, 7, "_XEMBED"), nullptr)) {
            xembedAtom_ = xembed->atom;
            std::free(xembed);
        }

        // Selected before the owner is read, so that no change falls between the two.
        xcb_xfixes_select_selection_input(
            connection, root, selection_,
            XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER |
                XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY |
                XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
        if (xcb_get_selection_owner_reply_t* owner = xcb_get_selection_owner_reply(
                connection, xcb_get_selection_owner(connection, selection_), nullptr)) {
            xembedOwner_ = owner->owner;
            std::free(owner);
        }
        awaitEmbedding();
        xcb_flush(connection);
        if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance())
            dispatcher->installNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
            const auto* client = reinterpret_cast<const xcb_client_message_event_t*>(event);
            // XEMBED_EMBEDDED_NOTIFY (0): a tray took one of our windows, the icon.
            if (client->type == xembedAtom_ && xembedAtom_ != XCB_NONE && client->format == 32 &&
                client->data.data32[1] == 0 && embedded_ != Item::Taken) {
                const bool wasRefused = embedded_ == Item::Refused;
                embedded_ = Item::Taken;
                embedDue_->stop();
                if (wasRefused) settle_->start();
            }
            return false;
        }
        if ((event->response_type & 0x7f) != xfixesEvent_) return false;
        const auto* notify = reinterpret_cast<const xcb_xfixes_selection_notify_event_t*>(event);
        if (notify->selection != selection_) return false;
        // The tray's window going away leaves the selection without an owner.
        xembedOwner_ = notify->subtype == XCB_XFIXES_SELECTION_EVENT_SET_SELECTION_OWNER
                           ? notify->owner
                           : XCB_NONE;
        awaitEmbedding();
        settle_->start();
        return false;  // Qt's own tray code watches the same tray
    }

    void watchStatusNotifier() {
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected()) return;
        auto* watcher = new QDBusServiceWatcher(kWatcherService, bus,
                                                QDBusServiceWatcher::WatchForOwnerChange, this);
        connect(watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
                [this](const QString&, const QString&, const QString& newOwner) {
                    watcherRegistered_ = !newOwner.isEmpty();
                    hostRegistered_ = false;
                    item_ = Item::Awaited;
                    itemDue_->stop();
                    if (watcherRegistered_) askHost();
                    settle_->start();
                });
        for (const char* signal :
             {"StatusNotifierHostRegistered", "StatusNotifierHostUnregistered"})
            bus.connect(kWatcherService, kWatcherPath, kWatcherService, QLatin1String(signal), this,
                        SLOT(askHost()));
        bus.connect(kWatcherService, kWatcherPath, kWatcherService,
                    QStringLiteral("StatusNotifierItemRegistered"), this,
                    SLOT(itemRegistered(QString)));
        // The bus daemon and a working watcher answer at once; a second each is the most a
        // hung one may cost at start.
        const QDBusMessage reply = bus.call(
            QDBusMessage::createMethodCall(
                QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameHasOwner"))
                << kWatcherService,
            QDBus::Block, kCallTimeoutMs);
        watcherRegistered_ = reply.type() == QDBusMessage::ReplyMessage &&
                             !reply.arguments().isEmpty() && reply.arguments().first().toBool();
        if (!watcherRegistered_) return;
        const QDBusMessage host = bus.call(hostQuestion(), QDBus::Block, kCallTimeoutMs);
        hostRegistered_ = host.type() == QDBusMessage::ReplyMessage &&
                          !host.arguments().isEmpty() &&
                          host.arguments().first().value<QDBusVariant>().variant().toBool();
        // The icon is made during start-up, which a loaded machine may stretch past the
        // bound: the time the watcher has to list it counts from the first turn of the
        // event loop, when the icon has asked to be registered.
        if (hostRegistered_) QTimer::singleShot(0, itemDue_, qOverload<>(&QTimer::start));
    }

    static QDBusMessage property(const QString& name) {
        return QDBusMessage::createMethodCall(kWatcherService, kWatcherPath,
                                              QStringLiteral("org.freedesktop.DBus.Properties"),
                                              QStringLiteral("Get"))
               << kWatcherService << name;
    }
    static QDBusMessage hostQuestion() {
        return property(QStringLiteral("IsStatusNotifierHostRegistered"));
    }

    // Whether an entry of the watcher's list ("bus name/path") is this process's item: the
    // bus says which process owns the name. Qt 6 registers the item by the unique name of a
    // connection of its own, so the name alone does not tell.
    void askIfOurs(const QString& entry, std::function<void(bool)> answer) {
        auto* call = new QDBusPendingCallWatcher(
            QDBusConnection::sessionBus().asyncCall(
                QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
                                               QStringLiteral("/org/freedesktop/DBus"),
                                               QStringLiteral("org.freedesktop.DBus"),
                                               QStringLiteral("GetConnectionUnixProcessID"))
                    << entry.section(QLatin1Char('/'), 0, 0),
                kCallTimeoutMs),
            this);
        connect(call, &QDBusPendingCallWatcher::finished, this,
                [answer = std::move(answer)](QDBusPendingCallWatcher* c) {
                    c->deleteLater();
                    const QDBusPendingReply<uint> reply = *c;
                    answer(reply.isValid() && reply.value() == QCoreApplication::applicationPid());
                });
    }

    void itemTaken() {
        if (item_ == Item::Taken) return;
        const bool wasRefused = item_ == Item::Refused;
        item_ = Item::Taken;
        itemDue_->stop();
        if (wasRefused) settle_->start();
    }

private slots:
    void askHost() {
        auto* call = new QDBusPendingCallWatcher(
            QDBusConnection::sessionBus().asyncCall(hostQuestion(), kCallTimeoutMs), this);
        connect(call, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* c) {
            c->deleteLater();
            const QDBusPendingReply<QDBusVariant> reply = *c;
            const bool host = reply.isValid() && reply.value().variant().toBool();
            if (host == hostRegistered_) return;
            hostRegistered_ = host;
            item_ = Item::Awaited;
            if (host) itemDue_->start();
            settle_->start();
        });
    }

    void itemRegistered(const QString& entry) {
        if (item_ == Item::Taken) return;
        askIfOurs(entry, [this](bool ours) {
            if (ours) itemTaken();
        });
    }

private:
    // Once the time is up (or a watcher that said nothing is asked again), the watcher's
    // list decides whether the item was taken.
    void checkItems(bool final) {
        auto* call = new QDBusPendingCallWatcher(
            QDBusConnection::sessionBus().asyncCall(
                property(QStringLiteral("RegisteredStatusNotifierItems")), kCallTimeoutMs),
            this);
        connect(call, &QDBusPendingCallWatcher::finished, this,
                [this, final](QDBusPendingCallWatcher* c) {
                    c->deleteLater();
                    const QDBusPendingReply<QDBusVariant> reply = *c;
                    const QStringList items =
                        reply.isValid() ? reply.value().variant().toStringList() : QStringList();
                    // Refused once every entry has been found to be another's.
                    auto left = std::make_shared<qsizetype>(items.size());
                    const auto refuse = [this, final] {
                        if (!final || item_ != Item::Awaited) return;
                        item_ = Item::Refused;
                        settle_->start();
                    };
                    if (items.isEmpty()) refuse();
                    for (const QString& entry : items) {
                        askIfOurs(entry, [this, left, refuse](bool ours) {
                            if (ours) itemTaken();
                            if (--*left == 0) refuse();
                        });
                    }
                });
    }

    enum class Protocol { Unsettled, XEmbed, StatusNotifier };

    // Whether the watcher took this process's item: awaited at first, refused when it was
    // not in its list in time.
    enum class Item { Awaited, Taken, Refused };

    QTimer* settle_;
    QTimer* itemDue_;
    QTimer* embedDue_;
    Item item_ = Item::Awaited;
    Item embedded_ = Item::Awaited;  // the icon in the XEmbed tray
    xcb_atom_t xembedAtom_ = XCB_NONE;
    bool hostRegistered_ = false;
    Protocol protocol_ = Protocol::Unsettled;
    int xfixesEvent_ = -1;
    xcb_atom_t selection_ = XCB_NONE;
    xcb_window_t xembedOwner_ = XCB_NONE;
    bool watcherRegistered_ = false;
};

}  // namespace

std::unique_ptr<TrayWatch> TrayWatch::create(QObject* parent) {
    return std::make_unique<LinuxTrayWatch>(parent);
}

#include "tray_watch_linux.moc"
