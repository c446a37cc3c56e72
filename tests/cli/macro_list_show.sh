#!/usr/bin/env bash
# tarnholt-cli macro list / show read "MacroDefine.bin" as the macro manager shows it, and never
# create or change the file.
set -euo pipefail
cli="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
fail() { echo "FAIL: $*" >&2; exit 1; }
# put OFFSET HEXBYTES: writes raw bytes into the library file.
put() { printf "$(echo "$2" | sed 's/\([0-9a-fA-F][0-9a-fA-F]\)/\\x\1/g')" | dd of=MacroDefine.bin bs=1 seek="$1" conv=notrunc 2>/dev/null; }
name() { printf '%s' "$2" | iconv -f UTF-8 -t UTF-16LE | dd of=MacroDefine.bin bs=1 seek="$1" conv=notrunc 2>/dev/null; }

truncate -s 169860 MacroDefine.bin
# Record 0: loop count 3; A press, then A release after 200 ms (four-byte form).
name 0 "宏指令_001"
put 510 0300
put 513 01047f0400c8   # device stream: usages (A = 0x04)
put 703 01417f4100c8   # display stream: key codes (A = 0x41)
put 515 ff            # the second event is a release
put 705 ff
# Record 2 lies behind the free record 1 (a deleted macro): it keeps its slot 2. Record 40 lies
# beyond the keyboard's 32 slots: the keyboard never gets it.
name $((2 * 894)) "x"
put $((2 * 894 + 510)) 0100
name $((40 * 894)) "y"
before="$(md5sum MacroDefine.bin)"

"$cli" --folder=. macro list > list.txt
[ "$(sed -n 2p list.txt | tr -s ' ')" = " 0 3 2 宏指令_001" ] || fail "list: $(cat list.txt)"
[ "$(sed -n 3p list.txt | tr -s ' ')" = " 2 1 0 x" ] || fail "record 2: $(cat list.txt)"
sed -n 4p list.txt | grep -q "y  (not sent to the keyboard)" || fail "record 40: $(cat list.txt)"
[ "$(wc -l < list.txt)" = 4 ] || fail "free records listed: $(cat list.txt)"

"$cli" --folder=. macro show 0 > show.txt
printf 'A  dn\n200 ms\nA  up\n' | cmp -s - show.txt || fail "show 0: $(cat show.txt)"

for args in "show 1" "show 190" "show -1" "show 0x1" "list extra" ""; do
  rc=0; "$cli" --folder=. macro $args > /dev/null 2> err.txt || rc=$?
  [ "$rc" = 1 ] || fail "macro $args gave exit $rc"
  [ -s err.txt ] || fail "macro $args said nothing"
done
[ "$(md5sum MacroDefine.bin)" = "$before" ] || fail "the library file changed"

mkdir empty
rc=0; "$cli" --folder=empty macro list > /dev/null 2> err.txt || rc=$?
[ "$rc" = 1 ] || fail "a missing library gave exit $rc"
[ ! -e empty/MacroDefine.bin ] || fail "listing created the library file"
echo "ok"
