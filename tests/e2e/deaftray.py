#!/usr/bin/python3
"""An XEmbed tray that never embeds anything: it owns _NET_SYSTEM_TRAY_S0, announces
itself as a tray manager does, and ignores every request to dock an icon (as a program
that grabbed the selection and does nothing with it). Runs until killed."""

import time

from Xlib import X, display
from Xlib.protocol import event

screen_display = display.Display()
screen = screen_display.screen()
owner = screen.root.create_window(-1, -1, 1, 1, 0, X.CopyFromParent)
selection = screen_display.intern_atom("_NET_SYSTEM_TRAY_S0")
owner.set_selection_owner(selection, X.CurrentTime)
manager = event.ClientMessage(window=screen.root, client_type=screen_display.intern_atom("MANAGER"),
                              data=(32, [X.CurrentTime, selection, owner.id, 0, 0]))
screen.root.send_event(manager, event_mask=X.StructureNotifyMask)
screen_display.sync()
while True:
    # The requests are read and dropped.
    while screen_display.pending_events():
        screen_display.next_event()
    time.sleep(0.1)
