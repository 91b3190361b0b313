#!/usr/bin/python3
"""Prints the accessible objects of one application on the session's AT-SPI bus as JSON
lines: role, name, states and screen extents. Run inside a DesktopSession's environment."""

import json
import sys

import pyatspi


def walk(node, depth, out):
    try:
        role = node.getRoleName()
        name = node.name
        states = node.getState()
    except Exception:
        return
    try:
        extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        box = [extents.x, extents.y, extents.width, extents.height]
    except Exception:  # the application itself has no place on the screen
        box = None
    out.append({"depth": depth, "role": role, "name": name, "box": box,
                "enabled": states.contains(pyatspi.STATE_ENABLED),
                "showing": states.contains(pyatspi.STATE_SHOWING),
                "focused": states.contains(pyatspi.STATE_FOCUSED)})
    for i in range(node.childCount):
        walk(node.getChildAtIndex(i), depth + 1, out)


def main():
    app_name = sys.argv[1] if len(sys.argv) > 1 else "quorle"
    desktop = pyatspi.Registry.getDesktop(0)
    out = []
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == app_name:
            walk(app, 0, out)
    for item in out:
        print(json.dumps(item))


if __name__ == "__main__":
    main()
