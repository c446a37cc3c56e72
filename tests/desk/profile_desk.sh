#!/usr/bin/env bash
# The profile dialog under a real X server: 新建 makes Configure/Profile_1.bin (7480 zero bytes);
# the list's 保存, with the export chooser cancelled, writes the whole configuration into it. Game
# mode is then switched on and saved from the main window; 加载 of Profile_1 brings game mode off
# back into the main window, which the next 保存 sends to the keyboard.
source "$(dirname "$0")/desk_lib.sh" "$@"
desk_start
profile="$DESK_PROGRAM/Configure/Profile_1.bin"
size_of() { stat -c %s "$1" 2>/dev/null || echo 0; }

open_profiles() {
    desk_click "$DESK_MAIN" 50 620   # 配置文件
    DESK_PROFILES="$(desk_wait_window '^配置$')"
}
close_profiles() {
    desk_click "$DESK_PROFILES" 255 17   # the close button
    desk_wait_gone '^配置$'
}
# Selects the first profile and picks the pop-up menu's item $1 (1 新建, 2 复制, 3 保存, 4 加载).
menu_command() {
    desk_click "$DESK_PROFILES" 60 41
    desk_right_click "$DESK_PROFILES" 60 41
    local menu keys=()
    menu="$(desk_wait_window '^profile$')"
    for ((i = 0; i < $1; ++i)); do keys+=(Down); done
    desk_keys "$menu" "${keys[@]}" Return
}

[ "$(desk_field gameMode)" = 0 ] || desk_fail "the factory keyboard should start with game mode off"
open_profiles
desk_click "$DESK_PROFILES" 40 600   # 新建
desk_poll 5 test -f "$profile" || desk_fail "新建 made no Profile_1.bin"
[ "$(size_of "$profile")" = 7480 ] || desk_fail "a new profile has $(size_of "$profile") bytes, not 7480"
[ -z "$(tr -d '\0' <"$profile")" ] || desk_fail "a new profile is not all zero bytes"

menu_command 3                        # 保存
chooser="$(desk_wait_window '^(另存为|Save As)$')"
desk_keys "$chooser" Escape           # no export copy; the profile is saved all the same
profile_is_whole() { [ "$(size_of "$profile")" = 204340 ]; }
desk_poll 5 profile_is_whole || desk_fail "保存 left Profile_1.bin with $(size_of "$profile") bytes"
[ -n "$(head -c 7480 "$profile" | tr -d '\0')" ] || desk_fail "the saved settings image is empty"
close_profiles

desk_click "$DESK_MAIN" 100 195       # 游戏模式 header
desk_click "$DESK_MAIN" 32 225        # game mode on
desk_click "$DESK_MAIN" 950 620       # 保存
desk_wait_field gameMode 1

open_profiles
menu_command 4                        # 加载
chooser="$(desk_wait_window '^(打开|Open)$')"
desk_type "$chooser" "$profile"      # the chooser starts in the home folder
desk_keys "$chooser" Return
desk_wait_gone '^(打开|Open)$'
close_profiles                        # the main window takes the loaded settings
desk_click "$DESK_MAIN" 950 620       # 保存
desk_wait_field gameMode 0
desk_stop
echo "profile desk test passed"
