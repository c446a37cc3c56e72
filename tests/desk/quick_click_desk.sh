#!/usr/bin/env bash
# A quick hand against a slow keyboard: Esc is clicked the moment the window is mapped, while the
# start-up read-out still runs. The window acts on no setting before the read-out arrived (no key
# dialog opens, so none can start from an image the keyboard has not filled), and the hand clicks
# again until the dialog comes. B typed there, 保存 in the dialog and in the main window put B on
# Esc, and every key of the keyboard keeps its enable bit.
source "$(dirname "$0")/desk_lib.sh" "$@"
DESK_QUICK=1 desk_start --emulate-faults=slow-read

desk_click "$DESK_MAIN" 359 227        # Esc, at once
desk_readout_arrived && desk_fail "the read-out ended before the first click: the keyboard was not slow enough"
# Until the read-out arrived no dialog may open; the hand clicks again now and then. The window
# saves "keymap.bin" before it takes clicks again, so a dialog seen before that file is a fault.
clicks=1
deadline=$((SECONDS + 20))
while :; do
    dialog="$(xdotool search --onlyvisible --name '^按键设置$' 2>/dev/null | tail -n 1 || true)"
    if [ -n "$dialog" ]; then
        desk_readout_arrived || desk_fail "the key dialog opened before the read-out arrived"
        break
    fi
    [ "$SECONDS" -lt "$deadline" ] || desk_fail "the key dialog never opened"
    sleep 0.3
    [ -n "$(xdotool search --onlyvisible --name '^按键设置$' 2>/dev/null || true)" ] && continue
    desk_click "$DESK_MAIN" 359 227
    clicks=$((clicks + 1))
done
[ "$clicks" -gt 1 ] || desk_fail "the first click, before the read-out, opened the dialog"
desk_keys "$dialog" b
desk_click "$dialog" 284 257            # 保存 in the dialog
desk_wait_gone '^按键设置$'
desk_click "$DESK_MAIN" 950 620         # 保存 in the main window

entry() { desk_field keyTable | cut -c$(($1 * 2 + 1))-$(($1 * 2 + 8)); }  # 4 bytes at a key table offset
deadline=$((SECONDS + 15))
until [ "$(entry 20)" = 00000500 ]; do
    [ "$SECONDS" -lt "$deadline" ] || desk_fail "Esc holds '$(entry 20)', expected B (00 00 05 00)"
    sleep 0.2
done
bits="$(desk_field keyEnableBits)"
[ "$bits" = "$(printf 'f%.0s' $(seq 42))" ] || desk_fail "a key lost its enable bit: $bits"
desk_stop
echo "quick click desk test passed"
