#!/usr/bin/env bash
# Builds the tool into build/ (or the folder given as $1), then its Debian package with CPack, and
# prints the package's path.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
bash "$root/scripts/bootstrap.sh"
"$root/scripts/build.sh" "$build"
rm -f "$build"/tarnholt_*.deb
(cd "$build" && cpack -G DEB >"$build/cpack.log") || { cat "$build/cpack.log" >&2; exit 1; }
ls "$build"/tarnholt_*.deb
