#!/usr/bin/env bash
# A profile made by 新建 holds no settings. Loading it through the chooser is refused with a
# message, so after the dialog is closed and 保存 is pressed (with game mode switched on, so that
# the save sends something) the keyboard keeps every key enabled and a valid lighting effect.
source "$(dirname "$0")/desk_lib.sh" "$@"
desk_start
profile="$DESK_PROGRAM/Configure/Profile_1.bin"

desk_click "$DESK_MAIN" 50 620                 # 配置文件
dialog="$(desk_wait_window '^配置$')"
desk_click "$dialog" 40 600                    # 新建
desk_poll 5 test -f "$profile" || desk_fail "新建 made no Profile_1.bin"

desk_click "$dialog" 60 41                     # select Profile_1
desk_right_click "$dialog" 60 41
menu="$(desk_wait_window '^profile$')"
desk_keys "$menu" Down Down Down Down Return   # 加载
chooser="$(desk_wait_window '^(打开|Open)$')"
desk_type "$chooser" "$profile"
desk_keys "$chooser" Return
desk_wait_gone '^(打开|Open)$'
refusal="$(desk_wait_window '^配置管理$')"    # the profile is refused, with its reason
desk_keys "$refusal" Return
desk_wait_gone '^配置管理$'

desk_click "$dialog" 255 17                    # close
desk_wait_gone '^配置$'
desk_click "$DESK_MAIN" 100 195                # 游戏模式 header
desk_click "$DESK_MAIN" 32 225                 # game mode on
desk_click "$DESK_MAIN" 950 620                # 保存
desk_wait_field gameMode 1

bits="$(desk_field keyEnableBits)"
[ "$bits" = "$(printf 'f%.0s' $(seq 42))" ] || desk_fail "keys were disabled: keyEnableBits $bits"
effect="$(desk_field effect)"
[ "$effect" -ge 1 ] && [ "$effect" -le 6 ] || desk_fail "the lighting effect is $effect"
desk_stop
echo "empty profile desk test passed"
