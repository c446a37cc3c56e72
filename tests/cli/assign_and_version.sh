#!/usr/bin/env bash
# tarnholt-cli assign and version against the emulator: the entry reaches the keyboard, the host
# action's path the state file; bad input sends nothing; VER.bin decides whether an update is due.
set -euo pipefail
cli="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
fail() { echo "FAIL: $*" >&2; exit 1; }
# The 4-byte entry of key 0 (Esc), at key table offset 20, as show --json prints it.
esc_entry() { "$cli" --emulate=kb.state show --json | sed -n 's/.*"keyTable": "\([0-9a-f]*\)".*/\1/p' | cut -c41-48; }
enable_byte0() { "$cli" --emulate=kb.state show --json | sed -n 's/.*"keyEnableBits": "\([0-9a-f]*\)".*/\1/p' | cut -c1-2; }

"$cli" --emulate=kb.state --folder=. assign 0 program:/usr/bin/true > out.txt
grep -qx "written: key table" out.txt || fail "assign did not write the key table: $(cat out.txt)"
[ "$(esc_entry)" = 0a001b00 ] || fail "key 0's entry is $(esc_entry)"
[ "$(stat -c %s keymap.bin)" = 204340 ] || fail "the state file was not written whole"
# Record 0 starts at 7480; its kind (5: launch a program) at +1, the UTF-16 path at +260.
[ "$(od -An -tx1 -j7481 -N1 keymap.bin | tr -d ' ')" = 05 ] || fail "record 0's kind"
path="$(dd if=keymap.bin bs=1 skip=$((7480 + 260)) count=26 2>/dev/null | iconv -f UTF-16LE -t UTF-8)"
[ "$path" = /usr/bin/true ] || fail "record 0's path is '$path'"

# Usage errors list the choices and send nothing.
for args in "0 jump" "Enter key:A" "0 function:nothing" "0 macro:40" "0 file:$work/missing"; do
  rc=0; "$cli" --emulate=kb.state --folder=. --trace=bad.txt assign $args 2> err.txt || rc=$?
  [ "$rc" = 1 ] || fail "assign $args gave exit $rc"
  [ ! -s bad.txt ] || fail "assign $args sent reports"
done
"$cli" --emulate=kb.state assign 0 function:nothing 2> err.txt || true
grep -q "浏览器-主页" err.txt || fail "labels not listed: $(cat err.txt)"
"$cli" --emulate=kb.state assign Enter key:A 2> err.txt || true
grep -q '74 (0x0D "Enter"), 94 (0x6C "Enter")' err.txt || fail "Enter's keys not listed: $(cat err.txt)"

"$cli" --emulate=kb.state --folder=. assign Esc disable > /dev/null
[ "$(enable_byte0)" = df ] || fail "disable left the enable bits at $(enable_byte0)"
"$cli" --emulate=kb.state --folder=. assign esc default > /dev/null
[ "$(esc_entry)" = 00002900 ] || fail "default gave $(esc_entry)"
[ "$(enable_byte0)" = ff ] || fail "default did not enable the key"
[ "$(od -An -tx1 -j7481 -N1 keymap.bin | tr -d ' ')" = 00 ] || fail "default left record 0's kind"

# The emulator's firmware is the version the build expects; an older keyboard is due an update.
"$cli" --emulate=kb.state --folder=. version > v.txt
grep -qx "update due: *no" v.txt || fail "no VER.bin asked for an update: $(cat v.txt)"
printf 'Ver: 9.1.0\r\n' > VER.bin
"$cli" --emulate=kb.state --folder=. version > v.txt
grep -q "VER.bin: *9.1" v.txt || fail "VER.bin not read: $(cat v.txt)"
grep -q "update due: *yes" v.txt || fail "an older keyboard was not due an update: $(cat v.txt)"
grep -q "Tarnholt_Update (not there" v.txt || fail "a missing updater was not named as missing: $(cat v.txt)"
cp "$(dirname "$cli")/VER.bin" VER.bin
"$cli" --emulate=kb.state --folder=. version | grep -qx "update due: *no" || fail "the build's VER.bin asks"

# Without --folder the data files are those beside the executable, whatever it is called.
mkdir renamed
cp "$cli" renamed/another-name
printf 'Ver: 9.1.0\r\n' > renamed/VER.bin
renamed/another-name --emulate=kb.state version > v.txt
grep -q "VER.bin: *9.1 ($work/renamed/VER.bin)" v.txt || fail "the renamed tool missed its VER.bin: $(cat v.txt)"
echo "ok"
