#!/usr/bin/env bash
# Checks a built Debian package: the files of the install layout, the declared dependencies and
# the maintainer scripts that make udev take the device rule.
# Usage: debian_package.sh PACKAGE.deb
set -euo pipefail
deb="$1"
fail() { echo "debian package: $*" >&2; exit 1; }

contents="$(dpkg-deb -c "$deb" | awk '{print $NF}')"
for path in ./usr/bin/tarnholt ./usr/bin/tarnholt-cli ./usr/share/tarnholt/VER.bin \
  ./usr/share/tarnholt/png/main.png ./usr/share/applications/example.tarnholt.Tarnholt.desktop \
  ./usr/share/metainfo/example.tarnholt.Tarnholt.metainfo.xml \
  ./usr/share/icons/hicolor/128x128/apps/tarnholt.png ./usr/lib/udev/rules.d/70-tarnholt.rules; do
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
echo "debian package: ok ($deb)"
