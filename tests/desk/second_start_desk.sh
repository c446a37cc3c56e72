#!/usr/bin/env bash
# The program as the desktop starts it: a start whose skin lacks the window's pictures says so in a
# message box and ends, never leaving an invisible window; the running window carries the window
# class its desktop entry names; a second start brings the running window above the others and
# ends quietly; while the window runs, tarnholt-cli leaves writing to it.
source "$(dirname "$0")/desk_lib.sh" "$@"
desktop_entry="$(dirname "$0")/../../packaging/linux/org.example.tarnholt.desktop"

# A folder without a skin: the message box, then the end with status 2 once it is answered.
mkdir -p "$DESK_DIR/empty"
# As desk_start does: a server that goes away before the program connects gets another try.
for attempt in 1 2 3; do
    desk_start_x
    QT_QPA_PLATFORM=xcb "$DESK_TOOL" --emulate "--folder=$DESK_DIR/empty" --lang=zh_CN >"$DESK_DIR/empty.log" 2>&1 &
    empty_pid=$!
    desk_poll 30 bash -c "xdotool search --onlyvisible --pid $empty_pid || ! kill -0 $empty_pid" || true
    if kill -0 "$empty_pid" 2>/dev/null || ! grep -q "could not connect to display" "$DESK_DIR/empty.log"; then
        break
    fi
    echo "desk: the program could not reach $DISPLAY (attempt $attempt); starting another server" >&2
    wait "$empty_pid" 2>/dev/null || true
    kill "$DESK_XVFB_PID" 2>/dev/null || true
    wait "$DESK_XVFB_PID" 2>/dev/null || true
    DESK_XVFB_PID=""
done
# Found by its process: under a locale the C library lacks, X11's legacy name of a window does not
# carry a Chinese title for xdotool to match.
desk_poll 20 xdotool search --onlyvisible --pid "$empty_pid" || desk_fail "no message box appeared"
box="$(xdotool search --onlyvisible --pid "$empty_pid" | tail -n 1)"
[ "$(xdotool getwindowname "$box")" = 无法启动 ] || desk_fail "the message box is named '$(xdotool getwindowname "$box")'"
read -r width height < <(xdotool getwindowgeometry --shell "$box" | sed -n 's/^\(WIDTH\|HEIGHT\)=//p' | xargs)
[ "$width" -gt 100 ] && [ "$height" -gt 50 ] || desk_fail "the message box is ${width}x$height"
desk_keys "$box" Return
rc=0
wait "$empty_pid" || rc=$?
[ "$rc" = 2 ] || desk_fail "the start without a skin ended with $rc"
grep -q "main.png" "$DESK_DIR/empty.log" || desk_fail "it did not name the missing picture: $(cat "$DESK_DIR/empty.log")"
kill "$DESK_XVFB_PID" 2>/dev/null; wait "$DESK_XVFB_PID" 2>/dev/null || true
DESK_XVFB_PID=""

desk_start
class="$(sed -n 's/^StartupWMClass=//p' "$desktop_entry")"
[ -n "$class" ] || desk_fail "the desktop entry names no window class"
xdotool search --class "^$class\$" | grep -qx "$DESK_MAIN" || desk_fail "the window's class is not '$class'"

# Another program's window over ours.
display -title Other -geometry 400x300+0+0 "$DESK_PROGRAM/png/Config.png" &
other_pid=$!
trap 'kill "$other_pid" 2>/dev/null || true; desk_cleanup' EXIT
other="$(desk_wait_window '^Other$')"
xdotool windowraise "$other"
# The name of the upper of the two windows, in the X server's stacking order (top first).
top() { xwininfo -root -children | sed -n 's/^ *0x[0-9a-f]* "\(Other\|Tarnholt\)": ("[^"]*".*/\1/p' | head -n 1; }
other_on_top() { [ "$(top)" = Other ]; }
desk_poll 5 other_on_top || desk_fail "the other window did not come above ours: $(top) is on top"

rc=0
timeout 10 "$DESK_TOOL" "--emulate=$DESK_STATE" "--folder=$DESK_PROGRAM" --lang=zh_CN >"$DESK_DIR/second.log" 2>&1 || rc=$?
[ "$rc" = 0 ] || desk_fail "the second start ended with $rc: $(cat "$DESK_DIR/second.log")"
grep -q "Tarnholt 已在运行" "$DESK_DIR/second.log" && desk_fail "the second start did not reach the window"
[ "$(top)" = Tarnholt ] || desk_fail "the running window did not come to the front: $(top) is on top"
[ "$(xdotool search --onlyvisible --name '^Tarnholt$' | wc -l)" = 1 ] || desk_fail "the second start left a window"

# The window drives the keyboard; the command-line tool's writing commands leave it alone.
rc=0
"$DESK_CLI" "--emulate=$DESK_STATE" set brightness=20 >/dev/null 2>"$DESK_DIR/cli.log" || rc=$?
[ "$rc" = 4 ] || desk_fail "tarnholt-cli set while the window runs ended with $rc"
[ "$(desk_field brightness)" = 50 ] || desk_fail "the refused set changed the keyboard"
kill "$other_pid" 2>/dev/null || true
wait "$other_pid" 2>/dev/null || true
desk_stop
echo "second start desk test passed"
