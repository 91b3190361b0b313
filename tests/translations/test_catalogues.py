#!/usr/bin/python3
"""Checks the .ts catalogues: each carries every text lupdate finds in the sources today, and
no text the sources no longer have; lrelease reports every text finished and none
untranslated; a translation keeps the placeholders of its source (%1, %2, %n) and its final
line break; within the tray menu (context Actions) no two entries share an access key;
plural texts have the language's number of forms.
Usage: test_catalogues.py LRELEASE LUPDATE SOURCE_FOLDER... -- CATALOGUE...
(the folders lupdate reads for the catalogues)"""

import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

# By the catalogue's language attribute; pt_BR and zh_CN by their language.
PLURAL_FORMS = {"de": 2, "es": 2, "fr": 2, "it": 2, "ja": 1, "nl": 2, "pl": 3, "pt": 2,
                "ru": 3, "zh": 1}
# A separator (", ") may become a bare space where the language sets units apart by spaces.
SEPARATOR = re.compile(r"[\s,;:.]+")


def texts(translation):
    forms = translation.findall("numerusform")
    return [f.text or "" for f in forms] if forms else [translation.text or ""]


def placeholders(text):
    return sorted(re.findall(r"%(?:\d|n)", text))


def access_key(text):
    match = re.search(r"&([^&])", text.replace("&&", ""))
    return match.group(1).lower() if match else None


def messages(path):
    """(context, source, disambiguation, plural) of every message of a .ts file."""
    return {(context.findtext("name"), m.findtext("source") or "", m.findtext("comment") or "",
             m.get("numerus") == "yes")
            for context in ET.parse(path).getroot().iter("context") for m in context.iter("message")}


def source_messages(lupdate, folders):
    """The messages lupdate finds in the sources now, as a fresh catalogue of them."""
    with tempfile.TemporaryDirectory() as folder:
        fresh = os.path.join(folder, "fresh.ts")
        out = subprocess.run([lupdate, "-silent", "-no-obsolete", "-locations", "none",
                              "-extensions", "cpp,h", *folders, "-ts", fresh],
                             capture_output=True, text=True, timeout=120)
        assert out.returncode == 0 and os.path.exists(fresh), out.stdout + out.stderr
        found = messages(fresh)
    assert found, "lupdate found no texts in %s" % folders
    return found


def check_sources(path, sources):
    carried = messages(path)
    return ([f"{c}: not in the catalogue: {s!r}" for c, s, _, _ in sorted(sources - carried)] +
            [f"{c}: no longer in the sources: {s!r}" for c, s, _, _ in sorted(carried - sources)])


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
    if language not in PLURAL_FORMS:
        problems.append(f"language {root.get('language')!r} has no number of plural forms here")
        return problems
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
                if not text.strip() and source.strip() and not (
                        text and SEPARATOR.fullmatch(source)):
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
    lrelease, lupdate, rest = sys.argv[1], sys.argv[2], sys.argv[3:]
    folders, catalogues = rest[:rest.index("--")], rest[rest.index("--") + 1:]
    assert folders and catalogues, "no source folders or no catalogues given"
    sources = source_messages(lupdate, folders)
    problems = [f"{path}: {p}" for path in catalogues
                for p in check(lrelease, path) + check_sources(path, sources)]
    print(f"{len(catalogues)} catalogues, {len(sources)} texts in the sources")
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
