#!/usr/bin/env bash
# The window without a mouse: Tab to the lighting section, Enter opens it, Tab to the brightness
# slider, the left arrow lowers it five steps, Tab to 保存, Enter saves: the keyboard holds it.
source "$(dirname "$0")/desk_lib.sh" "$@"
desk_start
[ "$(desk_field brightness)" = 50 ] || desk_fail "the factory keyboard should start at brightness 50"
# The solid effect has no speed slider: after 灯光 come the effect bar and the brightness slider.
[ "$(desk_field effect)" = 1 ] || desk_fail "the factory keyboard should start with the solid effect"

# 帮助, 最小化, 关闭, 灯光; Enter opens it; 效果, 亮度.
desk_keys "$DESK_MAIN" Tab Tab Tab Tab Return Tab Tab Left Left Left Left Left
# 宏管理器, 游戏模式, 按键响应时间, USB报告率, 配置文件, 恢复, 取消, 保存; Enter.
desk_keys "$DESK_MAIN" Tab Tab Tab Tab Tab Tab Tab Tab Return
desk_wait_field brightness 45 5
desk_stop
echo "keyboard only desk test passed"
