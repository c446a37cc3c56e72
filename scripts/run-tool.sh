#!/usr/bin/env bash
# Installs what is missing, builds, and runs the tool: against the keyboard when one is connected,
# against the built-in keyboard emulator when none is (scripts/launch.sh).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/bootstrap.sh"
"$root/scripts/build.sh"
if [ -x "$root/build/src/Tarnholt" ]; then
  exec "$root/scripts/launch.sh" "$@"
fi
# Until the window is built: show the core's key tables.
"$root/build/tools/cli/tarnholt-cli" factory-keys
