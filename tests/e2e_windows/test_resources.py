#!/usr/bin/python3
"""What Windows shows of quorle.exe, read back from the file: the version resource's
texts (Task Manager, the notification settings, the file's properties), an icon image for
every size the shell asks for at 100 to 200 % scale, and a manifest that names Windows 10
and 11."""

import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

from wine_prefix import resource, version_strings

EXE = os.environ["QUORLE_EXE"]
ICON_SIZES = {16, 20, 24, 32, 40, 48, 64, 256}
WINDOWS_10 = "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"


def main():
    values = version_strings(EXE)
    print("version resource:", values)
    expected = {"FileDescription": "Pendly", "CompanyName": "Kestum", "ProductName": "Pendly",
                "ProductVersion": "1.0", "FileVersion": "1.0", "OriginalFilename": "quorle.exe"}
    wrong = {k: values.get(k) for k, v in expected.items() if values.get(k) != v}
    assert not wrong, "version texts: %r, expected %r" % (wrong, expected)
    assert values.get("LegalCopyright", "").startswith("Copyright"), values

    # icotool reads a PNG image only from a file it can seek in.
    with tempfile.NamedTemporaryFile(suffix=".ico") as icon:
        icon.write(resource(EXE, 14))
        icon.flush()
        listing = subprocess.run(["icotool", "-l", icon.name], capture_output=True, text=True)
    sizes = {int(part.split("=")[1]) for line in listing.stdout.splitlines()
             for part in line.split() if part.startswith("--width=")}
    print("icon images:", sorted(sizes))
    assert sizes == ICON_SIZES, "icon sizes %s, expected %s" % (sorted(sizes), sorted(ICON_SIZES))

    manifest = ET.fromstring(resource(EXE, 24))
    ids = {e.get("Id") for e in manifest.iter() if e.tag.endswith("}supportedOS")}
    assert WINDOWS_10 in ids, "supportedOS: %s" % ids
    print("ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
