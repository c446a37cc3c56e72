#!/usr/bin/env bash
# Readable configuration files in the window: the profile dialog's 导出… writes the keyboard's
# configuration (a combination, a macro key, a disabled key, the brightness); an edited copy
# brought back with 导入… reaches the keyboard with 保存; a bad file is refused with its problem
# named and changes nothing. The macro manager's macro list menu exports the selected macro and
# imports a file's macros, kept with 确定.
source "$(dirname "$0")/desk_lib.sh" "$@"
mkdir -p "$DESK_PROGRAM"
cli() { "$DESK_CLI" "--folder=$DESK_PROGRAM" "--emulate=$DESK_STATE" "$@" >/dev/null; }
cat > "$DESK_DIR/fire.json" <<'JSON'
{"format": "tarnholt-macros", "version": 1, "macros": [
  {"name": "Fire", "loops": 2, "events": [{"key": "Q", "down": true}, {"delay_ms": 40}, {"key": "Q", "down": false}]}]}
JSON
"$DESK_CLI" "--folder=$DESK_PROGRAM" macro import "$DESK_DIR/fire.json" >/dev/null
cli set brightness=20
cli assign F1 combo:LCtrl+C
cli assign A macro:Fire
cli assign Caps disable
enable_bits="$(desk_field keyEnableBits)"
desk_start

open_profiles() {
    desk_click "$DESK_MAIN" 50 620   # 配置文件
    DESK_PROFILES="$(desk_wait_window '^配置$')"
}
close_profiles() {
    desk_click "$DESK_PROFILES" 255 17
    desk_wait_gone '^配置$'
}
# Picks item $1 of the list's pop-up menu (6 导出…, 7 导入…) and answers its chooser with path $2.
profile_menu_file() {
    desk_right_click "$DESK_PROFILES" 60 41
    local menu chooser keys=()
    menu="$(desk_wait_window '^profile$')"
    for ((i = 0; i < $1; ++i)); do keys+=(Down); done
    desk_keys "$menu" "${keys[@]}" Return
    chooser="$(desk_wait_window "$3")"
    choose_file "$chooser" "$2"
    desk_wait_gone "$3"
}
choose_file() {
    xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1"
    xdotool type --delay 20 "$2"
    xdotool key Return
}
# Waits for the message box of caption $1 and returns its text through the log; closes it.
dismiss_message() {
    local box
    box="$(desk_wait_window "$1")"
    desk_keys "$box" Return
    desk_wait_gone "$1"
}

open_profiles
profile_menu_file 6 "$DESK_DIR/mine.json" '^导出配置$'
desk_poll 10 test -s "$DESK_DIR/mine.json" || desk_fail "导出… wrote no file"
grep -q '{"key": "F1", "function": "combo:LCtrl+C"}' "$DESK_DIR/mine.json" || desk_fail "export: $(cat "$DESK_DIR/mine.json")"
grep -q '{"key": "A", "function": "macro:Fire"}' "$DESK_DIR/mine.json" || desk_fail "export: no macro key"
grep -q '{"key": "Caps", "enabled": false}' "$DESK_DIR/mine.json" || desk_fail "export: Caps not disabled"
grep -q '"brightness": 20' "$DESK_DIR/mine.json" || desk_fail "export: brightness"

sed -e 's/"brightness": 20/"brightness": 35/' -e 's/combo:LCtrl+C/combo:LCtrl+V/' "$DESK_DIR/mine.json" > "$DESK_DIR/edited.json"
profile_menu_file 7 "$DESK_DIR/edited.json" '^导入配置$'
dismiss_message '^配置管理$'
close_profiles
desk_click "$DESK_MAIN" 950 620       # 保存
desk_wait_field brightness 35
key_table="$(desk_field keyTable)"
[ "${key_table:136:8}" = 00e01900 ] || desk_fail "F1 is ${key_table:136:8}, not LCtrl+V"
[ "$(desk_field keyEnableBits)" = "$enable_bits" ] || desk_fail "the import changed the enable bits"

# A bad file: refused with its problem named, nothing changed (the next save sends game mode only).
printf '%s\n' '{"format": "tarnholt-config", "version": 1, "settings": {"brightness": 5},' \
    '"keys": [{"key": "F1", "function": "foo"}]}' > "$DESK_DIR/bad.json"
open_profiles
profile_menu_file 7 "$DESK_DIR/bad.json" '^导入配置$'
dismiss_message '^配置管理$'
close_profiles
desk_click "$DESK_MAIN" 100 195       # 游戏模式 header
desk_click "$DESK_MAIN" 32 225        # game mode on
desk_click "$DESK_MAIN" 950 620       # 保存
desk_wait_field gameMode 1
[ "$(desk_field brightness)" = 35 ] || desk_fail "the refused file changed the brightness"
[ "$(desk_field keyTable)" = "$key_table" ] || desk_fail "the refused file changed the keys"

# The macro manager: export the selected macro (Fire), import another.
desk_click "$DESK_MAIN" 100 159       # 宏管理器
macros="$(desk_wait_window '^宏管理器$')"
macro_menu_file() {
    desk_right_click "$macros" 60 100
    local menu keys=()
    menu="$(desk_wait_window '^MacroList$')"
    for ((i = 0; i < $1; ++i)); do keys+=(Down); done
    desk_keys "$menu" "${keys[@]}" Return
    choose_file "$(desk_wait_window "$3")" "$2"
    desk_wait_gone "$3"
}
macro_menu_file 1 "$DESK_DIR/fire-out.json" '^导出宏$'
desk_poll 10 test -s "$DESK_DIR/fire-out.json" || desk_fail "the macro manager's 导出… wrote no file"
grep -q '"name": "Fire"' "$DESK_DIR/fire-out.json" && grep -q '{"delay_ms": 40}' "$DESK_DIR/fire-out.json" ||
    desk_fail "macro export: $(cat "$DESK_DIR/fire-out.json")"
sed 's/"Fire"/"Burst"/' "$DESK_DIR/fire.json" > "$DESK_DIR/burst.json"
macro_menu_file 2 "$DESK_DIR/burst.json" '^导入宏$'
has_burst() { "$DESK_CLI" "--folder=$DESK_PROGRAM" macro list | grep -q ' Burst$'; }
# A click that reaches the manager while the chooser's modal loop is still ending is dropped, as
# for a person, who clicks 确定 again when the window stays.
for attempt in 1 2 3; do
    desk_click "$macros" 300 410      # 确定
    desk_poll 5 has_burst && break
done
has_burst || desk_fail "the imported macro is not in the library: $("$DESK_CLI" "--folder=$DESK_PROGRAM" macro list)"
desk_wait_gone '^宏管理器$'
desk_stop
echo "exchange desk test passed"
