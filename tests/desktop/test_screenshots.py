#!/usr/bin/python3
"""The AppStream screenshots: every image lies under the project's web address and is a
committed PNG in docs/ of at most 100 KB, each screenshot has an English and a German image
(other languages where taken) and a caption in English and in every language the program
has a catalogue for, and every picture in docs/screenshots/ is listed there and shown in
the README.
Usage: test_screenshots.py METAINFO WEB_ADDRESS SOURCE_DIR"""

import os
import sys
import xml.etree.ElementTree as ET

LANG = "{http://www.w3.org/XML/1998/namespace}lang"
LIMIT = 100 * 1024


def main():
    metainfo, web, source = sys.argv[1:4]
    problems = []
    listed = set()
    languages = {name[len("quorle_"):-len(".ts")]
                 for name in os.listdir(os.path.join(source, "translations"))
                 if name.startswith("quorle_") and name.endswith(".ts")}
    shots = ET.parse(metainfo).getroot().findall("screenshots/screenshot")
    if not shots or [s.get("type") for s in shots].count("default") != 1:
        problems.append("there must be screenshots, one of them the default")
    for shot in shots:
        captions = {c.get(LANG) for c in shot.findall("caption")}
        if captions != {None} | languages:
            problems.append(f"captions in {sorted(map(str, captions))}")
        images = {i.get(LANG): i.text.strip() for i in shot.findall("image")}
        if not {None, "de"} <= set(images) <= {None} | languages:
            problems.append(f"images in {sorted(map(str, images))}")
        for url in images.values():
            if not url.startswith(web):
                problems.append(f"{url} is not under {web}")
                continue
            path = os.path.join(source, "docs", url[len(web):])
            listed.add(os.path.normpath(path))
            if not os.path.isfile(path):
                problems.append(f"{url}: no {path}")
                continue
            with open(path, "rb") as f:
                data = f.read()
            if not data.startswith(b"\x89PNG\r\n\x1a\n"):
                problems.append(f"{path} is not a PNG")
            if len(data) > LIMIT:
                problems.append(f"{path}: {len(data)} bytes, more than {LIMIT}")
    with open(os.path.join(source, "README.md"), encoding="utf-8") as f:
        readme = f.read()
    for folder, _, files in os.walk(os.path.join(source, "docs", "screenshots")):
        for name in files:
            path = os.path.normpath(os.path.join(folder, name))
            if path not in listed:
                problems.append(f"{path} is not in the metadata")
            top = os.path.relpath(path, source)
            if os.path.dirname(top) == os.path.join("docs", "screenshots") and top not in readme:
                problems.append(f"{top} is not shown in the README")
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
