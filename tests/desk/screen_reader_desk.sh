#!/usr/bin/env bash
# The window as a screen reader sees it, over the accessibility bus of a private D-Bus session:
# the main window holds the 108 keys by name and what they do, and the footer buttons; a key's
# default action opens the key dialog; the brightness slider takes a value; 保存's default action
# saves it to the keyboard.
if [ -z "${DESK_PRIVATE_BUS:-}" ]; then
    DESK_PRIVATE_BUS=1 exec dbus-run-session -- "$0" "$@"
fi
source "$(dirname "$0")/desk_lib.sh" "$@"
client="$(dirname "$(readlink -f "$0")")/atspi_client.py"
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$DESK_DIR/bus.log" 2>&1 &
bus=$!
trap 'kill $bus 2>/dev/null; desk_cleanup' EXIT
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
desk_start

desk_poll 20 bash -c "'$client' names | grep -qx 保存" || desk_fail "保存 never appeared on the accessibility bus"
"$client" roles >"$DESK_DIR/tree.txt"
keys="$(grep -c '^push button	.*，' "$DESK_DIR/tree.txt" || true)"
[ "$keys" = 108 ] || desk_fail "$keys keys on the bus, expected 108: $(cat "$DESK_DIR/tree.txt")"
for name in "Q，默认" "Esc，默认" "Space，默认" 恢复 取消 保存 配置文件 灯光; do
    grep -qx "push button	$name" "$DESK_DIR/tree.txt" || desk_fail "no button named $name on the bus"
done

"$client" do "Q，默认" || desk_fail "the key Q has no default action"
desk_wait_window '^按键设置$' 10 >/dev/null
# The key dialog takes every key stroke; its tabs, fields and buttons are there by name.
desk_poll 10 "$client" --window 按键设置 names || desk_fail "the key dialog is not on the bus"
"$client" --window 按键设置 roles >"$DESK_DIR/keydialog.txt"
for line in "page tab	高级功能" "text	单键" "check box	禁用按键" "push button	取消" "push button	保存"; do
    grep -qx "$line" "$DESK_DIR/keydialog.txt" || desk_fail "no '$line' in the key dialog: $(cat "$DESK_DIR/keydialog.txt")"
done
"$client" --window 按键设置 do 取消 || desk_fail "取消 of the key dialog has no default action"
desk_wait_gone '^按键设置$'

# The profile dialog: its list and buttons; 新建 makes a profile, 关闭 closes it.
"$client" do 配置文件 || desk_fail "配置文件 has no default action"
desk_poll 10 "$client" --window 配置 names || desk_fail "the profile dialog is not on the bus"
"$client" --window 配置 roles >"$DESK_DIR/profiles.txt"
for line in "list	配置管理" "push button	新建" "push button	删除" "push button	关闭"; do
    grep -qx "$line" "$DESK_DIR/profiles.txt" || desk_fail "no '$line' in the profile dialog: $(cat "$DESK_DIR/profiles.txt")"
done
"$client" --window 配置 do 新建 || desk_fail "新建 has no default action"
desk_poll 10 test -f "$DESK_PROGRAM/Configure/Profile_1.bin" || desk_fail "新建 made no profile"
"$client" --window 配置 do 关闭 || desk_fail "关闭 of the profile dialog has no default action"
desk_wait_gone '^配置$'

# The macro manager: its lists, options and buttons; 取消 closes it.
"$client" do 宏管理器 || desk_fail "宏管理器 has no default action"
desk_poll 10 "$client" --window 宏管理器 names || desk_fail "the macro manager is not on the bus"
"$client" --window 宏管理器 roles >"$DESK_DIR/macros.txt"
for line in "list	选择宏" "list	按键系列" "push button	开始录制" "check box	循环次数" "push button	新建" "push button	取消"; do
    grep -qx "$line" "$DESK_DIR/macros.txt" || desk_fail "no '$line' in the macro manager: $(cat "$DESK_DIR/macros.txt")"
done
"$client" --window 宏管理器 do 取消 || desk_fail "取消 of the macro manager has no default action"
desk_wait_gone '^宏管理器$'

"$client" do 灯光 || desk_fail "the lighting header has no default action"
desk_poll 10 "$client" value 亮度 || desk_fail "the opened section shows no brightness slider"
[ "$("$client" value 亮度 30)" = 30 ] || desk_fail "the brightness slider did not take 30"
"$client" do 保存 || desk_fail "保存 has no default action"
desk_wait_field brightness 30 10
desk_stop
echo "screen reader desk test passed"
