"""What the stand-in services and the tests do alike on a private session bus."""

import threading

from gi.repository import Gio, GLib


def connect(address):
    """A connection of its own to the message bus at address."""
    flags = (Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
             | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION)
    return Gio.DBusConnection.new_for_address_sync(address, flags, None, None)


def name_has_owner(bus, name):
    """Whether somebody owns name on bus (False while the bus does not answer)."""
    try:
        return bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus",
                             "org.freedesktop.DBus", "NameHasOwner", GLib.Variant("(s)", (name,)),
                             GLib.VariantType("(b)"), Gio.DBusCallFlags.NONE, 5000,
                             None).unpack()[0]
    except GLib.Error:
        return False


def serve(name, make_service):
    """Runs make_service(connection) on the session bus under name until the name is lost."""
    loop = GLib.MainLoop()
    connection = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    make_service(connection)
    Gio.bus_own_name_on_connection(connection, name, Gio.BusNameOwnerFlags.NONE, None,
                                   lambda *a: loop.quit())
    loop.run()


def listen(address, subscriptions):
    """Hears signals on a connection and a thread of their own, so that each is handled as
    it comes and not when the test next looks. subscriptions: (interface, member, path,
    handler) each, None for any; handler(sender, path, member, params)."""
    ready = threading.Event()

    def run():
        context = GLib.MainContext()
        context.push_thread_default()
        bus = connect(address)
        for interface, member, path, handler in subscriptions:
            bus.signal_subscribe(None, interface, member, path, None, Gio.DBusSignalFlags.NONE,
                                 lambda c, sender, p, i, m, params, h=handler: h(sender, p, m,
                                                                                params))
        loop = GLib.MainLoop(context)
        context.invoke_full(GLib.PRIORITY_DEFAULT, ready.set)
        loop.run()

    threading.Thread(target=run, daemon=True).start()
    ready.wait(10)
