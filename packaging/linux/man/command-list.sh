#!/usr/bin/env bash
# Writes tarnholt-cli's manual page with its command list read from the built tool's --help, so
# every command the tool has is in the page, in the tool's own words.
# Usage: command-list.sh CLI TEMPLATE OUTPUT   (the template's line "@COMMANDS@" is replaced)
set -euo pipefail
cli="$1" template="$2" output="$3"
help="$("$cli" --help)"
# Between "commands:" and "exit status:", a line "  USAGE  HELP" starts a command (two spaces or
# more end the usage; a long usage has its help on the lines below), deeper lines continue it.
commands="$(awk '
  function flush() { if (usage != "") printf ".TP\n.B \"%s\"\n%s\n", usage, text; usage = ""; text = "" }
  function escape(s) { gsub(/\\/, "\\e", s); sub(/^[.\047]/, "\\\\\\&&", s); return s }
  /^commands:/ { inside = 1; next }
  /^exit status/ { inside = 0 }
  !inside { next }
  /^  [a-z]/ {
    flush()
    line = substr($0, 3)
    at = index(line, "  ")
    if (at > 0) { usage = substr(line, 1, at - 1); text = line; sub(/^[^ ]+( [^ ]+)*  +/, "", text) }
    else { usage = line; text = "" }
    usage = escape(usage); text = escape(text)
    next
  }
  /^    / { part = $0; sub(/^ +/, "", part); text = (text == "" ? "" : text " ") escape(part); next }
  END { flush() }
' <<<"$help")"
[ -n "$commands" ] || { echo "command-list.sh: no commands in $cli --help" >&2; exit 1; }
awk -v commands="$commands" '$0 == "@COMMANDS@" { print commands; next } { print }' "$template" >"$output"
