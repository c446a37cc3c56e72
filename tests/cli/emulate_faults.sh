#!/usr/bin/env bash
# tarnholt-cli with the emulator's faults switched on for one run: a save whose acknowledgements
# are dropped or too late exits 3, names what was not written, and still ends with the closing
# lighting report;
# a keyboard this user may not open is told apart from a missing one, by the commands and by detect.
set -euo pipefail
cli="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
fail() { echo "FAIL: $*" >&2; exit 1; }

"$cli" --help > help.txt
grep -q -- "--emulate-faults=" help.txt && grep -q "drop-acks" help.txt || fail "--help does not document the faults"

rc=0
"$cli" --emulate=kb.state --emulate-faults=drop-acks --folder=. --trace=trace.txt set brightness=20 \
    > out.txt 2> err.txt || rc=$?
[ "$rc" = 3 ] || fail "a save without acknowledgements gave exit $rc"
grep -qx "not written: lighting" err.txt || fail "the unconfirmed lighting is not named: $(cat err.txt)"
last="$(awk '$2 == "cmd" && $3 == "set" {line = $0} END {print line}' trace.txt)"
[[ "$last" =~ \ cmd\ set\ 00\ 08\ 02\  ]] || fail "the trace does not end with the closing lighting report: $last"

# Acknowledgements that come later than the link waits for them count as none.
rc=0
"$cli" --emulate=kb.state --emulate-faults=late-acks --folder=. set brightness=30 > /dev/null 2> late.txt || rc=$?
[ "$rc" = 3 ] || fail "a save with acknowledgements too late gave exit $rc"
grep -qx "not written: lighting" late.txt || fail "the unconfirmed lighting is not named: $(cat late.txt)"

# A keyboard this user may not open: exit 2 as for no keyboard, but a message that says why and how.
rc=0
"$cli" --emulate=kb.state --emulate-faults=deny-access show > /dev/null 2> denied.txt || rc=$?
[ "$rc" = 2 ] || fail "a keyboard that may not be opened gave exit $rc"
grep -q "may not open it (permission denied)" denied.txt || fail "no access message: $(cat denied.txt)"
grep -q "no keyboard found" denied.txt && fail "a keyboard that may not be opened is reported as missing"

# detect tells the three states apart for a script, and sends nothing: the keyboard's memory file
# is not even made.
for case in ":connected:0" "deny-access:no-access:2" "unplugged:absent:2"; do
    IFS=: read -r fault want status <<<"$case"
    rc=0
    got="$("$cli" --emulate=detect.state ${fault:+--emulate-faults=$fault} detect 2>/dev/null)" || rc=$?
    [ "$got" = "$want" ] && [ "$rc" = "$status" ] || fail "detect with '$fault': '$got', exit $rc"
done
[ ! -e detect.state ] || fail "detect wrote to the keyboard's memory"

for bad in "--emulate --emulate-faults=melt" "--emulate-faults=drop-acks"; do
    rc=0
    # shellcheck disable=SC2086
    "$cli" $bad show > /dev/null 2>&1 || rc=$?
    [ "$rc" = 1 ] || fail "\"$bad\" gave exit $rc, not a usage error"
done
echo "ok"
