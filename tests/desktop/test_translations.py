#!/usr/bin/python3
"""The launcher entry and the AppStream metadata speak each language the program has where
a desktop or a software centre looks them up: GLib's key-file lookup for the entry (de_DE
finds [de]) and the AppStream library for the metadata. Every translated text is there in
every language and differs from the English one (the product's name excepted); other
locales get the English texts.

Arguments: the built .desktop file and the built .metainfo.xml file."""

import html
import re
import sys

import gi

gi.require_version("GLib", "2.0")
gi.require_version("Gio", "2.0")
gi.require_version("AppStream", "1.0")
from gi.repository import AppStream, Gio, GLib  # noqa: E402

# A language with its region (pt_BR, zh_CN) is looked up as software centres hand the locale
# to AppStream, without its encoding (AppStream falls back from "pt_BR.UTF-8" to "pt").
LANGUAGES = {
    "de": ["de", "de_DE", "de_AT.UTF-8"],
    "es": ["es", "es_ES", "es_MX.UTF-8"],
    "fr": ["fr", "fr_FR", "fr_CA.UTF-8"],
    "it": ["it", "it_IT", "it_CH.UTF-8"],
    "ja": ["ja", "ja_JP", "ja_JP.UTF-8"],
    "nl": ["nl", "nl_NL", "nl_BE.UTF-8"],
    "pl": ["pl", "pl_PL", "pl_PL.UTF-8"],
    "pt_BR": ["pt_BR"],
    "ru": ["ru", "ru_RU", "ru_UA.UTF-8"],
    "zh_CN": ["zh_CN"],
}
UNTRANSLATED = ["C", "en_GB", "ko_KR", "zh_TW"]
GROUP = "Desktop Entry"
KEYS = ("Name", "GenericName", "Comment", "Keywords")
SAME_IN_EVERY_LANGUAGE = {"Name"}


def check_desktop_entry(path):
    entry = GLib.KeyFile()
    entry.load_from_file(path, GLib.KeyFileFlags.KEEP_TRANSLATIONS)

    def value(key, locale):
        if key == "Keywords":
            return ";".join(entry.get_locale_string_list(GROUP, key, locale))
        return entry.get_locale_string(GROUP, key, locale)

    for key in KEYS:
        english = entry.get_string(GROUP, key)
        assert english, key
        for language, locales in LANGUAGES.items():
            own = entry.get_string(GROUP, "%s[%s]" % (key, language))
            assert own.strip(), (key, language)
            if key not in SAME_IN_EVERY_LANGUAGE:
                assert own != english, "%s[%s] is the English text" % (key, language)
            for locale in locales:
                assert value(key, locale) == value(key, language), (key, locale)
        for locale in UNTRANSLATED:
            assert value(key, locale) == value(key, "C"), (key, locale)
    print("desktop entry: %s in %s" % (", ".join(KEYS), ", ".join(LANGUAGES)))


def texts(description):
    """The paragraphs and list items of an AppStream description, as plain text."""
    return [" ".join(html.unescape(t).split())
            for t in re.findall(r"<(?:p|li)>(.*?)</(?:p|li)>", description, re.S)]


def check_metainfo(path):
    metadata = AppStream.Metadata()
    metadata.set_locale("ALL")
    metadata.parse_file(Gio.File.new_for_path(path), AppStream.FormatKind.XML)
    component = metadata.get_component()

    def shown(locale):
        component.set_active_locale(locale)
        return component.get_summary(), texts(component.get_description())

    english_summary, english = shown("C")
    assert english_summary and len(english) >= 2, english
    for language, locales in LANGUAGES.items():
        summary, translated = shown(language)
        assert summary and summary != english_summary, (language, summary)
        assert len(translated) == len(english), (language, translated)
        for text, original in zip(translated, english):
            assert text and text != original, "%s: %r untranslated" % (language, original)
        for locale in locales:
            assert shown(locale) == (summary, translated), locale
    for locale in UNTRANSLATED:
        assert shown(locale) == (english_summary, english), locale
    print("metainfo: summary and %d paragraphs and items in %s"
          % (len(english), ", ".join(LANGUAGES)))


def main(desktop_entry, metainfo):
    check_desktop_entry(desktop_entry)
    check_metainfo(metainfo)
    print("ok")
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
