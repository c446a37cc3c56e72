#!/usr/bin/env bash
# Installs the build into a staging folder (DESTDIR) as a package would, makes it read-only and
# uses the installed tool as a user would: the window's picture is saved, the data files appear in
# the user's data folder (or the one --folder names) and nothing is written under the staging
# tree. Also checks both programs' --help and --version against their manual pages and the
# AppStream release, validates the desktop entry and the metainfo (pedantic, no remarks, both in
# English and Chinese), and checks that the device rule grants the keyboard's command and event
# interfaces and nothing else.
# Usage: staged_install.sh BUILD_FOLDER
set -euo pipefail
build="$1"
app_id="org.example.tarnholt"

work="$(mktemp -d)"
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
fail() { echo "staged install: $*" >&2; exit 1; }

stage="$work/stage"
DESTDIR="$stage" cmake --install "$build" --prefix /usr >"$work/install.log" || { cat "$work/install.log"; fail "install failed"; }
prefix="$stage/usr"

# Everything lands where a Linux system looks for it, and nowhere else.
for file in bin/tarnholt bin/tarnholt-cli share/tarnholt/VER.bin share/tarnholt/png/main.png \
  share/tarnholt/png-en/main.png share/tarnholt/resources/icon128.png "share/applications/$app_id.desktop" \
  "share/metainfo/$app_id.metainfo.xml" share/icons/hicolor/256x256/apps/tarnholt.png \
  lib/udev/rules.d/70-tarnholt.rules share/doc/tarnholt/copyright share/man/man1/tarnholt.1.gz \
  share/man/man1/tarnholt-cli.1.gz; do
  [ -e "$prefix/$file" ] || fail "missing /usr/$file"
done
# The English skin is the Chinese one's twin: the same pictures under the same names.
pictures() { (cd "$prefix/share/tarnholt/$1" && find . -type f | LC_ALL=C sort); }
[ "$(pictures png)" = "$(pictures png-en)" ] || fail "png-en/ is not the twin of png/: $(diff <(pictures png) <(pictures png-en))"
stray="$(cd "$stage" && find . -type f | grep -Ev '^\./usr/(bin/tarnholt(-cli)?|share/(tarnholt|applications|metainfo|icons/hicolor)/.*|share/doc/tarnholt/copyright|share/man/man1/tarnholt(-cli)?\.1\.gz|lib/udev/rules\.d/70-tarnholt\.rules|lib/([^/]+/)?tarnholt/lib[^/]+\.so)$' || true)"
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
# Each language's window starts from its own installed skin (without it, the start-up check would
# end the window with status 2).
for lang in zh_CN en; do
  as_user XDG_DATA_HOME="$data" timeout 60 "$prefix/bin/tarnholt" --emulate --lang="$lang" --screenshot="$work/main-$lang.png" ||
    fail "the installed window did not run with --lang=$lang"
  [ "$(head -c 8 "$work/main-$lang.png" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || fail "no PNG saved with --lang=$lang"
done

# Without XDG_DATA_HOME the data folder is ~/.local/share/tarnholt, made private; the firmware
# check reads VER.bin from the installed program folder.
as_user "$prefix/bin/tarnholt-cli" --emulate="$work/kb.state" set brightness=20 >/dev/null ||
  fail "the installed command-line tool did not run"
[ -f "$home/.local/share/tarnholt/keymap.bin" ] || fail "keymap.bin not in ~/.local/share/tarnholt"
[ "$(stat -c %a "$home/.local/share/tarnholt")" = 700 ] || fail "the data folder is not private"
as_user "$prefix/bin/tarnholt-cli" --emulate version | grep -qF "$prefix/share/tarnholt/VER.bin" ||
  fail "VER.bin is not read from the program folder"

# Installed, --folder names the data folder only: the skin still comes from the program folder.
mkdir "$work/mine"
as_user timeout 60 "$prefix/bin/tarnholt" --emulate --folder="$work/mine" --screenshot="$work/mine.png" ||
  fail "the installed window did not run with --folder"
[ "$(head -c 8 "$work/mine.png" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || fail "no PNG saved with --folder"
[ "$(stat -c %s "$work/mine/keymap.bin")" = 204340 ] || fail "keymap.bin not in the --folder"

listing >"$work/after"
diff "$work/before" "$work/after" >&2 || fail "something was written under the staging tree"

# Both programs answer --help and --version without a display; the version is the one of the
# manual pages and the metainfo's newest release, and every option the help names has its entry
# in the manual page.
metainfo="$prefix/share/metainfo/$app_id.metainfo.xml"
release="$(grep -o '<release version="[^"]*"' "$metainfo" | head -n 1 | cut -d'"' -f2)"
for program in tarnholt tarnholt-cli; do
  env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/$program" --help >"$work/$program.help" ||
    fail "$program --help did not exit with 0"
  version="$(env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/$program" --version)" || fail "$program --version did not exit with 0"
  [ "$version" = "$program $release" ] || fail "$program --version says '$version', the metainfo's release is $release"
  page="$prefix/share/man/man1/$program.1.gz"
  zcat "$page" | grep -q "^\.TH .* \"tarnholt $release\"" || fail "the manual page of $program is not of version $release"
  warnings="$(zcat "$page" | LC_ALL=C.UTF-8 groff -man -ww -z -K utf8 2>&1)"
  [ -z "$warnings" ] || fail "the manual page of $program: $warnings"
  for option in $(grep -oE -- '--[a-z-]+' "$work/$program.help" | sort -u); do
    zcat "$page" | sed 's/\\-/-/g' | grep -qF -- "$option" || fail "the manual page of $program misses $option"
  done
done
for command in $(sed -n '/^commands:/,/^exit status/{s/^  \([a-z][a-z-]*\).*/\1/p}' "$work/tarnholt-cli.help"); do
  zcat "$prefix/share/man/man1/tarnholt-cli.1.gz" | sed 's/\\-/-/g' | grep -q "^\.B[IR]* \"\{0,1\}$command" ||
    fail "the manual page of tarnholt-cli misses the command $command"
done

bash "$(dirname "$0")/desktop_files.sh" "$prefix/share/applications/$app_id.desktop" "$metainfo" >/dev/null ||
  fail "the desktop entry or the metainfo"
grep -qF '<modalias>usb:v04D9pA12B*</modalias>' "$metainfo" || fail "the metainfo does not offer the tool for the keyboard"
grep -qx 'Name=Tarnholt' "$prefix/share/applications/$app_id.desktop" || fail "desktop entry without its name"
grep -qx 'StartupWMClass=Tarnholt' "$prefix/share/applications/$app_id.desktop" || fail "desktop entry without the window's class"
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$prefix/share/doc/tarnholt/copyright" ||
  fail "the copyright file is not in the machine-readable format"

# The device rule grants the keyboard's command and event interfaces and nothing else.
bash "$(dirname "$0")/udev_rule.sh" "$prefix/lib/udev/rules.d/70-tarnholt.rules" >/dev/null || fail "the device rule"

echo "staged install: ok"
