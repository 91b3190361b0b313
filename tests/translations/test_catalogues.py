#!/usr/bin/python3
"""Checks the .ts catalogues given after lrelease's path: lrelease reports every text
finished and none untranslated; a translation keeps the placeholders of its source (%1, %2,
%n) and its final line break; within the tray menu (context Actions) no two entries share an
access key; plural texts have the language's number of forms."""

import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PLURAL_FORMS = {"de": 2, "fr": 2}


def texts(translation):
    forms = translation.findall("numerusform")
    return [f.text or "" for f in forms] if forms else [translation.text or ""]


def placeholders(text):
    return sorted(re.findall(r"%(?:\d|n)", text))


def access_key(text):
    match = re.search(r"&([^&])", text.replace("&&", ""))
    return match.group(1).lower() if match else None


def check(lrelease, path):
    problems = []
    with tempfile.TemporaryDirectory() as folder:
        out = subprocess.run([lrelease, path, "-qm", folder + "/out.qm"],
                             capture_output=True, text=True, timeout=60)
    report = out.stdout + out.stderr
    if out.returncode != 0 or not re.search(r"\(\d+ finished and 0 unfinished\)", report) \
            or "untranslated" in report:
        problems.append("lrelease: " + report.strip())

    root = ET.parse(path).getroot()
    language = root.get("language", "").split("_")[0]
    for context in root.iter("context"):
        name = context.findtext("name")
        keys = {}
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("unfinished", "vanished",
                                                                   "obsolete"):
                problems.append(f"{name}: not finished: {source!r}")
                continue
            forms = texts(translation)
            if message.get("numerus") == "yes" and len(forms) != PLURAL_FORMS[language]:
                problems.append(f"{name}: {len(forms)} plural forms for {source!r}")
            for text in forms:
                if not text.strip() and source.strip():
                    problems.append(f"{name}: empty translation of {source!r}")
                if placeholders(text) != placeholders(source):
                    problems.append(f"{name}: placeholders of {source!r} lost in {text!r}")
                if text.endswith("\n") != source.endswith("\n"):
                    problems.append(f"{name}: final line break of {source!r} not in {text!r}")
                key = access_key(text)
                if name == "Actions" and key:
                    if key in keys:
                        problems.append(f"{name}: &{key} in {keys[key]!r} and {text!r}")
                    keys[key] = text
    return problems


def main():
    lrelease, catalogues = sys.argv[1], sys.argv[2:]
    assert catalogues, "no catalogues given"
    problems = [f"{path}: {p}" for path in catalogues for p in check(lrelease, path)]
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
