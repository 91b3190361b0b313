#!/usr/bin/python3
"""The alarm on the desktop's notification service and the timer on the session bus.

On each kind of tray (and with none): the alarm's notification as the stand-in service
records it, each of its actions ("Restart", "Snooze 5 min", a click on it), a newer
alarm's notification in the older one's place, each acting once. Then the
org.example.pendly.Timer interface with good and bad arguments, its PropertiesChanged, the
presets (StartPreset, Presets), two instances at once, a service without actions, and a
program with no session bus at all."""

import os
import subprocess
import sys
import tempfile
import threading
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gi.repository import Gio, GLib  # noqa: E402
import privatebus  # noqa: E402
from harness import DesktopSession, wait_for  # noqa: E402
from trays import tray_of  # noqa: E402

BIN = os.environ.get("QUORLE_BIN", "quorle")
CAPTION = "Kestum quorle Setup"
NAME = "org.example.pendly"
PATH = "/org/example/pendly"
IFACE = "org.example.pendly.Timer"
PROPS = "org.freedesktop.DBus.Properties"


class TimerBus:
    """The timer interface of one bus name, as a script sees it."""

    def __init__(self, session, name=NAME):
        self.address = session.env["DBUS_SESSION_BUS_ADDRESS"]
        self.bus = self._connect()
        self.name = name
        self.changes = []  # (time, {property: value}) as PropertiesChanged brought them
        # The signals are heard on a thread of their own, so that each is timed as it comes
        # and not when the test next looks.
        self.loop = None
        ready = threading.Event()
        threading.Thread(target=self._listen, args=(ready,), daemon=True).start()
        ready.wait(10)

    def _connect(self):
        return privatebus.connect(self.address)

    def _listen(self, ready):
        context = GLib.MainContext()
        context.push_thread_default()
        listener = self._connect()
        listener.signal_subscribe(None, PROPS, "PropertiesChanged", PATH, None,
                                  Gio.DBusSignalFlags.NONE, self._changed)
        self.loop = GLib.MainLoop(context)
        context.invoke_full(GLib.PRIORITY_DEFAULT, ready.set)
        self.loop.run()

    def _changed(self, conn, sender, path, iface, signal, params):
        interface, changed, _ = params.unpack()
        if interface == IFACE:
            self.changes.append((time.monotonic(), changed))

    def changes_of(self, prop):
        return [(t, c[prop]) for t, c in list(self.changes) if prop in c]

    def state_changes(self):
        return [c["State"] for _, c in list(self.changes) if "State" in c]

    def call(self, method, signature=None, args=(), iface=IFACE, reply=None):
        params = GLib.Variant(signature, tuple(args)) if signature else None
        result = self.bus.call_sync(self.name, PATH, iface, method, params,
                                    GLib.VariantType(reply) if reply else None,
                                    Gio.DBusCallFlags.NONE, 5000, None)
        return result.unpack() if result else ()

    def get(self, prop):
        return self.call("Get", "(ss)", (IFACE, prop), iface=PROPS, reply="(v)")[0]

    def state(self):
        return self.get("State"), self.get("Remaining")

    def owner(self, name):
        return self.bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                  "org.freedesktop.DBus", "GetNameOwner",
                                  GLib.Variant("(s)", (name,)), GLib.VariantType("(s)"),
                                  Gio.DBusCallFlags.NONE, 5000, None).unpack()[0]

    def wait_state(self, state, timeout=10):
        if not wait_for(lambda: self.get("State") == state, timeout):
            raise AssertionError("state %r, not %r" % (self.get("State"), state))


class AlarmNotificationTest(unittest.TestCase):
    def setUp(self):
        # No sound device: the alarms are silent and short.
        self.work = tempfile.mkdtemp(prefix="quorle-notify-")
        self.alsa = os.path.join(self.work, "empty.conf")
        open(self.alsa, "w").close()

    def start(self, session, args=(), extra_env=None):
        log_path = os.path.join(session.dir, "quorle-%d.log" % len(session.procs))
        env = {"ALSA_CONFIG_PATH": self.alsa}
        env.update(extra_env or {})
        app = session.program([BIN, *args], extra_env=env, stdout=open(log_path, "w"),
                              stderr=subprocess.STDOUT)
        proc = app.__enter__()
        self.addCleanup(app.__exit__, None, None, None)
        return proc, log_path

    def test_actions_on_every_tray(self):
        for tray in DesktopSession.TRAYS + ("none",):
            with self.subTest(tray=tray), DesktopSession(
                    window_manager=True, tray=tray, notifications="actions") as session:
                proc, _ = self.start(session, ["-s1"])
                timer = TimerBus(session)
                first = session.notifications.wait_for(1)[0]
                self.assertEqual(
                    (first["app"], first["summary"], first["body"], first["timeout"],
                     first["icon"], first["hints"].get("desktop-entry")),
                    ("Pendly", "Pendly", "Time is up!", 3000, NAME, NAME))
                self.assertEqual(first["actions"][0::2], ["default", "restart", "snooze"])
                self.assertIn("Restart", first["actions"])
                self.assertIn("Snooze 5 min", first["actions"])
                timer.wait_state("alarm")

                # Restart counts the second again, to a new alarm whose notification takes
                # the first one's place.
                session.notifications.invoke(first["id"], "restart")
                second = session.notifications.wait_for(2)[1]
                self.assertEqual(second["replaces"], first["id"])
                timer.wait_state("alarm")

                # Snooze: what Set/add of 5 minutes does, once however often it is clicked;
                # the actions are taken in order, so a second one would show in the span.
                for key in ("snooze", "snooze", "restart"):
                    session.notifications.invoke(second["id"], key)
                timer.wait_state("active")
                self.assertIn(timer.get("Remaining"), (299, 300))
                self.assertEqual(len(session.notifications.sent()), 2)

                # A click on the next alarm's notification opens the window (the second
                # one has acted already).
                self.assertFalse(session.visible_windows(name=CAPTION) and tray != "none")
                timer.call("Reset")
                timer.call("Add", "(u)", (1,))
                third = session.notifications.wait_for(3)[2]
                session.notifications.invoke(third["id"], "default")
                self.assertTrue(wait_for(lambda: session.visible_windows(name=CAPTION), 10),
                                "no window")
                self.assertIsNone(proc.poll())

    def test_kept_until_dismissed(self):
        with DesktopSession(tray="statusnotifier", notifications="actions") as session:
            conf = os.path.join(session.dir, "home", ".config", "Kestum")
            os.makedirs(conf, exist_ok=True)
            with open(os.path.join(conf, "quorle.conf"), "w") as f:
                f.write("[Alarm]\nuntildismissed=true\nrepeatseconds=5\n")
            proc, _ = self.start(session, ["-s1"])
            timer = TimerBus(session)
            first = session.notifications.wait_for(1)[0]
            # Critical and resident, with no expiry: the service keeps it and its actions.
            self.assertEqual((first["timeout"], first["hints"].get("urgency"),
                              first["hints"].get("resident")), (0, "2", "True"))
            self.assertEqual((first["hint_types"]["urgency"], first["hint_types"]["resident"]),
                             ("y", "b"))
            timer.wait_state("alarm")

            # Closed by the user: dismissed there, so a command later closes nothing.
            session.notifications.close_by_user(first["id"])
            # Dismissed by a command on the bus: the kept message is taken away.
            timer.call("Add", "(u)", (1,))
            second = session.notifications.wait_for(2)[1]
            timer.wait_state("alarm")
            timer.call("Reset")
            self.assertTrue(wait_for(lambda: session.notifications.closed(), 10), "not closed")
            self.assertEqual(session.notifications.closed(), [second["id"]])
            self.assertIsNone(proc.poll())

    def test_timer_interface(self):
        with DesktopSession(tray="statusnotifier", notifications="plain") as session:
            proc, _ = self.start(session)
            timer = TimerBus(session)
            wait_for(lambda: session._bus_name_owned(NAME), 15)
            self.assertEqual(timer.state(), ("inactive", 0))

            xml = timer.call("Introspect", iface="org.freedesktop.DBus.Introspectable",
                             reply="(s)")[0]
            for part in ('interface name="%s"' % IFACE, 'method name="Add"',
                         'property name="Remaining" type="u" access="read"',
                         'name="org.freedesktop.DBus.Property.EmitsChangedSignal" value="false"',
                         'property name="State" type="s" access="read"',
                         'property name="Deadline" type="x" access="read"'):
                self.assertIn(part, xml)
            self.assertEqual(timer.get("Deadline"), 0)

            # Add(0) and bad calls change nothing and leave the program running.
            bad = [("Add", "(u)", (0,), None),
                   ("Add", "(u)", (4294967295,), "org.freedesktop.DBus.Error.InvalidArgs"),
                   ("Add", "(u)", (2147483648,), "org.freedesktop.DBus.Error.InvalidArgs"),
                   ("Add", "(s)", ("60",), "org.freedesktop.DBus.Error.UnknownMethod"),
                   ("Add", None, (), "org.freedesktop.DBus.Error.UnknownMethod"),
                   ("Start", None, (), None),  # nothing set: Start is not available
                   ("Pause", None, (), None),
                   ("Set", "(ssv)", (IFACE, "State", GLib.Variant("s", "active")),
                    "org.freedesktop.DBus.Error.PropertyReadOnly")]
            for method, signature, args, error in bad:
                with self.subTest(method=method, args=args):
                    iface = PROPS if method == "Set" else IFACE
                    try:
                        timer.call(method, signature, args, iface=iface)
                        got = None
                    except GLib.Error as e:
                        got = Gio.DBusError.get_remote_error(e)
                    if error == "org.freedesktop.DBus.Error.UnknownMethod":
                        self.assertIsNotNone(got)
                    else:
                        self.assertEqual(got, error)
                    self.assertEqual(timer.state(), ("inactive", 0))

            # The commands, and what the properties and their signals say.
            before = time.time()
            timer.call("Add", "(u)", (120,))
            after = time.time()
            self.assertEqual(timer.get("State"), "active")
            self.assertIn(timer.get("Remaining"), (119, 120))
            # Deadline: when the count ends on the wall clock, in microseconds.
            deadline = timer.get("Deadline")
            self.assertTrue((before + 119) * 1e6 <= deadline <= (after + 121) * 1e6, deadline)
            with self.assertRaises(GLib.Error):
                timer.call("Add", "(u)", (2147483647 - 100,))
            self.assertLessEqual(timer.get("Remaining"), 120)
            # Counting tells nothing: Remaining is read, never announced, and the deadline
            # stays where it is.
            self.assertTrue(wait_for(lambda: timer.changes_of("Deadline"), 5))
            left = timer.get("Remaining")
            self.assertTrue(wait_for(lambda: timer.get("Remaining") <= left - 3, 10))
            self.assertEqual(timer.changes_of("Remaining"), [])
            self.assertEqual([d for _, d in timer.changes_of("Deadline")], [deadline])
            timer.call("Pause")
            self.assertEqual(timer.get("State"), "inactive")
            self.assertEqual(timer.get("Deadline"), 0)
            left = timer.get("Remaining")
            self.assertTrue(100 < left < 120, left)
            self.assertEqual(timer.get("Remaining"), left)  # frozen
            timer.call("Start")
            self.assertEqual(timer.get("State"), "active")
            self.assertGreater(timer.get("Deadline"), time.time() * 1e6)
            timer.call("Reset")
            self.assertEqual(timer.state(), ("inactive", 0))
            timer.call("Add", "(u)", (1,))
            timer.wait_state("alarm")
            expected = ["active", "inactive", "active", "inactive", "active", "alarm"]
            self.assertTrue(wait_for(lambda: timer.state_changes() == expected, 5),
                            timer.state_changes())
            # Each change of the end was told once: add, pause, start, reset, add, alarm.
            self.assertTrue(wait_for(lambda: len(timer.changes_of("Deadline")) == 6, 5),
                            timer.changes_of("Deadline"))
            told = [d for _, d in timer.changes_of("Deadline")]
            self.assertEqual([d == 0 for d in told], [False, True, False, True, False, True])
            self.assertEqual(timer.changes_of("Remaining"), [])

            # Without the actions capability the notification carries none.
            sent = session.notifications.wait_for(1)
            self.assertEqual(sent[-1]["actions"], [])
            self.assertIsNone(proc.poll())

    def test_presets_on_the_bus(self):
        with DesktopSession(tray="statusnotifier", notifications="plain") as session:
            conf = os.path.join(session.env["HOME"], ".config", "Kestum", "quorle.conf")
            os.makedirs(os.path.dirname(conf), exist_ok=True)
            with open(conf, "w") as f:
                f.write("[Presets]\nsize=3\n1\\name=Tea\n1\\seconds=180\n"
                        "2\\name=Broken\n3\\name=Pizza\n3\\seconds=720\n")
            proc, _ = self.start(session)
            timer = TimerBus(session)
            wait_for(lambda: session._bus_name_owned(NAME), 15)
            xml = timer.call("Introspect", iface="org.freedesktop.DBus.Introspectable",
                             reply="(s)")[0]
            for part in ('method name="StartPreset"', 'arg name="name" type="s" direction="in"',
                         'property name="Presets" type="as" access="read"'):
                self.assertIn(part, xml)
            self.assertEqual(timer.get("Presets"), ["Tea", "Pizza"])

            # An unknown name changes nothing, a known one starts its span anew.
            timer.call("Add", "(u)", (3600,))
            for name in ("Coffee", "", "Broken", "tea"):
                with self.subTest(name=name):
                    with self.assertRaises(GLib.Error) as raised:
                        timer.call("StartPreset", "(s)", (name,))
                    self.assertEqual(Gio.DBusError.get_remote_error(raised.exception),
                                     "org.freedesktop.DBus.Error.InvalidArgs")
                    self.assertGreater(timer.get("Remaining"), 3500)
            timer.call("StartPreset", "(s)", ("Pizza",))
            self.assertEqual(timer.get("State"), "active")
            self.assertIn(timer.get("Remaining"), (719, 720))
            timer.call("Pause")
            timer.call("StartPreset", "(s)", ("Tea",))
            self.assertEqual(timer.get("State"), "active")
            self.assertIn(timer.get("Remaining"), (179, 180))
            with self.assertRaises(GLib.Error):
                timer.call("Set", "(ssv)", (IFACE, "Presets", GLib.Variant("as", ["x"])),
                           iface=PROPS)
            self.assertEqual(timer.get("Presets"), ["Tea", "Pizza"])
            self.assertIsNone(proc.poll())

    def test_a_presets_alarm_names_it(self):
        name = "Fish & <b>chips</b>"
        # The name is plain text: escaped for a service that reads markup in the body.
        for kind, body in (("actions", name), ("markup", "Fish &amp; &lt;b&gt;chips&lt;/b&gt;")):
            with self.subTest(kind=kind), DesktopSession(
                    tray="statusnotifier", notifications=kind) as session:
                conf = os.path.join(session.env["HOME"], ".config", "Kestum", "quorle.conf")
                os.makedirs(os.path.dirname(conf), exist_ok=True)
                with open(conf, "w") as f:
                    f.write("[Presets]\nsize=1\n1\\name=%s\n1\\seconds=1\n" % name)
                proc, _ = self.start(session)
                timer = TimerBus(session)
                wait_for(lambda: session._bus_name_owned(NAME), 15)
                # Started from the preset: "Time is up!" over its name.
                timer.call("StartPreset", "(s)", (name,))
                first = session.notifications.wait_for(1)[0]
                self.assertEqual((first["app"], first["summary"], first["body"]),
                                 ("Pendly", "Time is up!", body))
                timer.wait_state("alarm")
                # Any other start rings as before.
                timer.call("Add", "(u)", (1,))
                second = session.notifications.wait_for(2)[1]
                self.assertEqual((second["summary"], second["body"]), ("Pendly", "Time is up!"))
                self.assertIsNone(proc.poll())

    def test_two_instances(self):
        with DesktopSession(tray="xembed") as session:
            first, _ = self.start(session)
            bus = TimerBus(session)
            wait_for(lambda: session._bus_name_owned(NAME), 15)
            second, _ = self.start(session, ["-m2"])
            names = ["%s.instance%d" % (NAME, p.pid) for p in (first, second)]
            self.assertTrue(wait_for(lambda: all(session._bus_name_owned(n) for n in names), 15))
            # The well-known name stays with the first one.
            self.assertEqual(bus.owner(NAME), bus.owner(names[0]))
            self.assertNotEqual(bus.owner(names[0]), bus.owner(names[1]))

            one, two = TimerBus(session, names[0]), TimerBus(session, names[1])
            self.assertEqual(two.get("State"), "active")
            one.call("Add", "(u)", (60,))
            self.assertIn(one.get("Remaining"), (59, 60))
            self.assertGreater(two.get("Remaining"), 100)
            self.assertEqual(TimerBus(session).get("Remaining"), one.get("Remaining"))

            # The second takes the name over when the first ends.
            first.terminate()
            self.assertEqual(first.wait(10), 0)
            self.assertTrue(wait_for(lambda: bus.owner(NAME) == bus.owner(names[1]), 10))

    def test_no_session_bus(self):
        with DesktopSession(tray="xembed") as session:
            proc, log = self.start(session, ["-s1"],
                                   extra_env={"DBUS_SESSION_BUS_ADDRESS": "unix:path=/nonexistent"})
            tray = tray_of(session, proc.pid)

            def red_dial():
                rows, _ = tray.picture(session.dir, "no_bus")
                return sum(1 for row in rows for p in row if p[0] > 200 and p[1] < 60) > 20
            # The alarm still comes, on the tray's own balloon and the red dial.
            self.assertTrue(wait_for(red_dial, 15, 0.2), "no alarm")
            proc.terminate()
            self.assertEqual(proc.wait(10), 0)
            lines = [line for line in open(log).read().splitlines() if line.strip()]
            self.assertLessEqual(len(lines), 1, lines)


if __name__ == "__main__":
    unittest.main(verbosity=2)
