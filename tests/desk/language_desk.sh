#!/usr/bin/env bash
# The interface's language as a person meets it: the system's locale chooses it (English under
# en_US, Chinese under zh_CN), --lang overrides the locale, and a message box speaks the window's
# language in its text and its buttons; the key dialog reads English, and the main window's Cancel
# after its Save puts the key back; the tray's menu switches the language, and the program
# starts again in it. Read over the accessibility bus, as a screen reader does.
if [ -z "${DESK_PRIVATE_BUS:-}" ]; then
    DESK_PRIVATE_BUS=1 exec dbus-run-session -- "$0" "$@"
fi
DESK_LANG=""  # the locale chooses, unless a start names a language
source "$(dirname "$0")/desk_lib.sh" "$@"
client="$(dirname "$(readlink -f "$0")")/atspi_client.py"
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$DESK_DIR/bus.log" 2>&1 &
bus=$!
trap 'kill $bus 2>/dev/null; desk_cleanup' EXIT
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
unset LANGUAGE LC_ALL LC_MESSAGES

# Starts the window under locale $1 (further arguments for the window) and waits until its footer
# is on the bus.
start_in() {
    locale="$1"
    shift
    # The window's locale only: the test's own tools keep theirs (xdotool reads window names in it).
    LANG="$locale" desk_start "$@"
    desk_poll 20 bash -c "'$client' names | grep -qx '保存\|Save'" || desk_fail "the footer never appeared on the bus"
    "$client" names >"$DESK_DIR/names.txt"
}
expect_names() {
    local name
    for name in "$@"; do
        grep -qx "$name" "$DESK_DIR/names.txt" || desk_fail "($locale) no '$name' on the bus: $(tr '\n' ' ' <"$DESK_DIR/names.txt")"
    done
}
expect_no_names() {
    local name
    for name in "$@"; do
        grep -qx "$name" "$DESK_DIR/names.txt" && desk_fail "($locale) '$name' is on the bus"
    done
    return 0
}

start_in en_US.UTF-8
expect_names Save Cancel Reset Profiles Lighting
expect_no_names 保存 取消 恢复

# A message box in English: its question and its buttons.
"$client" do Reset || desk_fail "Reset has no default action"
desk_wait_window '^Factory settings$' 10 >/dev/null
desk_poll 10 "$client" --window "Factory settings" names || desk_fail "the message box is not on the bus"
"$client" --window "Factory settings" tree >"$DESK_DIR/box.txt"
grep -qF "Reset the keyboard to its factory settings?" "$DESK_DIR/box.txt" ||
    desk_fail "the message box does not ask in English: $(cat "$DESK_DIR/box.txt")"
for line in "push button	OK" "push button	Cancel"; do
    grep -qx "$line" "$DESK_DIR/box.txt" || desk_fail "no '$line' in the message box: $(cat "$DESK_DIR/box.txt")"
done
"$client" --window "Factory settings" do Cancel || desk_fail "Cancel of the message box has no default action"
desk_wait_gone '^Factory settings$'

# The key dialog in English; its Save, then the main window's Cancel puts the key back.
desk_click "$DESK_MAIN" 359 227        # Esc on the keyboard picture
dialog="$(desk_wait_window '^Key assignment$')"
desk_poll 10 "$client" --window "Key assignment" names || desk_fail "the key dialog is not on the bus"
"$client" --window "Key assignment" names >"$DESK_DIR/dialog.txt"
for name in Keys Macros Functions Actions "Disable key" Reset Cancel Save; do
    grep -qx "$name" "$DESK_DIR/dialog.txt" ||
        desk_fail "no '$name' in the key dialog: $(tr '\n' ' ' <"$DESK_DIR/dialog.txt")"
done
grep -q "取消\|保存" "$DESK_DIR/dialog.txt" && desk_fail "Chinese in the English key dialog: $(tr '\n' ' ' <"$DESK_DIR/dialog.txt")"
desk_keys "$dialog" b
desk_click "$dialog" 284 257            # Save in the dialog
desk_wait_gone '^Key assignment$'
desk_click "$DESK_MAIN" 885 620         # Cancel in the main window
# F2 gets C, and the main window's Save writes what is left: F2 alone, Esc as it was.
desk_click "$DESK_MAIN" 430 227
dialog="$(desk_wait_window '^Key assignment$')"
desk_keys "$dialog" c
desk_click "$dialog" 284 257
desk_wait_gone '^Key assignment$'
desk_click "$DESK_MAIN" 950 620
desk_poll 10 bash -c "'$DESK_CLI' '--emulate=$DESK_STATE' show | grep -q '(F2 )'" || desk_fail "Save never wrote F2"
"$DESK_CLI" "--emulate=$DESK_STATE" show | grep -q "(Esc" && desk_fail "Cancel after the dialog's Save did not put Esc back"
desk_stop_all

start_in zh_CN.UTF-8
expect_names 保存 取消 恢复 配置文件 灯光
expect_no_names Save Cancel
desk_stop_all

# --lang wins over the locale.
start_in zh_CN.UTF-8 --lang=en
expect_names Save Reset
expect_no_names 保存
desk_stop_all

# From the tray: 语言 > English, then 是 to the question whether to start again now.
DESK_TRAY=1 start_in zh_CN.UTF-8
desk_poll 10 grep -q '^docked' "$DESK_DIR/tray.log" || desk_fail "the window put no icon in the tray"
# The menu opens under the pointer as one more window on the screen; its first item (the empty
# profile list) is disabled, so Down reaches 语言.
windows() { xdotool search --onlyvisible --name '' 2>/dev/null | wc -l; }
before="$(windows)"
xdotool mousemove 12 12 click 3
desk_poll 10 bash -c "[ \"\$(xdotool search --onlyvisible --name '' | wc -l)\" -gt $before ]" ||
    desk_fail "the tray's menu did not open"
xdotool key --delay 150 Down Right Down Return
# Found over the bus: on this machine the window may run under a locale the C library lacks, and
# then X11's legacy window name does not carry the Chinese title xdotool matches against.
desk_poll 10 "$client" --window 界面语言 names || desk_fail "no question whether to start again"
"$client" --window 界面语言 tree >"$DESK_DIR/question.txt"
box="$(xdotool search --onlyvisible --name . | grep -vx "$DESK_MAIN" | tail -n 1)"
grep -qF "重新启动后，界面将显示为 English。现在重新启动吗？" "$DESK_DIR/question.txt" ||
    desk_fail "the question is not there: $(cat "$DESK_DIR/question.txt")"
old="$DESK_PID"
desk_keys "$box" Return
rc=0
timeout 10 tail --pid="$old" -f /dev/null || rc=$?
[ "$rc" = 0 ] || desk_fail "the window did not end for the restart"
wait "$old" || desk_fail "the window ended with $? for the restart"
DESK_PID=""
[ "$(cat "$DESK_PROGRAM/Language.txt")" = en ] || desk_fail "the choice was not remembered"
restarted="$(desk_wait_window '^Tarnholt$' 20)"
DESK_PID="$(xdotool getwindowpid "$restarted")"
[ "$DESK_PID" != "$old" ] || desk_fail "no new program started"
desk_poll 20 bash -c "'$client' names | grep -qx Save" || desk_fail "the restarted window does not speak English"
desk_stop_all
echo "language desk test passed"
