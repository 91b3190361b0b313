// Linux: the XEmbed tray is whoever owns the manager selection _NET_SYSTEM_TRAY_S<screen>;
// XFixes reports each change of its owner. The StatusNotifier tray is the watcher's name on
// the session bus. Both are events, so nothing polls and an idle program stays idle.

#include <cstdlib>

#include <QAbstractEventDispatcher>
#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QGuiApplication>
#include <QTimer>
#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include "tray_watch.h"

namespace {

const QString kWatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");

class LinuxTrayWatch final : public TrayWatch, private QAbstractNativeEventFilter {
public:
    explicit LinuxTrayWatch(QObject* parent) : TrayWatch(parent), settle_(new QTimer(this)) {
        settle_->setSingleShot(true);
        settle_->setInterval(0);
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
                return xembedOwner_ != XCB_NONE;
            case Protocol::StatusNotifier:
                return watcherRegistered_;
            case Protocol::Unsettled:
                break;
        }
        return xembedOwner_ != XCB_NONE || watcherRegistered_;
    }

private:
    void settleProtocol() {
        if (protocol_ != Protocol::Unsettled) return;
        if (watcherRegistered_) {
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
        xcb_flush(connection);
        if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance())
            dispatcher->installNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != xfixesEvent_) return false;
        const auto* notify = reinterpret_cast<const xcb_xfixes_selection_notify_event_t*>(event);
        if (notify->selection != selection_) return false;
        // The tray's window going away leaves the selection without an owner.
        xembedOwner_ = notify->subtype == XCB_XFIXES_SELECTION_EVENT_SET_SELECTION_OWNER
                           ? notify->owner
                           : XCB_NONE;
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
                    settle_->start();
                });
        // The bus daemon answers at once; a second is the most a hung bus may cost.
        const QDBusMessage reply = bus.call(
            QDBusMessage::createMethodCall(
                QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameHasOwner"))
                << kWatcherService,
            QDBus::Block, 1000);
        watcherRegistered_ = reply.type() == QDBusMessage::ReplyMessage &&
                             !reply.arguments().isEmpty() && reply.arguments().first().toBool();
    }

    enum class Protocol { Unsettled, XEmbed, StatusNotifier };

    QTimer* settle_;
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
