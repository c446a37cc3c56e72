#!/usr/bin/env bash
# Unpacks hidapi's Debian source package (for its Windows backend) into the folder given as $1,
# unless it is there already. The same version as the installed libhidapi-dev when the archive
# still lists it, else the newest the release carries. Only Debian's archive is used, through a
# private apt setup in a temporary folder: the machine's own apt configuration is left alone.
set -euo pipefail
dest="$1"
[ -f "$dest/windows/hid.c" ] && exit 0

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
suite="$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")"
mkdir -p "$work/lists/partial" "$work/cache/archives/partial" "$work/download"
echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian $suite main" \
  > "$work/sources.list"
apt_opts=(-q -o "Dir::Etc::SourceList=$work/sources.list" -o Dir::Etc::SourceParts=/dev/null
  -o "Dir::State::Lists=$work/lists" -o "Dir::Cache=$work/cache" -o Debug::NoLocking=1
  -o APT::Sandbox::User=root)
apt-get "${apt_opts[@]}" update >/dev/null

package=hidapi
installed="$(dpkg-query -W -f='${Version}' libhidapi-dev 2>/dev/null || true)"
if [ -n "$installed" ] && apt-cache "${apt_opts[@]}" showsrc "hidapi=$installed" 2>/dev/null | grep -q '^Package:'; then
  package="hidapi=$installed"
fi
(cd "$work/download" && apt-get "${apt_opts[@]}" source --download-only "$package" >/dev/null)
rm -rf "$dest"
mkdir -p "$(dirname "$dest")"
# apt checked the files against the archive's signed index; dpkg-source only warns that it
# cannot check the uploader's signature, which is kept for a failure.
dpkg-source -x "$work"/download/*.dsc "$dest" >/dev/null 2>"$work/unpack.log" \
  || { cat "$work/unpack.log" >&2; exit 1; }
[ -f "$dest/windows/hid.c" ] || { echo "hidapi's sources have no windows/hid.c" >&2; exit 1; }
echo "hidapi sources: $(basename "$work"/download/*.dsc .dsc) in $dest"
