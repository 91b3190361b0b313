#!/usr/bin/python3
"""The program in the user's language. Under the locale of each language it has a
catalogue for, --help, the tray's hint, the tray menu (read as a StatusNotifier tray reads
it) and the window (both pages) show no English source text that has a translation, and
"Contents..." opens the help page of that language, all from one start per language; a
locale with no translation (Korean, Traditional Chinese, C, a made-up one) gives the
English texts and page, none of them empty, and the program runs as usual."""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from harness import DesktopSession, wait_for  # noqa: E402
from trays import tray_of  # noqa: E402

BIN = os.environ["QUORLE_BIN"]
CATALOGUES = os.path.join(HERE, "..", "..", "translations")
USAGE = "Usage: %1 [-dN]"

# locale: (catalogue, the counting hint, the window's caption); the help page is
# welcome_<catalogue>.html, or welcome.html without one
LOCALES = {
    "de_DE.UTF-8": ("de", r"\d+ Min\., \d+ Sek\.", "Kestum quorle – Einrichtung"),
    "es_ES.UTF-8": ("es", r"\d+ min, \d+ s", "Kestum quorle – Configuración"),
    "fr_FR.UTF-8": ("fr", r"\d+ min, \d+ s", "Kestum quorle – Configuration"),
    "it_IT.UTF-8": ("it", r"\d+ min, \d+ s", "Kestum quorle – Impostazioni"),
    "ja_JP.UTF-8": ("ja", r"\d+ 分 \d+ 秒", "Kestum quorle - 設定"),
    "nl_NL.UTF-8": ("nl", r"\d+ min, \d+ s", "Kestum quorle – Instellingen"),
    "pl_PL.UTF-8": ("pl", r"\d+ min, \d+ s", "Kestum quorle – Ustawienia"),
    "pt_BR.UTF-8": ("pt_BR", r"\d+ min, \d+ s", "Kestum quorle – Configuração"),
    "ru_RU.UTF-8": ("ru", r"\d+ мин, \d+ с", "Kestum quorle — настройка"),
    "zh_CN.UTF-8": ("zh_CN", r"\d+ 分钟 \d+ 秒", "Kestum quorle 设置"),
    "ko_KR.UTF-8": (None, r"\d+ min, \d+ sec", "Kestum quorle Setup"),
    "zh_TW.UTF-8": (None, r"\d+ min, \d+ sec", "Kestum quorle Setup"),
}


def plain(text):
    return text.replace("&&", "\0").replace("&", "").replace("\0", "&").strip()


def catalogue(language):
    """source: translation of the language's .ts (plural texts left out)."""
    root = ET.parse(os.path.join(CATALOGUES, f"quorle_{language}.ts")).getroot()
    return {m.findtext("source"): m.findtext("translation") for m in root.iter("message")
            if m.get("numerus") != "yes"}


def environment(locale, **more):
    env = {k: v for k, v in os.environ.items()
           if not k.startswith("LC_") and k not in ("LANG", "LANGUAGE", "DISPLAY")}
    env.update(LANG=locale, **more)
    return env


def check_help(english_help):
    for locale, (language, _, _) in LOCALES.items():
        shown = subprocess.run([BIN, "--help"], env=environment(locale), capture_output=True,
                               text=True, timeout=20).stdout
        if language is None:
            assert shown == english_help, (locale, shown)
            continue
        usage = next(t for s, t in catalogue(language).items() if s.startswith(USAGE))
        assert shown == usage.replace("%1", "quorle"), (locale, shown)
    for locale in ("C", "xx_YY.bogus", "", "de_DE.ISO-8859-99@nonsense"):
        shown = subprocess.run([BIN, "--help"], env=environment(locale), capture_output=True,
                               text=True, timeout=20)
        expected = english_help if locale != "de_DE.ISO-8859-99@nonsense" else None
        assert shown.returncode == 0 and shown.stdout, (locale, shown)
        if expected:
            assert shown.stdout == expected, (locale, shown.stdout)


def shown_texts(session):
    return [o for o in session.accessible() if o["showing"] and o["role"] not in
            ("application", "frame", "filler", "panel", "page tab list", "separator")]


def check_desktop(session, locale, language, hint_pattern, caption):
    texts = catalogue(language) if language else {}
    english = {plain(s) for s, t in texts.items() if plain(s) != plain(t or "")}
    # A stand-in browser opener that records the address it is given.
    browser = tempfile.mkdtemp(prefix="quorle-browser-")
    opened = os.path.join(browser, "opened")
    with open(os.path.join(browser, "xdg-open"), "w") as f:
        f.write('#!/bin/sh\nprintf "%%s\\n" "$1" > "%s.part" && mv "%s.part" "%s"\n'
                % (opened, opened, opened))
    os.chmod(os.path.join(browser, "xdg-open"), 0o755)
    env = environment(locale, DISPLAY=session.env["DISPLAY"],
                      PATH=browser + os.pathsep + os.environ["PATH"])
    try:
        help_page = "welcome_%s.html" % language if language else "welcome.html"
        check_program(session, env, locale, texts, english, hint_pattern, caption, opened,
                      help_page)
    finally:
        shutil.rmtree(browser, ignore_errors=True)


def check_program(session, env, locale, texts, english, hint_pattern, caption, opened,
                  help_page):
    with session.program([BIN, "-m5"], extra_env=env) as app:
        tray = tray_of(session, app.pid)
        hint = wait_for(tray.tooltip, 10)
        assert hint and re.fullmatch(hint_pattern, hint), (locale, hint)

        # The menu as the tray reads it (DBusMenu marks the access key with "_").
        items = [e["label"].replace("__", "\0").replace("_", "&").replace("\0", "_")
                 for e in tray.item.menu() if not e["separator"]]
        assert len(items) == 11 and all(i.strip() for i in items), (locale, items)
        assert plain(texts.get("E&xit", "E&xit")) in map(plain, items), (locale, items)
        untranslated = [i for i in items if plain(i) in english]
        assert not untranslated, (locale, untranslated)

        tray.click(2)
        assert wait_for(lambda: session.visible_windows(name=caption), 5), (locale, caption)
        seen = []
        for page in (0, 1):
            if page:
                tab = next(o for o in session.accessible() if o["role"] == "page tab"
                           and plain(o["name"]) == plain(texts.get("Setup", "Setup")))
                x, y, w, h = tab["box"]
                session.click_at(x + w // 2, y + h // 2)
                label = plain(texts.get("Sound filename", "Sound filename"))
                assert wait_for(lambda: any(o["name"] == label for o in shown_texts(session)),
                                5), (locale, "Setup page")
            named = [o for o in shown_texts(session) if o["name"]]
            seen += [o["name"] for o in named]
            untranslated = [(o["role"], o["name"]) for o in named if plain(o["name"]) in english]
            assert not untranslated, (locale, page, untranslated)
        assert len(seen) > 20, (locale, seen)
        print(locale, "menu:", items, "hint:", hint, "window:", sorted(set(seen)))

        contents = plain(texts.get("Contents...", "Contents..."))
        label = next(e["label"] for e in tray.item.menu()
                     if plain(e["label"].replace("_", "&")) == contents)
        tray.item.click_menu(label)
        assert wait_for(lambda: os.path.exists(opened), 10), (locale, "no browser")
        with open(opened) as f:
            url = f.read().strip()
        assert url.startswith("file://") and url.endswith("/html/" + help_page), (locale, url)
        print(locale, "help:", url)


def main():
    english_help = subprocess.run([BIN, "--help"], env=environment("C"), capture_output=True,
                                  text=True, timeout=20).stdout
    assert english_help.startswith("Usage: quorle"), english_help
    languages = {name[len("quorle_"):-len(".ts")] for name in os.listdir(CATALOGUES)
                 if name.startswith("quorle_") and name.endswith(".ts")}
    assert languages == {row[0] for row in LOCALES.values() if row[0]}, languages
    check_help(english_help)
    for locale, (language, hint, caption) in LOCALES.items():
        with DesktopSession(accessibility=True, window_manager=True,
                            tray="statusnotifier") as session:
            check_desktop(session, locale, language, hint, caption)
    print("ok")


if __name__ == "__main__":
    main()
