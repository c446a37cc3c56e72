#!/usr/bin/env bash
# F1, F2, F3 play macros a, b, c. In the macro manager "a" is renamed to "z" by double-click and
# typing, and 确定 is clicked with the editor still open. The name is kept, and after the main
# window's 保存 the keyboard still plays a, b, c on F1, F2, F3: nothing was rebound.
source "$(dirname "$0")/desk_lib.sh" "$@"
desk_bound_macros
table="$(desk_key_table)"
slots="$(desk_macro_slot 0) $(desk_macro_slot 1) $(desk_macro_slot 2)"
for m in 00 01 02; do
    [ "$(grep -o "0401${m}00" <<<"$table" | wc -l)" = 1 ] || desk_fail "setup: macro $m is not bound once: $table"
done
[ "$(desk_macro_slot 0 | cut -c1-12)" = 000101048104 ] || desk_fail "setup: slot 0 is $(desk_macro_slot 0 | cut -c1-12)"
desk_start

desk_click "$DESK_MAIN" 100 159          # 宏管理器
macros="$(desk_wait_window '^宏管理器$')"
desk_double_click "$macros" 40 88        # the first name, "a"
desk_keys "$macros" z                    # replaces the selected text; no Enter
desk_click "$macros" 300 410             # 确定
desk_wait_gone '^宏管理器$'

file="$DESK_PROGRAM/MacroDefine.bin"
name="$(printf 'z' | iconv -f UTF-8 -t UTF-16LE | od -An -v -tx1 | tr -d ' \n')0000"
desk_poll 10 bash -c "[ \"\$(od -An -v -tx1 -N 4 '$file' | tr -d ' \n')\" = $name ]" ||
    desk_fail "record 0 is not named z: $(od -An -v -tx1 -N 8 "$file")"

desk_click "$DESK_MAIN" 950 620          # 保存
sleep 0.5
[ "$(desk_key_table)" = "$table" ] || desk_fail "the key table changed"
[ "$(desk_macro_slot 0) $(desk_macro_slot 1) $(desk_macro_slot 2)" = "$slots" ] ||
    desk_fail "the slots changed: $(desk_macro_slot 0 | cut -c1-12) $(desk_macro_slot 1 | cut -c1-12)"
desk_stop
echo "macro rename ok desk test passed"
