#!/usr/bin/python3
"""quorle -s1 on a real desktop: the icon embeds in the tray, about a second later the
alarm shows its balloon and hint, and "E&xit" from the tray menu ends the program cleanly
with the icon gone."""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from harness import DesktopSession, wait_for  # noqa: E402
from screen import count, load_rgb  # noqa: E402

BIN = os.environ["QUORLE_BIN"]
ARTIFACTS = os.environ.get("QUORLE_ARTIFACTS", "/tmp")


def main():
    with DesktopSession(accessibility=True) as session:
        started = time.time()
        with session.program([BIN, "-s1"], cwd=os.path.dirname(BIN)) as app:
            icon = session.tray_icon_window(app.pid)
            embedded = time.time() - started
            print("icon embedded after %.2f s" % embedded)

            # The balloon is a pale box under the icon. The program may be busy playing the
            # alarm sound meanwhile, so it is looked for on the screen, not asked for.
            shot = os.path.join(ARTIFACTS, "alarm_balloon.png")

            def balloon():
                session.screenshot(shot)
                image = load_rgb(shot, (500, 30, 300, 120))
                return count(image, lambda p: p[0] > 240 and p[1] > 240 and 200 < p[2] < 235) > 3000
            assert wait_for(balloon, 15, 0.1), "no alarm balloon"
            rang = time.time() - started
            print("balloon after %.2f s" % rang)
            # Not before the second has run; late only on a loaded machine, which starts the
            # program late too.
            assert 0.8 < rang < 15, rang

            # The hint is read once the balloon (3 s) has gone.
            assert wait_for(lambda: not balloon(), 15, 0.2), "the balloon stays"
            hint = session.tooltip_of(icon)
            assert hint == "ALARM! Time is up!", hint

            # "E&xit" is the menu's last entry.
            menu = session.open_tray_menu(icon, app.pid)
            session.screenshot(os.path.join(ARTIFACTS, "alarm_menu.png"))
            x, y, w, h = menu
            session.click_at(x + w // 2, y + h - 12)
            rc = app.wait(10)
            assert rc == 0, "exit code %d" % rc
            assert wait_for(lambda: not session.window_exists(icon), 3), "icon still there"
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main()
