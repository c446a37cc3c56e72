#!/usr/bin/env bash
# tarnholt-cli against the emulator across processes: a `set` in one run shows in the next, the
# trace holds exactly the reports of a read-out and a one-setting save, bad input sends nothing.
set -euo pipefail
cli="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
fail() { echo "FAIL: $*" >&2; exit 1; }

# The help lists every setting's range.
"$cli" --help | grep -qF "(effect 1..6, speed 0..9, brightness 0..50, direction 1..4, game-mode 0|1, win-lock 0|1, key-response 1..10, report-rate 0..3)" ||
    fail "--help does not list the settings' ranges"

"$cli" --emulate=kb.state --folder=. --trace=trace.txt set brightness=20 > out.txt
grep -qx "written: lighting" out.txt || fail "set did not report the lighting written: $(cat out.txt)"
[ "$(stat -c %s keymap.bin)" = 204340 ] || fail "the state file was not written whole"

# Host reports in order: the start-up read-out, then lighting mode 1 and mode 2 and nothing else.
expected="09 80 88 89 81 84 8d 8e$(printf ' 91%.0s' $(seq 32)) 08 08"
sets="$(awk '$2 == "cmd" && $3 == "set" {printf "%s ", $5}' trace.txt)"
[ "$sets" = "$expected " ] || fail "command reports: $sets"
grep -q "cmd write" trace.txt && fail "a data report was written for a lighting change"
grep -qx "[0-9]* cmd set 00 08 01 01 05 00 00 01 ef" trace.txt || fail "lighting mode 1 is wrong"
grep -qx "[0-9]* cmd set 00 08 02 01 05 14 00 01 da" trace.txt || fail "lighting mode 2 is wrong"
grep -Eqv '^[0-9]+ (cmd|evt) (set|get|write|read)( [0-9a-f]{2})+$' trace.txt && fail "a trace line is malformed"

"$cli" --emulate=kb.state show --json > show.json
grep -q '"brightness": 20' show.json || fail "the second process does not see brightness 20"

# Game mode off survives the read-out of the next run, which starts with "mode one".
for mode in 1 0; do
    "$cli" --emulate=kb.state --folder=. set game-mode=$mode > /dev/null
    "$cli" --emulate=kb.state show --json > mode.json
    grep -q "\"gameMode\": $mode" mode.json || fail "game mode $mode was not read back"
done

# Out of range: exit 1 and nothing sent (no trace line at all).
rc=0; "$cli" --emulate=kb.state --trace=bad.txt set brightness=51 2> err.txt || rc=$?
[ "$rc" = 1 ] || fail "out-of-range value gave exit $rc"
[ ! -s bad.txt ] || fail "an out-of-range value sent reports"

"$cli" --emulate=kb.state --folder=. factory-reset > /dev/null
"$cli" --emulate=kb.state show --json > reset.json
grep -q '"brightness": 50' reset.json || fail "factory reset did not restore brightness"
echo "ok"
