#!/usr/bin/env bash
# The key assignment flow under a real X server: a click on Esc opens the key dialog, B typed
# there is captured by the hook, 保存 in the dialog and then in the main window put B on the
# emulated keyboard's Esc key. F2, holding the combination LCtrl+C, opened and saved without a
# key typed, keeps it.
source "$(dirname "$0")/desk_lib.sh" "$@"
mkdir -p "$DESK_PROGRAM"
"$DESK_CLI" "--emulate=$DESK_STATE" "--folder=$DESK_PROGRAM" assign 2 combo:LCtrl+C >/dev/null ||
    desk_fail "tarnholt-cli could not give F2 a combination"
desk_start

entry() { desk_field keyTable | cut -c$(($1 * 2 + 1))-$(($1 * 2 + 8)); }  # 4 bytes at a key table offset
[ "$(entry 20)" = 00002900 ] || desk_fail "the factory keyboard's Esc entry is '$(entry 20)'"
[ "$(entry 92)" = 00e00600 ] || desk_fail "F2 does not hold LCtrl+C: '$(entry 92)'"

desk_click "$DESK_MAIN" 359 227        # Esc on the keyboard picture
dialog="$(desk_wait_window '^按键设置$')"
desk_keys "$dialog" b                   # captured, not typed into the field
desk_click "$dialog" 284 257            # 保存 in the dialog
desk_wait_gone '^按键设置$'
desk_click "$DESK_MAIN" 430 227        # F2
dialog="$(desk_wait_window '^按键设置$')"
desk_click "$dialog" 284 257            # 保存 without a key typed
desk_wait_gone '^按键设置$'
desk_click "$DESK_MAIN" 950 620         # 保存 in the main window
deadline=$((SECONDS + 10))
until [ "$(entry 20)" = 00000500 ]; do
    [ "$SECONDS" -lt "$deadline" ] || desk_fail "Esc holds '$(entry 20)', expected B (00 00 05 00)"
    sleep 0.1
done
[ "$(entry 92)" = 00e00600 ] || desk_fail "F2 lost LCtrl+C: '$(entry 92)'"
bits="$(desk_field keyEnableBits)"
[ "$bits" = "$(printf 'f%.0s' $(seq 42))" ] || desk_fail "a key lost its enable bit: $bits"
desk_stop
echo "key assignment desk test passed"
