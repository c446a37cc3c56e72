#!/usr/bin/env bash
# tarnholt-cli export / import and macro export / import: a configuration with lighting changes,
# a combination, a catalogue function, a host action, a disabled key and two macros survives
# export, factory reset and import with every region equal; bad files are refused with their
# problems named and nothing changed on the keyboard or in any file.
set -euo pipefail
cli="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
fail() { echo "FAIL: $*" >&2; exit 1; }
kb() { "$cli" --folder=. --emulate=kb.state "$@"; }

cat > macros.json <<'JSON'
{"format": "tarnholt-macros", "version": 1, "macros": [
  {"name": "Fire", "loops": 3, "events": [{"key": "Q", "down": true}, {"delay_ms": 50}, {"key": "Q", "down": false},
                                          {"delay_ms": 300}, {"mouse": "left", "down": true}, {"mouse": "left", "down": false}]},
  {"name": "Hello", "events": [{"key": "H", "down": true}, {"key": "H", "down": false}]}
]}
JSON
"$cli" --folder=. macro import - < macros.json > added.txt
grep -q "^added: 0 Fire$" added.txt || fail "macro import: $(cat added.txt)"
# The same macros again are reused, not added twice.
"$cli" --folder=. macro import macros.json | grep -q "^already there: 1 Hello$" || fail "macro import twice"
"$cli" --folder=. macro export Hello Fire - > exported.json
grep -q '"name": "Hello"' exported.json || fail "macro export: $(cat exported.json)"
grep -q '{"delay_ms": 300}' exported.json || fail "macro export lost a delay: $(cat exported.json)"

kb set effect=3 speed=2 brightness=20 direction=4 key-response=6 > /dev/null
kb assign F1 combo:LCtrl+C > /dev/null
kb assign F2 function:静音 > /dev/null
kb assign Esc program:/usr/bin/true > /dev/null
kb assign Caps disable > /dev/null
kb assign A macro:Fire > /dev/null
kb assign B macro:Hello > /dev/null
kb export config.json
kb show --json > before.json
grep -q '{"key": "Esc", "function": "program:/usr/bin/true"}' config.json || fail "export: $(cat config.json)"
grep -q '{"key": "A", "function": "macro:Fire"}' config.json || fail "export: $(cat config.json)"

kb factory-reset > /dev/null
kb show --json | cmp -s - before.json && fail "the factory reset changed nothing"
kb import config.json > imported.txt
kb show --json > after.json
diff before.json after.json || fail "the round trip changed the keyboard"
grep -q "^macro already there: 0 Fire$" imported.txt || fail "import: $(cat imported.txt)"
# Standard input, and the same configuration again: nothing to send.
kb import - < config.json | grep -q "nothing changed" || fail "a second import sent something"

# Bad files: exit 1, each problem by its path, and no file or keyboard region touched.
state="$(md5sum kb.state MacroDefine.bin keymap.bin)"
check_refused() {  # FILE EXPECTED-PROBLEM
  rc=0; kb import "$1" > out.txt 2> err.txt || rc=$?
  [ "$rc" = 1 ] || fail "$1: exit $rc"
  grep -qF -- "$2" err.txt || fail "$1: $(cat err.txt)"
  [ "$(md5sum kb.state MacroDefine.bin keymap.bin)" = "$state" ] || fail "$1 changed a file"
}
echo '{"format": "tarnholt-config", "version": 1, "keys": [' > bad.json
echo '{"key": "A"}, {"key": "B"}, {"key": "C"}, {"key": "D", "function": "foo"}],' >> bad.json
echo '"settings": {"brightness": 99}}' >> bad.json
check_refused bad.json 'keys[3].function: unknown function "foo"'
grep -qF 'settings.brightness: 99 is out of range 0..50' err.txt || fail "second problem: $(cat err.txt)"
echo 'not json' > bad2.json
check_refused bad2.json 'not JSON'
echo '{"format": "tarnholt-config", "version": 7}' > bad3.json
check_refused bad3.json 'version: version 7 is newer'
head -c 1100000 /dev/zero | tr '\0' ' ' > big.json
check_refused big.json 'larger than 1 MB'
rc=0; "$cli" --folder=. macro import bad3.json 2> err.txt || rc=$?
[ "$rc" = 1 ] && grep -qF 'format: this is not a tarnholt-macros file' err.txt || fail "macro import of a config: $rc $(cat err.txt)"
[ "$(md5sum kb.state MacroDefine.bin keymap.bin)" = "$state" ] || fail "macro import of a bad file changed a file"
echo ok
