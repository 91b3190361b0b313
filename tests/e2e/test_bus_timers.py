#!/usr/bin/python3
"""Timers added over the session bus: org.example.pendly.Timers adds and removes them on the
first timer's object, whose Timer interface stays as it was; the object manager there lists
each at /org/example/pendly/timers/N with the Timer interface and its Name, and tells of each
one coming and going, also of one that goes by itself after its alarm. Each timer's object
acts on that timer alone and announces its State as the first one's does. The refusals:
spans out of 1 s .. 24855 days, the first timer's path or an unknown one to Remove, and a
21st timer. While the window's thread is held, the list and each timer's properties still
answer at once, and a command is taken and carried out afterwards. After the session bus
restarts, the added timers are on it again."""

import os
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gi.repository import Gio, GLib  # noqa: E402
from harness import DesktopSession, wait_for  # noqa: E402
import heldthread  # noqa: E402
import privatebus  # noqa: E402
import test_alarm_notification as alarm  # noqa: E402

BIN = os.environ.get("QUORLE_BIN", "quorle")
TIMERS = "org.example.pendly.Timers"
MANAGER = "org.freedesktop.DBus.ObjectManager"
INVALID = "org.freedesktop.DBus.Error.InvalidArgs"
LIMITS = "org.freedesktop.DBus.Error.LimitsExceeded"
FIRST_PROPERTIES = ["Remaining", "State", "Deadline", "Presets"]
METHODS = ["Add", "Start", "Pause", "Reset", "StartPreset", "StartText"]


class Signals:
    """The object manager's signals and the added timers' PropertiesChanged, as they come."""

    def __init__(self, address):
        self.heard = []  # (signal, path, value)
        privatebus.listen(address, [
            (MANAGER, None, alarm.PATH, self._manager),
            (alarm.PROPS, "PropertiesChanged", None, self._changed),
        ])

    def _manager(self, sender, path, signal, params):
        self.heard.append((signal,) + tuple(params.unpack()))

    def _changed(self, sender, path, signal, params):
        if path.startswith(alarm.PATH + "/timers/"):
            self.heard.append(("PropertiesChanged", path, params.unpack()[1]))

    def of(self, signal, path):
        return [value for s, p, value in list(self.heard) if s == signal and p == path]


class BusTimersTest(unittest.TestCase):
    def test_add_list_act_remove_and_refusals(self):
        silent = os.path.join(tempfile.mkdtemp(prefix="quorle-bus-timers-"), "empty.conf")
        open(silent, "w").close()  # no sound device: short, silent alarms
        with DesktopSession(tray="statusnotifier") as session:
            conf = os.path.join(session.env["HOME"], ".config", "Kestum", "quorle.conf")
            os.makedirs(os.path.dirname(conf), exist_ok=True)
            with open(conf, "w", encoding="utf-8") as f:
                f.write("[Presets]\nsize=1\n1\\name=Egg\n1\\seconds=420\n")
            with session.program([BIN], extra_env={"ALSA_CONFIG_PATH": silent},
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL) as proc:
                first = alarm.TimerBus(session)
                self.assertTrue(wait_for(lambda: session._bus_name_owned(alarm.NAME), 15))
                signals = Signals(session.env["DBUS_SESSION_BUS_ADDRESS"])

                def call(path, iface, method, signature=None, args=(), reply=None):
                    params = GLib.Variant(signature, tuple(args)) if signature else None
                    result = first.bus.call_sync(
                        alarm.NAME, path, iface, method, params,
                        GLib.VariantType(reply) if reply else None, Gio.DBusCallFlags.NONE,
                        5000, None)
                    return result.unpack() if result else ()

                def add(name, seconds):
                    return call(alarm.PATH, TIMERS, "Add", "(sx)", (name, seconds), "(o)")[0]

                def get(path, prop):
                    return call(path, alarm.PROPS, "Get", "(ss)", (alarm.IFACE, prop), "(v)")[0]

                def managed():
                    return call(alarm.PATH, MANAGER, "GetManagedObjects",
                                reply="(a{oa{sa{sv}}})")[0]

                def interface(path, name):
                    xml = call(path, "org.freedesktop.DBus.Introspectable", "Introspect",
                               reply="(s)")[0]
                    return Gio.DBusNodeInfo.new_for_xml(xml).lookup_interface(name)

                def refused(error, method, *args):
                    with self.assertRaises(GLib.Error) as raised:
                        method(*args)
                    self.assertEqual(Gio.DBusError.get_remote_error(raised.exception), error,
                                     raised.exception.message)
                    Gio.DBusError.strip_remote_error(raised.exception)
                    return raised.exception.message

                # Before any timer: the first one's interface as it was, the new ones beside.
                root = interface(alarm.PATH, alarm.IFACE)
                self.assertEqual([p.name for p in root.properties], FIRST_PROPERTIES)
                self.assertEqual([m.name for m in root.methods], METHODS)
                for name in (TIMERS, MANAGER):
                    self.assertIsNotNone(interface(alarm.PATH, name), name)
                self.assertEqual(managed(), {})

                # Added, listed, told of, with the first timer's interface and its Name.
                tea = add("Tea", 180)
                laundry = add("", 3600)
                self.assertEqual(tea, alarm.PATH + "/timers/1")
                self.assertEqual(laundry, alarm.PATH + "/timers/2")
                listed = managed()
                self.assertEqual(sorted(listed), [tea, laundry])
                self.assertEqual(list(listed[tea]), [alarm.IFACE])
                self.assertEqual(listed[tea][alarm.IFACE]["Name"], "Tea")
                self.assertEqual(listed[laundry][alarm.IFACE]["Name"], "Timer 2")
                self.assertEqual(listed[tea][alarm.IFACE]["State"], "active")
                self.assertIn(listed[tea][alarm.IFACE]["Remaining"], (178, 179, 180))
                self.assertLess(abs(listed[tea][alarm.IFACE]["Deadline"] / 1e6
                                    - (time.time() + 180)), 3)
                self.assertEqual(listed[tea][alarm.IFACE]["Presets"], ["Egg"])
                self.assertTrue(wait_for(lambda: signals.of("InterfacesAdded", laundry), 5))
                (told,) = signals.of("InterfacesAdded", tea)
                self.assertEqual(told[alarm.IFACE]["Name"], "Tea")
                own = interface(tea, alarm.IFACE)
                self.assertEqual([p.name for p in own.properties], FIRST_PROPERTIES + ["Name"])
                self.assertEqual([m.name for m in own.methods], METHODS)

                # Each object acts on its own timer, the first one untouched.
                steps = [
                    ("Pause", None, (), "inactive", (178, 179, 180)),
                    ("Start", None, (), "active", (178, 179, 180)),
                    ("Add", "(u)", (60,), "active", (238, 239, 240)),
                    ("StartPreset", "(s)", ("Egg",), "active", (419, 420)),
                    ("StartText", "(s)", ("4:30",), "active", (269, 270)),
                    ("Reset", None, (), "inactive", (270,)),
                ]
                for method, signature, args, state, remaining in steps:
                    with self.subTest(method=method):
                        call(tea, alarm.IFACE, method, signature, args)
                        self.assertEqual(get(tea, "State"), state)
                        self.assertIn(get(tea, "Remaining"), remaining)
                        self.assertEqual(get(laundry, "State"), "active")
                        self.assertEqual(first.get("State"), "inactive")
                self.assertEqual(get(tea, "Name"), "Tea")
                # Told when it changes, as the first one's: counting, paused, counting, ...
                states = lambda: [c["State"] for c in signals.of(  # noqa: E731
                    "PropertiesChanged", tea) if "State" in c]
                self.assertTrue(wait_for(lambda: states()[-1:] == ["inactive"], 5), states())
                self.assertGreaterEqual(len(states()), 4, states())
                self.assertTrue(all(a != b for a, b in zip(states(), states()[1:])), states())
                refused(INVALID, call, tea, alarm.IFACE, "StartPreset", "(s)", ("Coffee",))

                # Removed: gone from the list, told of, and its object with it.
                call(alarm.PATH, TIMERS, "Remove", "(o)", (tea,))
                self.assertEqual(list(managed()), [laundry])
                self.assertEqual(signals.of("InterfacesRemoved", tea), [[alarm.IFACE]])
                with self.assertRaises(GLib.Error):
                    get(tea, "State")

                # One whose alarm is over goes by itself.
                egg = add("Egg", 1)
                self.assertTrue(wait_for(lambda: signals.of("InterfacesRemoved", egg), 15),
                                "the rung timer stays")
                self.assertEqual(list(managed()), [laundry])

                refusals = [
                    (INVALID, "0 seconds", add, "x", 0),
                    (INVALID, "-60 seconds", add, "x", -60),
                    (INVALID, "2147483648 seconds", add, "x", 2147483648),
                    (INVALID, alarm.PATH, lambda p: call(alarm.PATH, TIMERS, "Remove", "(o)",
                                                         (p,)), alarm.PATH),
                    (INVALID, tea, lambda p: call(alarm.PATH, TIMERS, "Remove", "(o)", (p,)),
                     tea),
                    (INVALID, "/elsewhere", lambda p: call(alarm.PATH, TIMERS, "Remove", "(o)",
                                                           (p,)), "/elsewhere"),
                ]
                for error, said, method, *args in refusals:
                    with self.subTest(refused=said):
                        self.assertIn(said, refused(error, method, *args))
                self.assertEqual(list(managed()), [laundry])

                # 20 in all, the first one among them; the 21st says why.
                added = [add("Timer %d" % n, 600) for n in range(3, 21)]
                self.assertEqual(len(managed()), 19)
                self.assertIn("20", refused(LIMITS, add, "One more", 600))
                self.assertEqual(sorted(managed()), sorted([laundry] + added))
                self.assertTrue(wait_for(lambda: all(
                    signals.of("InterfacesAdded", path) for path in added), 5))
                self.assertEqual(first.get("State"), "inactive")
                self.assertIsNone(proc.poll())

    def test_answers_while_the_window_thread_is_held(self):
        with DesktopSession(tray="none") as session, \
                session.program([BIN], stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL) as proc:
            self.assertTrue(wait_for(lambda: session._bus_name_owned(alarm.NAME), 15))
            reason = heldthread.available(proc.pid)
            if reason:
                self.skipTest("no thread can be held here: " + reason)
            first = alarm.TimerBus(session)
            tea = first.call("Add", "(sx)", ("Tea", 300), iface=TIMERS, reply="(o)")[0]

            def get(prop):
                return first.bus.call_sync(
                    alarm.NAME, tea, alarm.PROPS, "Get",
                    GLib.Variant("(ss)", (alarm.IFACE, prop)),
                    GLib.VariantType("(v)"), Gio.DBusCallFlags.NONE, 5000, None).unpack()[0]

            def timed(call):
                asked = time.monotonic()
                answer = call()
                return answer, time.monotonic() - asked

            with heldthread.held(proc.pid):
                answers = {prop: timed(lambda: get(prop)) for prop in ("State", "Remaining",
                                                                      "Name")}
                answers["list"] = timed(lambda: first.call(
                    "GetManagedObjects", iface=MANAGER, reply="(a{oa{sa{sv}}})")[0])
                # Taken, and carried out once the thread goes on.
                answers["Pause"] = timed(lambda: first.bus.call_sync(
                    alarm.NAME, tea, alarm.IFACE, "Pause", None, None, Gio.DBusCallFlags.NONE,
                    5000, None))
                read = {what: answer for what, (answer, _) in answers.items()}
                self.assertLess(max(took for _, took in answers.values()), 1.0, answers)
                self.assertEqual((read["State"], read["Name"]), ("active", "Tea"))
                self.assertTrue(290 <= read["Remaining"] <= 300, read["Remaining"])
                self.assertEqual(list(read["list"]), [tea])
                self.assertEqual(get("State"), "active")
            self.assertTrue(wait_for(lambda: get("State") == "inactive", 5))
            self.assertIsNone(proc.poll())

    def test_back_on_a_restarted_bus(self):
        with DesktopSession(tray="none") as session, \
                session.program([BIN], stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL) as proc:
            self.assertTrue(wait_for(lambda: session._bus_name_owned(alarm.NAME), 15))
            tea = alarm.TimerBus(session).call("Add", "(sx)", ("Tea", 300), iface=TIMERS,
                                               reply="(o)")[0]
            session.restart_bus()
            self.assertTrue(wait_for(lambda: session._bus_name_owned(alarm.NAME), 15))
            bus = alarm.TimerBus(session)
            listed = bus.call("GetManagedObjects", iface=MANAGER, reply="(a{oa{sa{sv}}})")[0]
            self.assertEqual(list(listed), [tea])
            name = bus.bus.call_sync(alarm.NAME, tea, alarm.PROPS, "Get",
                                     GLib.Variant("(ss)", (alarm.IFACE, "Name")),
                                     GLib.VariantType("(v)"), Gio.DBusCallFlags.NONE, 5000,
                                     None).unpack()[0]
            self.assertEqual(name, "Tea")
            self.assertIsNone(proc.poll())


if __name__ == "__main__":
    unittest.main(verbosity=2)
