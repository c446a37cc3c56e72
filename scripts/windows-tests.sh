#!/usr/bin/env bash
# The Windows stage: installs what is missing (the MinGW-w64 cross-compiler, Wine, hidapi's
# sources), cross-builds the portable core, the hidapi backend, tarnholt-cli.exe and the core
# tests into build-windows/ (or the folder given as $1), and runs the tests and the command-line
# sessions under Wine, headless, in a Wine prefix of its own that is removed afterwards.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build-windows}"
started=$SECONDS

"$root/scripts/bootstrap.sh" windows
"$root/scripts/windows-hidapi-source.sh" "$build/hidapi-source"

export WINEDEBUG=-all
# No Mono or Gecko: console programs need neither, and a prefix without them starts fast.
export WINEDLLOVERRIDES="mscoree,mshtml="
WINEPREFIX="$(mktemp -d)"
export WINEPREFIX
cleanup() {
  wineserver -k 2>/dev/null || true
  rm -rf "$WINEPREFIX" "$WINEPREFIX.log"
}
trap cleanup EXIT
trap 'exit 1' INT TERM
prefix_started=$SECONDS
# One Wine server for the whole stage instead of one per program start.
wineserver --persistent
wineboot --init >"$WINEPREFIX.log" 2>&1 || { cat "$WINEPREFIX.log" >&2; exit 1; }
rm -f "$WINEPREFIX.log"
echo "windows: Wine prefix ready in $((SECONDS - prefix_started)) s"

"$root/scripts/build.sh" "$build" \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
  -DTARNHOLT_WINDOW=OFF \
  -DTARNHOLT_HIDAPI_SOURCE_DIR="$build/hidapi-source"
# One test at a time: Wine is slower to wake threads under load, and the device tests time them.
ctest --test-dir "$build" --output-on-failure

# The hidapi backend under Wine: it starts, lists the (keyboard-free) machine and says so.
rc=0
"$build/tools/cli/tarnholt-cli" show >/dev/null 2>"$build/no-keyboard.txt" || rc=$?
if [ "$rc" != 2 ] || ! grep -q "no keyboard found" "$build/no-keyboard.txt"; then
  echo "windows: without a keyboard tarnholt-cli.exe gave exit $rc: $(cat "$build/no-keyboard.txt")" >&2
  exit 1
fi
echo "windows: stage took $((SECONDS - started)) s"
