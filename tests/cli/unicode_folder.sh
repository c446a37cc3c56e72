#!/usr/bin/env bash
# tarnholt-cli in folders and with names in Chinese: the emulator's state file, the trace, the
# program folder and the profiles keep their names, and a copy of the tool in such a folder finds
# the data files beside it. Where the tool is a wrapper, the program it runs is "$cli.exe".
set -euo pipefail
cli="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
dir="$work/程序 文件夹"
mkdir "$dir"
cd "$work"
run() { "$cli" "--emulate=$dir/键盘.state" "--folder=$dir" "$@"; }

run "--trace=$dir/跟踪.txt" set brightness=20 > out.txt
grep -qx "written: lighting" out.txt || fail "set: $(cat out.txt)"
[ -s "$dir/跟踪.txt" ] || fail "no trace in the Chinese folder: $(ls "$dir")"
[ "$(stat -c %s "$dir/keymap.bin")" = 204340 ] || fail "keymap.bin not in the Chinese folder: $(ls "$dir")"
run show --json > show.json
grep -q '"brightness": 20' show.json || fail "a second process does not see brightness 20"

[ "$(run profile new)" = Profile_1 ] || fail "profile new"
[ "$(run profile save "复制 Profile_1")" = "saved 复制 Profile_1" ] || fail "save under a Chinese name"
[ "$(stat -c %s "$dir/Configure/复制 Profile_1.bin")" = 204340 ] || fail "files: $(ls "$dir/Configure")"
[ "$(run profile list | sort | tr '\n' '|')" = "Profile_1|复制 Profile_1|" ] || fail "list: $(run profile list)"
run set brightness=5 > /dev/null
run profile load "复制 Profile_1" > /dev/null
run show --json > show.json
grep -q '"brightness": 20' show.json || fail "the Chinese profile did not load"

# Without --folder the data files are those beside the executable, in a Chinese folder too.
copy="$work/工具"
mkdir "$copy"
cp "$cli" "$copy/另一个"
if [ -e "$cli.exe" ]; then cp "$cli.exe" "$copy/另一个.exe"; fi
printf 'Ver: 9.1.0\r\n' > "$copy/VER.bin"
"$copy/另一个" "--emulate=$dir/键盘.state" version > v.txt
grep -q "VER.bin: *9.1" v.txt || fail "the copy missed the VER.bin beside it: $(cat v.txt)"
echo "ok"
