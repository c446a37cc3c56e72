#!/usr/bin/env bash
# Starts the window against the keyboard when one is connected, and against the built-in keyboard
# emulator only when none is (its memory kept in the build folder, so settings survive a restart).
# An --emulate among the arguments chooses the emulator anyway. Without a display it says so and
# saves a screenshot instead.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
tool="$root/build/src/Tarnholt"
cli="$root/build/tools/cli/tarnholt-cli"
state="$root/build/emulated-keyboard.bin"

device=()
if [[ " $* " != *" --emulate"* ]]; then
  # detect sends the keyboard nothing; a keyboard this user may not open is still the keyboard:
  # the window then says how to get access.
  found="$("$cli" detect 2>/dev/null || true)"
  [ -n "$found" ] || { echo "launch: $cli detect gave no answer" >&2; exit 1; }
  if [ "$found" = absent ]; then
    echo "No Tarnholt keyboard connected: running against the built-in keyboard emulator ($state)"
    device=("--emulate=$state")
  else
    echo "Tarnholt keyboard connected: running against it"
  fi
fi
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$tool" "${device[@]}" "$@"
fi
shot="$root/build/main-window.png"
echo "No display found: running offscreen and saving the main window to $shot"
QT_QPA_PLATFORM=offscreen "$tool" "${device[@]}" "--screenshot=$shot" "$@"
echo "Saved $shot"
