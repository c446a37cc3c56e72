#!/usr/bin/env bash
# Desk tests drive the real window as a person would: a real X server (Xvfb), real clicks and key
# strokes (xdotool), the built-in keyboard emulator as the keyboard, and the result read back from
# the emulator's memory and the data files. A test sources this file with its CTest arguments:
#
#   source "$(dirname "$0")/desk_lib.sh" "$@"     # $1: the window's executable, $2: tarnholt-cli
#   desk_start [ARG...]               # X server, a fresh program folder, the window (with ARGs),
#                                     # waits for it and its start-up read-out (DESK_QUICK=1: only
#                                     # for the window, as a quick hand would)
#   desk_click "$DESK_MAIN" 950 620   # left click at a point of a window (its own coordinates)
#   win=$(desk_wait_window 'NAME')    # a visible window whose name matches, polled
#   desk_keys "$win" a b Return       # real key strokes (X keysym names) into that window
#   desk_stop                         # the window ends; its emulator memory stays in $DESK_STATE
#   [ "$(desk_field gameMode)" = 1 ]  # a field of `tarnholt-cli show --json` on that memory
#
# $DESK_SCREEN (set before sourcing) sizes the X screen, 1280x1024x24 by default.
# $DESK_LANG (set before sourcing) is the window's --lang: zh_CN by default, so the tests read the
# Chinese interface whatever the machine's locale; set empty, the locale chooses.
# $DESK_TRAY=1 (set before desk_start) gives the screen a notification area ($DESK_TRAY_HOST) whose
# first icon, the window's, sits at (12, 12) of the screen.
# $DESK_DIR is the test's own folder (program folder $DESK_DIR/program with the build's skin,
# data files written there). Nothing waits by fixed sleeps alone: every wait polls with a bound.
# A failure saves a screenshot of the whole screen beside the test's output and ends the test.
set -euo pipefail

DESK_TOOL="$(readlink -f "$1")"
DESK_CLI="$(readlink -f "$2")"
DESK_DIR="$(mktemp -d)"
DESK_PROGRAM="$DESK_DIR/program"
DESK_STATE="$DESK_DIR/keyboard.state"
DESK_MAIN=""
DESK_PID=""
DESK_XVFB_PID=""
DESK_TRAY_PID=""
DESK_NAME="$(basename "$0" .sh)"
DESK_LANG="${DESK_LANG-zh_CN}"
# With the language fixed by --lang the locale only sets the character handling: one every system
# has, so X11 carries the windows' Chinese names to xdotool whatever locale the machine has (a
# locale the C library lacks would garble them).
[ -z "$DESK_LANG" ] || export LC_ALL=C.UTF-8
DESK_SHOTS="${DESK_SHOTS:-$PWD}"
# A runtime folder of the test's own, for the window and tarnholt-cli alike: the single-instance
# lock of another test's or a person's window never meets ours.
mkdir -p "$DESK_DIR/runtime"
chmod 700 "$DESK_DIR/runtime"
export XDG_RUNTIME_DIR="$DESK_DIR/runtime"

# Every step runs whatever the one before it returned: a window killed here ends with a failure
# status, and under set -e that status would otherwise end the cleanup and leave the X server.
desk_cleanup() {
    { [ -n "$DESK_PID" ] && kill "$DESK_PID" 2>/dev/null && wait "$DESK_PID" 2>/dev/null; } || true
    { [ -n "$DESK_TRAY_PID" ] && kill "$DESK_TRAY_PID" 2>/dev/null && wait "$DESK_TRAY_PID" 2>/dev/null; } || true
    { [ -n "$DESK_XVFB_PID" ] && kill "$DESK_XVFB_PID" 2>/dev/null && wait "$DESK_XVFB_PID" 2>/dev/null; } || true
    rm -rf "$DESK_DIR"
}
trap desk_cleanup EXIT

desk_fail() {
    echo "FAIL: $*" >&2
    if [ -n "${DISPLAY:-}" ]; then
        import -window root "$DESK_SHOTS/$DESK_NAME-failure.png" 2>/dev/null &&
            echo "screen saved to $DESK_SHOTS/$DESK_NAME-failure.png" >&2
    fi
    [ -f "$DESK_DIR/window.log" ] && sed 's/^/window: /' "$DESK_DIR/window.log" >&2
    exit 1
}

# Polls a command until it succeeds, at most $1 seconds.
desk_poll() {
    local seconds="$1"
    shift
    local deadline=$((SECONDS + seconds))
    until "$@" >/dev/null 2>&1; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}

desk_start_x() {
    # Xvfb picks a free display itself: several desk tests, or a developer's server, may run at once.
    # The file goes first: the redirection below truncates it only once the background job runs,
    # and the poll must not read the number of a server from an earlier attempt.
    rm -f "$DESK_DIR/display"
    Xvfb -displayfd 3 -screen 0 "${DESK_SCREEN:-1280x1024x24}" -nolisten tcp 3>"$DESK_DIR/display" >"$DESK_DIR/xvfb.log" 2>&1 &
    DESK_XVFB_PID=$!
    desk_poll 10 grep -q '[0-9]' "$DESK_DIR/display" || desk_fail "no X server could be started"
    export DISPLAY=":$(tr -dc 0-9 <"$DESK_DIR/display")"
    desk_poll 10 xdotool getdisplaygeometry || desk_fail "the X server on $DISPLAY does not answer"
}

# Prints the id of a visible window whose name matches the regular expression $1 (waits up to $2 s).
desk_wait_window() {
    local pattern="$1" seconds="${2:-20}" deadline id
    deadline=$((SECONDS + seconds))
    while :; do
        id="$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | tail -n 1 || true)"
        [ -n "$id" ] && { echo "$id"; return 0; }
        [ "$SECONDS" -lt "$deadline" ] || desk_fail "no window named '$pattern' appeared"
        [ -z "$DESK_PID" ] || kill -0 "$DESK_PID" 2>/dev/null || desk_fail "the window's process ended"
        sleep 0.05
    done
}

# Waits until no visible window matches $1 (up to $2 s).
desk_wait_gone() {
    local pattern="$1" seconds="${2:-10}"
    desk_poll "$seconds" bash -c "! xdotool search --onlyvisible --name '$pattern'" ||
        desk_fail "the window named '$pattern' is still open"
}

# Left click at ($2, $3) of window $1: press and release, as the windows act on the release.
desk_click() {
    xdotool mousemove --window "$1" "$2" "$3" mousedown 1 mouseup 1
}

# Left clicks at several points of window $1 in one burst ($2 $3, then $4 $5, ...), so the window
# may find them all queued at once, as on a busy machine.
desk_click_burst() {
    local window="$1" args=()
    shift
    while [ "$#" -ge 2 ]; do
        args+=(mousemove --window "$window" "$1" "$2" mousedown 1 mouseup 1)
        shift 2
    done
    xdotool "${args[@]}"
}

desk_right_click() {
    xdotool mousemove --window "$1" "$2" "$3" click 3
}

desk_double_click() {
    xdotool mousemove --window "$1" "$2" "$3" click --repeat 2 --delay 80 1
}

# Real key strokes (XTEST) into window $1 after giving it the input focus.
desk_keys() {
    local window="$1"
    shift
    xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
    xdotool key --delay 60 "$@"
}

# Types the text $2 into window $1 (a path into a chooser's name field, say) after focusing it.
desk_type() {
    xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1"
    xdotool type --delay 30 "$2"
}

# Before desk_start: a macro library of records a, b, c (A, B and C pressed and released) with
# F1, F2, F3 bound to them on the keyboard and in "keymap.bin", as the command line binds them.
desk_bound_macros() {
    mkdir -p "$DESK_PROGRAM"
    python3 - "$DESK_PROGRAM/MacroDefine.bin" <<'PY'
import sys
library = bytearray(169860)
for i, (name, usage, code) in enumerate([("a", 0x04, 0x41), ("b", 0x05, 0x42), ("c", 0x06, 0x43)]):
    record = 894 * i
    encoded = name.encode("utf-16-le")
    library[record:record + len(encoded)] = encoded
    library[record + 510] = 1
    library[record + 513:record + 517] = bytes([0x01, usage, 0x81, usage])
    library[record + 703:record + 707] = bytes([0x01, code, 0x81, code])
open(sys.argv[1], "wb").write(library)
PY
    local n
    for n in 1 2 3; do
        "$DESK_CLI" "--emulate=$DESK_STATE" "--folder=$DESK_PROGRAM" assign "F$n" "macro:$((n - 1))" >/dev/null ||
            desk_fail "tarnholt-cli could not bind F$n"
    done
}

# The keyboard's key table (hex) and its macro slot N (hex), from the emulator's memory.
desk_key_table() {
    "$DESK_CLI" "--emulate=$DESK_STATE" show --json | sed -n 's/^  "keyTable": "\([0-9a-f]*\)",\{0,1\}$/\1/p'
}
desk_macro_slot() {
    local json
    json="$("$DESK_CLI" "--emulate=$DESK_STATE" show --json)"
    awk -v n="$1" '/"macroSlots": \[/ { for (i = 0; i <= n; i++) getline; gsub(/[ ",]/, ""); print; exit }' <<<"$json"
}

desk_start() {
    mkdir -p "$DESK_PROGRAM"
    local built
    built="$(dirname "$DESK_TOOL")"
    # The skin (both languages) and "VER.bin" come from the build; the data files start empty in a folder of our own.
    for entry in png png-en resources VER.bin; do
        [ -e "$built/$entry" ] && ln -sfn "$built/$entry" "$DESK_PROGRAM/$entry"
    done
    # A server that goes away before the window connects (seen when other X servers come and go
    # on the machine) gets one more try with a fresh server.
    local attempt
    # "keymap.bin" as it was before the window started: a test may have made it already.
    DESK_STATE_STAMP="$(stat -c %y "$DESK_PROGRAM/keymap.bin" 2>/dev/null || echo none)"
    for attempt in 1 2 3; do
        desk_start_x
        if [ "${DESK_TRAY:-0}" = 1 ]; then
            "$DESK_TRAY_HOST" >"$DESK_DIR/tray.log" 2>&1 &
            DESK_TRAY_PID=$!
            desk_poll 10 grep -qx ready "$DESK_DIR/tray.log" || desk_fail "the notification area did not start"
        fi
        QT_QPA_PLATFORM=xcb \
            "$DESK_TOOL" "--emulate=$DESK_STATE" "--folder=$DESK_PROGRAM" ${DESK_LANG:+"--lang=$DESK_LANG"} "$@" \
            >"$DESK_DIR/window.log" 2>&1 &
        DESK_PID=$!
        desk_poll 30 bash -c "xdotool search --onlyvisible --name '^Tarnholt\$' || ! kill -0 $DESK_PID" || true
        if kill -0 "$DESK_PID" 2>/dev/null || ! grep -q "could not connect to display" "$DESK_DIR/window.log"; then
            break
        fi
        echo "desk: the window could not reach $DISPLAY (attempt $attempt); starting another server" >&2
        wait "$DESK_PID" 2>/dev/null || true
        DESK_PID=""
        desk_stop_all
    done
    DESK_MAIN="$(desk_wait_window '^Tarnholt$' 30)"
    [ "${DESK_QUICK:-0}" = 1 ] || desk_wait_readout
}

# Whether the start-up read-out reached the window (it saved "keymap.bin" with the keyboard's values).
# The window writes "keymap.bin" first when the read-out arrived (until then it takes no clicks on
# the settings), so the file must have been written since the start and hold the enable bits.
desk_readout_arrived() {
    local stamp
    stamp="$(stat -c %y "$DESK_PROGRAM/keymap.bin" 2>/dev/null)" || return 1
    [ "$stamp" != "${DESK_STATE_STAMP:-none}" ] &&
        od -An -tx1 -j $((0x1D20)) -N 1 "$DESK_PROGRAM/keymap.bin" 2>/dev/null | grep -qv 00
}

desk_wait_readout() {
    # The window has the start-up read-out once it wrote "keymap.bin" with the keyboard's enable
    # bits (the first of them set, as on every keyboard these tests start from).
    desk_poll 20 desk_readout_arrived || desk_fail "the start-up read-out never reached the window"
}

# Ends the window. The emulator keeps its memory in $DESK_STATE after every write.
desk_stop() {
    if [ -n "$DESK_PID" ]; then
        kill "$DESK_PID" 2>/dev/null || true
        wait "$DESK_PID" 2>/dev/null || true
        DESK_PID=""
    fi
}

# Ends the window, the notification area and the X server, so the next desk_start begins on a
# fresh screen.
desk_stop_all() {
    desk_stop
    if [ -n "$DESK_TRAY_PID" ]; then
        kill "$DESK_TRAY_PID" 2>/dev/null || true
        wait "$DESK_TRAY_PID" 2>/dev/null || true
        DESK_TRAY_PID=""
    fi
    if [ -n "$DESK_XVFB_PID" ]; then
        kill "$DESK_XVFB_PID" 2>/dev/null || true
        wait "$DESK_XVFB_PID" 2>/dev/null || true
        DESK_XVFB_PID=""
    fi
}

# A field of `tarnholt-cli show --json` read from the emulator's memory (numbers and strings).
desk_field() {
    "$DESK_CLI" "--emulate=$DESK_STATE" show --json |
        sed -n "s/^  \"$1\": \"\{0,1\}\([^\",]*\)\"\{0,1\},\{0,1\}\$/\1/p"
}

# Waits until desk_field $1 equals $2 (up to $3 s): a save runs while the window stays open.
desk_wait_field() {
    local name="$1" want="$2" seconds="${3:-10}" deadline got
    deadline=$((SECONDS + seconds))
    while :; do
        got="$(desk_field "$name" 2>/dev/null || true)"
        [ "$got" = "$want" ] && return 0
        [ "$SECONDS" -lt "$deadline" ] || desk_fail "$name is '$got', expected '$want'"
        sleep 0.1
    done
}
