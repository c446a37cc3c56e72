#!/usr/bin/env bash
# The main window under a real X server: open the game mode section, switch game mode on, 保存;
# the emulated keyboard holds game mode on. Then off again, 取消: nothing reaches the keyboard.
source "$(dirname "$0")/desk_lib.sh" "$@"
desk_start
[ "$(desk_field gameMode)" = 0 ] || desk_fail "the factory keyboard should start with game mode off"

desk_click "$DESK_MAIN" 100 195   # 游戏模式 header: opens the section
desk_click "$DESK_MAIN" 32 225    # game mode on
desk_click "$DESK_MAIN" 950 620   # 保存
desk_wait_field gameMode 1

desk_click "$DESK_MAIN" 83 225    # game mode off
desk_click "$DESK_MAIN" 889 620   # 取消
desk_click "$DESK_MAIN" 950 620   # 保存: nothing changed, nothing written
sleep 0.5
[ "$(desk_field gameMode)" = 1 ] || desk_fail "a cancelled game mode change reached the keyboard"
desk_stop
echo "game mode desk test passed"
