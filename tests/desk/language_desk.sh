#!/usr/bin/env bash
# The interface's language as a person meets it: the system's locale chooses it (English under
# en_US, Chinese under zh_CN), --lang overrides the locale, and a message box speaks the window's
# language in its text and its buttons. Read over the accessibility bus, as a screen reader does.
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
    local locale="$1"
    shift
    export LANG="$locale"
    desk_start "$@"
    desk_poll 20 bash -c "'$client' names | grep -qx '保存\|Save'" || desk_fail "the footer never appeared on the bus"
    "$client" names >"$DESK_DIR/names.txt"
}
expect_names() {
    local name
    for name in "$@"; do
        grep -qx "$name" "$DESK_DIR/names.txt" || desk_fail "($LANG) no '$name' on the bus: $(tr '\n' ' ' <"$DESK_DIR/names.txt")"
    done
}
expect_no_names() {
    local name
    for name in "$@"; do
        grep -qx "$name" "$DESK_DIR/names.txt" && desk_fail "($LANG) '$name' is on the bus"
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
echo "language desk test passed"
