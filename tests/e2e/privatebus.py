"""What the stand-in services and the tests do alike on a private session bus."""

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
