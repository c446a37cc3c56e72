#!/usr/bin/env bash
# The brightness slider under a real X server: a press on its thumb keeps the value, and a value
# moved and then cancelled never reaches the keyboard, even through the paints that follow, and a
# value moved and saved at once is the one saved.
source "$(dirname "$0")/desk_lib.sh" "$@"
desk_start
[ "$(desk_field brightness)" = 50 ] || desk_fail "the factory keyboard should start at brightness 50"

desk_click "$DESK_MAIN" 100 120   # 灯光 header: opens the section
desk_click "$DESK_MAIN" 240 237   # on the thumb, drawn at the slider's right end
desk_click "$DESK_MAIN" 70 300    # a paint-only click beside the slider
desk_click "$DESK_MAIN" 889 620   # 取消 (nothing to cancel yet)
desk_click "$DESK_MAIN" 950 620   # 保存
sleep 0.5
[ "$(desk_field brightness)" = 50 ] || desk_fail "a press on the thumb moved the brightness"

desk_click "$DESK_MAIN" 137 237   # the middle of the track: 25
desk_click "$DESK_MAIN" 889 620   # 取消
desk_click "$DESK_MAIN" 70 300    # paints again
desk_click "$DESK_MAIN" 950 620   # 保存
sleep 0.5
[ "$(desk_field brightness)" = 50 ] || desk_fail "a cancelled brightness reached the keyboard"

# And a saved one does, even when the save's click is queued behind the track's before any paint.
desk_click_burst "$DESK_MAIN" 137 237 950 620
desk_wait_field brightness 25 5
desk_stop
echo "brightness slider desk test passed"
