#!/usr/bin/env bash
# The macro manager under a real X server: open it from the main window, 新建, record A and B
# typed for real (delays off), 确定, then the main window's 保存. "MacroDefine.bin" and the
# emulated keyboard's slot 0 hold exactly those four events.
source "$(dirname "$0")/desk_lib.sh" "$@"
desk_start

desk_click "$DESK_MAIN" 100 159          # 宏管理器
macros="$(desk_wait_window '^宏管理器$')"
desk_click "$macros" 40 380              # 新建: 宏指令_001, selected
desk_click "$macros" 300 110             # 开始录制
desk_keys "$macros" a b
desk_click "$macros" 300 110             # 停止录制
desk_click "$macros" 300 410             # 确定
desk_wait_gone '^宏管理器$'

zeros() { printf '0%.0s' $(seq 1 "$1"); }
# Press and release of A (usage 04, code 41), then of B (05, 42), without delays.
device="0104810401058105$(zeros 364)"
display="0141814101428142$(zeros 364)"
file="$DESK_PROGRAM/MacroDefine.bin"
bytes() { od -An -v -tx1 -j "$1" -N "$2" "$file" | tr -d ' \n'; }
# The files are written once the manager has closed, over the empty library of the start-up.
name="$(printf '宏指令_001' | iconv -f UTF-8 -t UTF-16LE | od -An -v -tx1 | tr -d ' \n')"
desk_poll 10 bash -c "[ \"\$(od -An -v -tx1 -N 14 '$file' | tr -d ' \n')\" = $name ]" ||
    desk_fail "the macro's name is wrong: $(bytes 0 14)"
[ "$(stat -c %s "$file")" = 169860 ] || desk_fail "MacroDefine.bin has the wrong size"
[ "$(bytes 513 190)" = "$device" ] || desk_fail "device stream: $(bytes 513 16)..."
[ "$(bytes 703 190)" = "$display" ] || desk_fail "display stream: $(bytes 703 16)..."

desk_click "$DESK_MAIN" 950 620          # 保存
slot0() {
    "$DESK_CLI" "--emulate=$DESK_STATE" show --json |
        awk '/"macroSlots": \[/ { getline; gsub(/[ ",]/, ""); print; exit }'
}
deadline=$((SECONDS + 10))
until [ "$(slot0)" = "0001$device" ]; do
    [ "$SECONDS" -lt "$deadline" ] || desk_fail "slot 0 of the keyboard is $(slot0 | cut -c1-24)..."
    sleep 0.1
done
desk_stop
echo "macro record desk test passed"
