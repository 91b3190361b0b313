#!/usr/bin/python3
"""The manual page stays in step with `quorle --help`: the same options with the same
argument names in its OPTIONS section, and its synopsis is the usage line. It renders
without a single warning from man and groff (the check lintian makes) and has the NAME
line that whatis and apropos read.

Each translation of the page (docs/quorle.<language>.1.in, built as <language>/quorle.1
beside the English one) is held to the same, and to the English page: its NAME line is
the one in its language below, and it keeps the English page's sections and, in each, the
same items in the same order (options, variables, files, examples, exit statuses are not
translated), so that it names every option the English page names.

Arguments: the program and the built manual page (quorle.1)."""

import glob
import os
import re
import subprocess
import sys

# What whatis says after "quorle - " in each language the page is translated into.
NAME_LINES = {
    "de": "Countdown-Timer im Benachrichtigungsfeld",
    "es": "temporizador en el área de notificación",
    "fr": "minuteur dans la zone de notification",
    "it": "timer per il conto alla rovescia nell'area di notifica",
    "ja": "通知領域で動くカウントダウンタイマー",
    "nl": "afteltimer in het systeemvak",
    "pl": "minutnik w obszarze powiadomień",
    "pt_BR": "timer de contagem regressiva na área de notificação",
    "ru": "таймер обратного отсчёта в области уведомлений",
    "zh_CN": "通知区域中的倒计时器",
}
ENGLISH_NAME_LINE = "countdown timer in the notification area"
SOURCES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "docs")

# "  -dN        days" or "  --version  show ...": the option and its argument's name.
HELP_OPTION = re.compile(r"^\s+(--?[a-z][a-z-]*?)([A-Z]*)(?:\s|$)")
# ".BI \-d N" or ".B \-\-help" after a .TP in the OPTIONS section.
PAGE_OPTION = re.compile(r"^\.B[IR]?\s+((?:\\-)+[a-z][a-z-]*)(?:\s+(\S+))?\s*$")
ENV = dict(os.environ, LC_ALL="C.UTF-8", LANGUAGE="", MAN_DISABLE_SECCOMP="1")


def run(argv, width=200):
    out = subprocess.run(argv, capture_output=True, text=True, timeout=60,
                         env=dict(ENV, MANWIDTH=str(width)))
    assert out.returncode == 0, "%s: rc %d\n%s%s" % (argv, out.returncode, out.stdout,
                                                       out.stderr)
    return out


def help_options(program):
    text = run([program, "--help"]).stdout
    usage = text.splitlines()[0]
    assert usage.startswith("Usage: quorle "), usage
    options = {m.group(1): m.group(2) for m in map(HELP_OPTION.match, text.splitlines()) if m}
    return usage[len("Usage: "):], options


def sections(source):
    """The page's sections in order: their headings and the tag line of each .TP item."""
    found, tagged = [], False
    for line in source.splitlines():
        if line.startswith(".SH"):
            found.append((line[3:].strip().strip('"'), []))
        elif tagged and found:
            found[-1][1].append(line)
        tagged = line.startswith(".TP")
    return found


def page_options(tags):
    options = {}
    for line in tags:
        m = PAGE_OPTION.match(line)
        assert m, "an OPTIONS item that is not an option: %r" % line
        options[m.group(1).replace("\\-", "-")] = m.group(2) or ""
    return options


def rendered_synopsis(page, heading):
    # On a terminal's 80 columns and on lintian's 120: a line groff cannot break or
    # adjust is a warning.
    for width in (80, 120):
        out = run(["man", "--warnings", "-E", "UTF-8", "-l", "-Tutf8", "-Z", page], width)
        assert not out.stderr, "man and groff warn at %d columns:\n%s" % (width, out.stderr)
    text = run(["man", "-l", page]).stdout
    lines = text.splitlines()
    at = lines.index(heading)
    # \- may come out as a minus sign or a hyphen, depending on groff's set-up.
    return lines[at + 1].strip().replace("\u2212", "-").replace("\u2010", "-")


def check_page(page, name_line, english, usage, in_help):
    """The page's NAME line, options, synopsis and clean rendering; with `english`, the
    English page's sections, the same items in each."""
    with open(page, encoding="utf-8") as f:
        source = f.read()
    left = re.findall(r"@[A-Z_]+@", source)
    assert not left, "not filled in by the build: %s" % left
    own = sections(source)
    english = english or own
    assert len(own) == len(english), "sections %s, in English %s" % (
        [h for h, _ in own], [h for h, _ in english])
    for (heading, tags), (english_heading, english_tags) in zip(own, english):
        assert tags == english_tags, "%s (%s): items %s, in English %s" % (
            heading, english_heading, tags, english_tags)
    headings = [h for h, _ in english]
    in_page = page_options(own[headings.index("OPTIONS")][1])
    assert in_page == in_help, "--help: %s\nmanual page: %s" % (in_help, in_page)
    synopsis = rendered_synopsis(page, own[headings.index("SYNOPSIS")][0])
    assert synopsis == usage, "synopsis %r, usage %r" % (synopsis, usage)
    whatis = run(["lexgrog", page]).stdout
    assert '"quorle - %s"' % name_line in whatis, whatis
    return synopsis


def main(program, page):
    usage, in_help = help_options(program)
    assert in_help, "no options found in --help"
    synopsis = check_page(page, ENGLISH_NAME_LINE, None, usage, in_help)
    print("options in both:", " ".join(o + a for o, a in sorted(in_help.items())))
    print("synopsis:", synopsis)

    translated = sorted(re.match(r"quorle\.(.+)\.1\.in$", os.path.basename(p)).group(1)
                        for p in glob.glob(os.path.join(SOURCES, "quorle.*.1.in")))
    assert translated == sorted(NAME_LINES), \
        "translated pages %s, NAME lines known for %s" % (translated, sorted(NAME_LINES))
    with open(page, encoding="utf-8") as f:
        english = sections(f.read())
    failed = []
    for lang, name_line in sorted(NAME_LINES.items()):
        try:
            check_page(os.path.join(os.path.dirname(page), lang, "quorle.1"), name_line,
                       english, usage, in_help)
            print("%s: quorle - %s" % (lang, name_line))
        except (AssertionError, OSError, ValueError) as e:
            failed.append("%s: %s" % (lang, e))
    assert not failed, "\n".join(failed)
    print("ok")
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
