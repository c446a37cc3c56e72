#!/usr/bin/env bash
# F1, F2, F3 play macros a, b, c. In the macro manager "a" is deleted (the question is answered
# with Enter) and 确定 is clicked; the main window's 取消 drops what had not reached the keyboard;
# the manager is opened again, 新建, 确定; then 保存. The keyboard still plays b and c on F2 and F3
# and a on F1 (取消 kept the keyboard as it was), and the new macro took a record of its own.
source "$(dirname "$0")/desk_lib.sh" "$@"
desk_bound_macros
table="$(desk_key_table)"
slots="$(desk_macro_slot 0) $(desk_macro_slot 1) $(desk_macro_slot 2)"
desk_start

desk_click "$DESK_MAIN" 100 159          # 宏管理器
macros="$(desk_wait_window '^宏管理器$')"
desk_click "$macros" 100 380             # 删除: "a", selected at opening
question="$(desk_wait_window '^宏管理$')"
desk_keys "$question" Return
desk_wait_gone '^宏管理$'
desk_click "$macros" 300 410             # 确定
desk_wait_gone '^宏管理器$'
file="$DESK_PROGRAM/MacroDefine.bin"
desk_poll 10 bash -c "[ \"\$(od -An -v -tx1 -N 2 '$file' | tr -d ' \n')\" = 0000 ]" ||
    desk_fail "record 0 was not freed"

desk_click "$DESK_MAIN" 889 620          # 取消
desk_click "$DESK_MAIN" 100 159          # 宏管理器
macros="$(desk_wait_window '^宏管理器$')"
desk_click "$macros" 40 380              # 新建
desk_click "$macros" 300 410             # 确定
desk_wait_gone '^宏管理器$'
desk_click "$DESK_MAIN" 950 620          # 保存

# The new macro (loop count 1, no events) reaches slot 3: records 0..2 stay where keys find them.
deadline=$((SECONDS + 10))
until [ "$(desk_macro_slot 3 | cut -c1-8)" = 00010000 ]; do
    [ "$SECONDS" -lt "$deadline" ] || desk_fail "slot 3 is $(desk_macro_slot 3 | cut -c1-12)"
    sleep 0.1
done
[ "$(desk_key_table)" = "$table" ] || desk_fail "the key table changed"
[ "$(desk_macro_slot 0) $(desk_macro_slot 1) $(desk_macro_slot 2)" = "$slots" ] ||
    desk_fail "slots 0-2 changed: $(desk_macro_slot 1 | cut -c1-12) $(desk_macro_slot 2 | cut -c1-12)"
name="$(printf '宏指令_001' | iconv -f UTF-8 -t UTF-16LE | od -An -v -tx1 | tr -d ' \n')"
[ "$(od -An -v -tx1 -j $((3 * 894)) -N 14 "$file" | tr -d ' \n')" = "$name" ] ||
    desk_fail "the new macro is not record 3"
desk_stop
echo "macro cancel ok save desk test passed"
