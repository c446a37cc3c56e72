#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the tool and the tests need; only the missing ones.
# With the argument "windows" it also installs what the Windows cross-build and its tests under
# Wine need.
set -euo pipefail

packages=(
  # build
  build-essential cmake ninja-build pkg-config ccache git
  # tests, benchmarks, fuzzing (clang brings libFuzzer's runtime)
  googletest libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev
  # JSON output of the command-line tool
  nlohmann-json3-dev
  # the tool: widgets, HID, hot-plug, fonts for the Chinese captions and the dialogs
  qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libhidapi-dev libudev-dev
  fonts-wqy-zenhei fonts-liberation2
  # Qt's own Chinese texts for message boxes and choosers
  qt6-translations-l10n
  # a display for windows on a machine without one; desk tests: real input events, and a
  # screenshot of the screen when one fails
  xvfb xauth xdotool imagemagick
  # desk tests over the accessibility bus: the bus and its registry, and a client that walks the
  # tree and invokes actions as a screen reader does
  at-spi2-core python3-pyatspi dbus-daemon dbus-bin
  # desk tests: the stacking order of the windows (xwininfo)
  x11-utils
  # desk tests: a stand-in for a desktop's key binding (an X11 client's passive key grab)
  libxcb1-dev
  # opening files, folders and web pages with the desktop's default program
  xdg-utils
  # the Debian package (dpkg-shlibdeps finds its library dependencies) and the checks of the
  # installed desktop entry and AppStream metainfo
  dpkg-dev appstream desktop-file-utils
  # the check of the manual pages (groff renders them with warnings on)
  groff-base
)
if [ "${1:-}" = windows ]; then
  packages+=(
    # the Windows cross-compiler (POSIX threads for std::thread) and Wine to run what it builds
    g++-mingw-w64-x86-64-posix wine64 wine
    # unpacks hidapi's source package for its Windows backend
    dpkg-dev
  )
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi
echo "bootstrap: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
