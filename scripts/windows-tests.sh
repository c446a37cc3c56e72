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
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
echo "windows: stage took $((SECONDS - started)) s"
