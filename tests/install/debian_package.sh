#!/usr/bin/env bash
# Checks a built Debian package: the files of the install layout, the declared dependencies, the
# maintainer scripts that make udev take the device rule, and, unpacked, the device rule (the
# keyboard's command and event interfaces only), the desktop entry and the AppStream metainfo (valid,
# the metainfo pedantic without remarks, both in English and Chinese) and both programs' --help and
# --version.
# Usage: debian_package.sh PACKAGE.deb
set -euo pipefail
deb="$1"
fail() { echo "debian package: $*" >&2; exit 1; }

contents="$(dpkg-deb -c "$deb" | awk '{print $NF}')"
for path in ./usr/bin/tarnholt ./usr/bin/tarnholt-cli ./usr/share/tarnholt/VER.bin \
  ./usr/share/tarnholt/png/main.png ./usr/share/tarnholt/png-en/main.png \
  ./usr/share/applications/org.example.tarnholt.desktop \
  ./usr/share/metainfo/org.example.tarnholt.metainfo.xml \
  ./usr/share/icons/hicolor/128x128/apps/tarnholt.png ./usr/lib/udev/rules.d/70-tarnholt.rules \
  ./usr/share/doc/tarnholt/copyright ./usr/share/man/man1/tarnholt.1.gz ./usr/share/man/man1/tarnholt-cli.1.gz; do
  grep -qxF "$path" <<<"$contents" || fail "missing $path"
done

# The keyboard hook library the window links, in the tool's private library folder.
grep -qE '^\./usr/lib/([^/]+/)?tarnholt/libQuillane\.so$' <<<"$contents" || fail "missing the hook library"

depends="$(dpkg-deb -f "$deb" Depends)"
for dependency in libqt6widgets6 libhidapi-hidraw0 libudev1 qt6-qpa-plugins qt6-translations-l10n fonts-wqy-zenhei \
  fonts-liberation2 xdg-utils; do
  grep -qE "(^|, )$dependency( |,|$)" <<<"$depends" || fail "does not depend on $dependency: $depends"
done

scripts="$(mktemp -d)"
trap 'rm -rf "$scripts"' EXIT
dpkg-deb -e "$deb" "$scripts"
for script in postinst postrm; do
  [ -x "$scripts/$script" ] || fail "no $script"
  grep -q 'udevadm control --reload-rules' "$scripts/$script" || fail "$script does not reload udev"
done

unpacked="$scripts/root"
dpkg-deb -x "$deb" "$unpacked"
bash "$(dirname "$0")/udev_rule.sh" "$unpacked/usr/lib/udev/rules.d/70-tarnholt.rules" >/dev/null ||
  fail "the device rule"
bash "$(dirname "$0")/desktop_files.sh" "$unpacked/usr/share/applications/org.example.tarnholt.desktop" \
  "$unpacked/usr/share/metainfo/org.example.tarnholt.metainfo.xml" >/dev/null || fail "the desktop entry or the metainfo"
for program in tarnholt tarnholt-cli; do
  env -u DISPLAY -u WAYLAND_DISPLAY "$unpacked/usr/bin/$program" --help >/dev/null || fail "$program --help did not exit with 0"
  env -u DISPLAY -u WAYLAND_DISPLAY "$unpacked/usr/bin/$program" --version | grep -qx "$program [0-9.]*" ||
    fail "$program --version"
done
echo "debian package: ok ($deb)"
