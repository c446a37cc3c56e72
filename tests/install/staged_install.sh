#!/usr/bin/env bash
# Installs the build into a staging folder (DESTDIR) as a package would, makes it read-only and
# uses the installed tool as a user would: the window's picture is saved, the data files appear in
# the user's data folder and nothing is written under the staging tree. Also validates the
# desktop entry and the AppStream metainfo, and checks that the device rule grants access to the
# keyboard's hidraw nodes and to nothing else.
# Usage: staged_install.sh BUILD_FOLDER
set -euo pipefail
build="$1"
app_id="example.tarnholt.Tarnholt"

work="$(mktemp -d)"
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
fail() { echo "staged install: $*" >&2; exit 1; }

stage="$work/stage"
DESTDIR="$stage" cmake --install "$build" --prefix /usr >"$work/install.log" || { cat "$work/install.log"; fail "install failed"; }
prefix="$stage/usr"

# Everything lands where a Linux system looks for it, and nowhere else.
for file in bin/tarnholt bin/tarnholt-cli share/tarnholt/VER.bin share/tarnholt/png/main.png \
  share/tarnholt/resources/icon128.png "share/applications/$app_id.desktop" \
  "share/metainfo/$app_id.metainfo.xml" share/icons/hicolor/256x256/apps/tarnholt.png \
  lib/udev/rules.d/70-tarnholt.rules; do
  [ -e "$prefix/$file" ] || fail "missing /usr/$file"
done
stray="$(cd "$stage" && find . -type f | grep -Ev '^\./usr/(bin/tarnholt(-cli)?|share/(tarnholt|applications|metainfo|icons/hicolor)/.*|lib/udev/rules\.d/70-tarnholt\.rules|lib/([^/]+/)?tarnholt/lib[^/]+\.so)$' || true)"
[ -z "$stray" ] || fail "unexpected files installed: $stray"
# The window's own libraries come from the installed tree, not from the build folder.
own="$(ldd "$prefix/bin/tarnholt" | grep -F "$build" || true)"
[ -z "$own" ] || fail "the installed window loads from the build folder: $own"
missing="$(ldd "$prefix/bin/tarnholt" | grep 'not found' || true)"
[ -z "$missing" ] || fail "the installed window misses libraries: $missing"

# The installed tree is read-only, as under a system prefix. Root ignores the write bits, so the
# listing below, with sizes and times, is what proves nothing was written.
chmod -R a-w "$stage"
listing() { (cd "$stage" && find . -printf '%p %s %T@ %m\n' | LC_ALL=C sort); }
listing >"$work/before"

home="$work/home"
data="$work/data"
runtime="$work/run"
mkdir -p "$home" "$runtime"
chmod 700 "$runtime"
as_user() { env -u XDG_DATA_HOME HOME="$home" XDG_RUNTIME_DIR="$runtime" QT_QPA_PLATFORM=offscreen "$@"; }

# The window, offscreen against the emulator: its picture, and its data files in the user's folder.
as_user XDG_DATA_HOME="$data" timeout 60 "$prefix/bin/tarnholt" --emulate --screenshot="$work/main.png" ||
  fail "the installed window did not run"
[ "$(head -c 8 "$work/main.png" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || fail "no PNG saved"
[ "$(stat -c %s "$data/tarnholt/keymap.bin")" = 204340 ] || fail "keymap.bin not in the data folder"
[ "$(stat -c %s "$data/tarnholt/MacroDefine.bin")" = 169860 ] || fail "MacroDefine.bin not in the data folder"

# Without XDG_DATA_HOME the data folder is ~/.local/share/tarnholt, made private; the firmware
# check reads VER.bin from the installed program folder.
as_user "$prefix/bin/tarnholt-cli" --emulate="$work/kb.state" set brightness=20 >/dev/null ||
  fail "the installed command-line tool did not run"
[ -f "$home/.local/share/tarnholt/keymap.bin" ] || fail "keymap.bin not in ~/.local/share/tarnholt"
[ "$(stat -c %a "$home/.local/share/tarnholt")" = 700 ] || fail "the data folder is not private"
as_user "$prefix/bin/tarnholt-cli" --emulate version | grep -qF "$prefix/share/tarnholt/VER.bin" ||
  fail "VER.bin is not read from the program folder"

listing >"$work/after"
diff "$work/before" "$work/after" >&2 || fail "something was written under the staging tree"

appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml" >"$work/appstream.log" ||
  { cat "$work/appstream.log"; fail "the AppStream metainfo is not valid"; }
desktop-file-validate "$prefix/share/applications/$app_id.desktop" || fail "the desktop entry is not valid"
grep -qx 'Name=Tarnholt' "$prefix/share/applications/$app_id.desktop" || fail "desktop entry without its name"

# The device rule, read the way udev reads it: which devices it matches and what it does to them.
# Only the keys the rule uses are understood; anything else fails the check rather than pass unread.
declare -A device
rule_matches() {  # the rule line in $1 against the device in `device`
  local token key op value
  local -a tokens
  IFS=',' read -ra tokens <<<"$1"
  for token in "${tokens[@]}"; do
    token="${token#"${token%%[![:space:]]*}"}"
    [[ "$token" =~ ^([A-Z]+(\{[A-Za-z_]+\})?)(==|!=|\+=|=)\"([^\"|]*)\"$ ]] || fail "rule: cannot read '$token'"
    key="${BASH_REMATCH[1]}" op="${BASH_REMATCH[3]}" value="${BASH_REMATCH[4]}"
    case "$key$op" in
      SUBSYSTEM==|KERNEL==|ATTRS{idVendor}==|ATTRS{idProduct}==)
        # shellcheck disable=SC2053  # the value is a glob, as for udev
        [[ "${device[$key]:-}" == $value ]] || return 1 ;;
      TAG+=) [ "$value" = uaccess ] || fail "rule: tag '$value' grants more than seat access" ;;
      *) fail "rule: '$key$op' is not expected in the keyboard's rule (no MODE, GROUP or OWNER)" ;;
    esac
  done
}
rule_grants() {  # whether any line of the rule file matches the device given as KEY=VALUE...
  device=()
  local pair line
  for pair in "$@"; do device["${pair%%=*}"]="${pair#*=}"; done
  while IFS= read -r line; do
    [[ "$line" =~ ^[[:space:]]*(#|$) ]] && continue
    rule_matches "$line" && return 0
  done <"$prefix/lib/udev/rules.d/70-tarnholt.rules"
  return 1
}
rule_grants SUBSYSTEM=hidraw KERNEL=hidraw3 'ATTRS{idVendor}=04d9' 'ATTRS{idProduct}=a12b' ||
  fail "rule: the keyboard's hidraw node is not granted"
for other in "SUBSYSTEM=hidraw KERNEL=hidraw1 ATTRS{idVendor}=046d ATTRS{idProduct}=c077" \
  "SUBSYSTEM=hidraw KERNEL=hidraw2 ATTRS{idVendor}=04d9 ATTRS{idProduct}=a12c" \
  "SUBSYSTEM=usb KERNEL=1-2 ATTRS{idVendor}=04d9 ATTRS{idProduct}=a12b" \
  "SUBSYSTEM=input KERNEL=event5 ATTRS{idVendor}=04d9 ATTRS{idProduct}=a12b"; do
  # shellcheck disable=SC2086  # one device per string
  if rule_grants $other; then fail "rule: also grants $other"; fi
done
echo "staged install: ok"
