#!/usr/bin/env bash
# A key the desktop keeps: another X client binds the Windows key (Super_L) on the root window as a
# window manager binds its shortcuts. While the key dialog captures it takes the keyboard, so the
# key reaches the dialog and the binding does not fire; 保存 gives Esc LWin. Once the dialog is
# closed the binding works again.
source "$(dirname "$0")/desk_lib.sh" "$@"
[ -x "${DESK_KEY_BINDER:-}" ] || desk_fail "no key binder (DESK_KEY_BINDER)"
desk_start

super=133  # Super_L in the X server's default (evdev) key map
"$DESK_KEY_BINDER" "$super" >"$DESK_DIR/binder.log" 2>&1 &
binder=$!
trap 'kill $binder 2>/dev/null; desk_cleanup' EXIT
desk_poll 10 grep -q ready "$DESK_DIR/binder.log" || desk_fail "the key binder did not start"
presses() { grep -c pressed "$DESK_DIR/binder.log" || true; }

desk_keys "$DESK_MAIN" super            # no dialog: the desktop's binding takes the key
desk_poll 5 bash -c "grep -q pressed '$DESK_DIR/binder.log'" || desk_fail "the binding never saw the key"

desk_click "$DESK_MAIN" 359 227         # Esc
dialog="$(desk_wait_window '^按键设置$')"
desk_keys "$dialog" super               # captured by the dialog, not by the binding
desk_click "$dialog" 284 257            # 保存 in the dialog
desk_wait_gone '^按键设置$'
[ "$(presses)" = 1 ] || desk_fail "the desktop's binding fired while the dialog captured ($(presses) presses)"
desk_click "$DESK_MAIN" 950 620         # 保存 in the main window
entry() { desk_field keyTable | cut -c$(($1 * 2 + 1))-$(($1 * 2 + 8)); }
deadline=$((SECONDS + 10))
until [ "$(entry 20)" = 0000e300 ]; do
    [ "$SECONDS" -lt "$deadline" ] || desk_fail "Esc holds '$(entry 20)', expected LWin (00 00 E3 00)"
    sleep 0.1
done

desk_keys "$DESK_MAIN" super            # the dialog is gone: the keyboard is the desktop's again
desk_poll 5 bash -c "[ \$(grep -c pressed '$DESK_DIR/binder.log') -ge 2 ]" ||
    desk_fail "the keyboard was not given back when the dialog closed"
desk_stop
echo "desktop key desk test passed"
