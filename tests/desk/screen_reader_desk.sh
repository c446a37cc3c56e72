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
dialog="$(desk_wait_window '^按键设置$' 10)"
desk_click "$dialog" 230 257  # 取消
desk_wait_gone '^按键设置$'

"$client" do 灯光 || desk_fail "the lighting header has no default action"
desk_poll 10 "$client" value 亮度 || desk_fail "the opened section shows no brightness slider"
[ "$("$client" value 亮度 30)" = 30 ] || desk_fail "the brightness slider did not take 30"
"$client" do 保存 || desk_fail "保存 has no default action"
desk_wait_field brightness 30 10
desk_stop
echo "screen reader desk test passed"
