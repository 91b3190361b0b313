#!/usr/bin/python3
"""The manual page stays in step with `quorle --help`: the same options with the same
argument names in its OPTIONS section, and its synopsis is the usage line. It renders
without a single warning from man and groff (the check lintian makes) and has the NAME
line that whatis and apropos read.

Arguments: the program and the built manual page (quorle.1)."""

import os
import re
import subprocess
import sys

# "  -dN        days" or "  --version  show ...": the option and its argument's name.
HELP_OPTION = re.compile(r"^\s+(--?[a-z][a-z-]*?)([A-Z]*)(?:\s|$)")
# ".BI \-d N" or ".B \-\-help" after a .TP in the OPTIONS section.
PAGE_OPTION = re.compile(r"^\.B[IR]?\s+((?:\\-)+[a-z][a-z-]*)(?:\s+(\S+))?\s*$")
ENV = dict(os.environ, LC_ALL="C.UTF-8", LANGUAGE="", MANWIDTH="200", MAN_DISABLE_SECCOMP="1")


def run(argv):
    out = subprocess.run(argv, capture_output=True, text=True, env=ENV, timeout=60)
    assert out.returncode == 0, "%s: rc %d\n%s%s" % (argv, out.returncode, out.stdout,
                                                       out.stderr)
    return out


def help_options(program):
    text = run([program, "--help"]).stdout
    usage = text.splitlines()[0]
    assert usage.startswith("Usage: quorle "), usage
    options = {m.group(1): m.group(2) for m in map(HELP_OPTION.match, text.splitlines()) if m}
    return usage[len("Usage: "):], options


def page_options(source):
    options, section, tagged = {}, None, False
    for line in source.splitlines():
        if line.startswith(".SH"):
            section = line[3:].strip().strip('"')
        elif section == "OPTIONS" and tagged:
            m = PAGE_OPTION.match(line)
            assert m, "an OPTIONS item that is not an option: %r" % line
            options[m.group(1).replace("\\-", "-")] = m.group(2) or ""
        tagged = line.startswith(".TP")
    return options


def rendered_synopsis(page):
    out = run(["man", "--warnings", "-E", "UTF-8", "-l", "-Tutf8", "-Z", page])
    assert not out.stderr, "man and groff warn:\n" + out.stderr
    text = run(["man", "-l", page]).stdout
    lines = text.splitlines()
    at = lines.index("SYNOPSIS")
    # \- may come out as a minus sign or a hyphen, depending on groff's set-up.
    return lines[at + 1].strip().replace("\u2212", "-").replace("\u2010", "-")


def main(program, page):
    usage, in_help = help_options(program)
    with open(page, encoding="utf-8") as f:
        in_page = page_options(f.read())
    assert in_help, "no options found in --help"
    assert in_page == in_help, "--help: %s\nmanual page: %s" % (in_help, in_page)
    synopsis = rendered_synopsis(page)
    assert synopsis == usage, "synopsis %r, usage %r" % (synopsis, usage)
    whatis = run(["lexgrog", page]).stdout
    assert '"quorle - ' in whatis, whatis
    print("options in both:", " ".join(o + a for o, a in sorted(in_help.items())))
    print("synopsis:", synopsis)
    print("ok")
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
