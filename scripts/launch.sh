#!/usr/bin/env bash
# Starts the window against the keyboard emulator, its memory kept in the build folder so
# settings survive a restart. Without a display it says so and saves a screenshot instead.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
tool="$root/build/src/Tarnholt"
state="$root/build/emulated-keyboard.bin"
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$tool" "--emulate=$state" "$@"
fi
shot="$root/build/main-window.png"
echo "No display found: running offscreen and saving the main window to $shot"
QT_QPA_PLATFORM=offscreen "$tool" "--emulate=$state" "--screenshot=$shot" "$@"
echo "Saved $shot"
