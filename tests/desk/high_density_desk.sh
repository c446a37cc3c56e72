#!/usr/bin/env bash
# The window on a screen of twice the density (QT_SCALE_FACTOR=2): it covers 2000 x 1290 pixels,
# its pictures and captions are sharper than the 1x window scaled up, and a person's clicks, at
# twice the coordinates, hit the same places (a section header, a radio, 保存).
#
# Sharpness is the variance of a Laplacian (3 x 3, grey levels 0..65535) over three areas with
# captions drawn at run time and pictures: the footer buttons, the panel's headers and a row of the
# keyboard picture. The 2x screenshot must have at least twice the variance of the 1x picture
# (the window's own --screenshot, the same state) scaled up to the same size.
DESK_SCREEN=2400x1500x24
source "$(dirname "$0")/desk_lib.sh" "$@"
export QT_SCALE_FACTOR=2
desk_start

shot="$DESK_DIR/window-2x.png"
import -window "$DESK_MAIN" "$shot"
size="$(identify -format '%wx%h' "$shot")"
[ "$size" = 2000x1290 ] || desk_fail "the window's screenshot is $size, expected 2000x1290"

mkdir -p "$DESK_DIR/reference" && chmod 700 "$DESK_DIR/reference"
for entry in png png-en resources VER.bin; do
    [ -e "$DESK_PROGRAM/$entry" ] && ln -s "$(readlink "$DESK_PROGRAM/$entry")" "$DESK_DIR/reference/$entry"
done
QT_SCALE_FACTOR=1 QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$DESK_DIR/reference" \
    "$DESK_TOOL" "--emulate=$DESK_DIR/reference.state" "--folder=$DESK_DIR/reference" \
    "--screenshot=$DESK_DIR/window-1x.png" >"$DESK_DIR/reference.log" 2>&1 ||
    desk_fail "no 1x picture: $(cat "$DESK_DIR/reference.log")"
convert "$DESK_DIR/window-1x.png" -resize 200% "$DESK_DIR/window-1x-scaled.png"

laplacian_variance() {  # file, logical area WxH+X+Y (measured at 2x)
    local w h x y
    IFS='x+' read -r w h x y <<<"$2"
    convert "$1" -crop "$((w * 2))x$((h * 2))+$((x * 2))+$((y * 2))" +repage -colorspace Gray \
        -define convolve:scale='!' -bias 50% -morphology Convolve Laplacian:0 \
        -format '%[fx:(standard_deviation*65535)^2]' info:
}
for area in 190x36+795+602 250x25+15+108 560x30+340+240; do
    sharp="$(laplacian_variance "$shot" "$area")"
    scaled="$(laplacian_variance "$DESK_DIR/window-1x-scaled.png" "$area")"
    echo "Laplacian variance over $area: 2x $sharp, 1x scaled up $scaled"
    awk -v a="$sharp" -v b="$scaled" 'BEGIN { exit !(a >= 2 * b) }' ||
        desk_fail "the area $area is not sharper at 2x ($sharp against $scaled)"
done

# Clicks in screen pixels, twice the window's coordinates: the game mode header (19..261 x
# 188..208) opens its section, its 开启 radio (27..37 x 221..230) and 保存 (923..980 x 605..635).
[ "$(desk_field gameMode)" = 0 ] || desk_fail "the factory keyboard should start with game mode off"
desk_click_burst "$DESK_MAIN" 200 396 64 451 1900 1240
desk_wait_field gameMode 1 5
desk_stop
echo "high density desk test passed"
