#!/usr/bin/env bash
# tarnholt-cli profiles across processes: a profile saved from the keyboard comes back after other
# changes, an empty profile never reaches the keyboard, a name cannot leave the profile folder.
set -euo pipefail
cli="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir "$work/program"
cd "$work/program"
fail() { echo "FAIL: $*" >&2; exit 1; }
run() { "$cli" --emulate=kb.state --folder=. "$@"; }

[ -z "$("$cli" --folder=. profile list)" ] || fail "a missing profile folder lists something"
[ "$("$cli" --folder=. profile new)" = Profile_1 ] || fail "the first new profile is not Profile_1"
[ "$(stat -c %s Configure/Profile_1.bin)" = 7480 ] || fail "a new profile is not 7480 bytes"

run set brightness=20 effect=3 > /dev/null
[ "$(run profile save bright)" = "saved bright" ] || fail "save did not report"
[ "$(stat -c %s Configure/bright.bin)" = 204340 ] || fail "a saved profile is not whole"
run set brightness=5 effect=1 > /dev/null

rc=0; run --trace=empty.txt profile load Profile_1 > /dev/null 2> empty.err || rc=$?
[ "$rc" = 1 ] || fail "loading an empty profile gave exit $rc"
# The tool speaks English, whatever language the window's interface has.
grep -q "^Profiles: The profile wasn't loaded\. Your current settings are unchanged: It holds no settings yet" empty.err \
  || fail "the refusal is not in English: $(cat empty.err)"
grep -q "cmd write" empty.txt && fail "an empty profile was written to the keyboard"
run show --json > before.json
grep -q '"brightness": 5,' before.json || fail "an empty profile changed the keyboard"

run profile load bright > load.txt
grep -qx "written: lighting" load.txt || fail "load did not write the lighting: $(cat load.txt)"
run show --json > show.json
grep -q '"brightness": 20' show.json && grep -q '"effect": 3' show.json || fail "the profile did not reach the keyboard"
cmp -s keymap.bin Configure/bright.bin || fail "the state file does not hold the loaded profile"

# apply: the same in one step from a script; an empty profile is refused the same way.
run set brightness=7 effect=2 > /dev/null
rc=0; run --trace=apply-empty.txt profile apply Profile_1 > /dev/null 2>&1 || rc=$?
[ "$rc" = 1 ] || fail "applying an empty profile gave exit $rc"
grep -q "cmd write" apply-empty.txt && fail "an applied empty profile was written to the keyboard"
run profile apply bright > apply.txt
grep -qx "written: lighting" apply.txt || fail "apply did not write the lighting: $(cat apply.txt)"
run show --json > applied.json
grep -q '"brightness": 20' applied.json && grep -q '"effect": 3' applied.json || fail "apply did not reach the keyboard"

for name in ../escaped "$work/absolute" .. ""; do
  rc=0; run profile save "$name" 2> /dev/null || rc=$?
  [ "$rc" = 1 ] || fail "saving as $name gave exit $rc"
done
[ "$(ls "$work")" = program ] || fail "a name left the profile folder: $(ls "$work")"
[ "$(run profile list | sort | tr '\n' ' ')" = "Profile_1 bright " ] || fail "list: $(run profile list)"
echo "ok"
