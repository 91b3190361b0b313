# Debian 12 packages the project needs; sourced by the other scripts.
# lupdate/lrelease come from qt6-l10n-tools (CMake finds them through qt6-tools-dev); Qt's own
# strings (OK, the file dialog) in the program's languages from qt6-translations-l10n.
BUILD_PACKAGES="build-essential cmake ninja-build pkg-config qt6-base-dev qt6-qpa-plugins
  libasound2-dev libsndfile1-dev libxcb-xfixes0-dev fonts-dejavu-core qt6-tools-dev
  qt6-l10n-tools qt6-translations-l10n"
# Tests, benchmarks, the package with its validators (dpkg-shlibdeps needs file; lintian;
# man-db renders the manual page; the AppStream library reads the metadata's translations),
# and clang with its runtimes for the sanitizer build and the fuzzers
# (scripts/test-sanitizers.sh).
TEST_PACKAGES="libgtest-dev libbenchmark-dev dpkg-dev file desktop-file-utils appstream
  lintian man-db gir1.2-appstream-1.0 clang libclang-rt-14-dev libfuzzer-14-dev libfaketime"
# The tests' virtual desktop; fonts-noto-cjk draws the Japanese and Chinese texts there;
# python3-fusepy serves the sound file from a file system that stops answering
# (tests/e2e/stallfs.py; skipped where the machine has no /dev/fuse).
DESKTOP_PACKAGES="xvfb trayer xdotool x11-utils imagemagick python3 python3-xlib dbus
  dbus-x11 at-spi2-core python3-pyatspi python3-gi pulseaudio pulseaudio-utils
  libasound2-plugins alsa-utils sox valgrind openbox locales pngquant optipng fonts-noto-cjk
  python3-fusepy e2fsprogs"
WINDOWS_PACKAGES="g++-mingw-w64-x86-64-posix wine64 nsis icoutils"
