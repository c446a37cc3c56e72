#!/usr/bin/env bash
# Checks the installed desktop entry and AppStream metainfo: both valid (the metainfo pedantic,
# without remarks), and both in the tool's two languages. English is the default and Chinese the
# zh_CN (desktop entry) or zh-CN (metainfo) variant: the desktop entry's name, generic name,
# comment and keywords, the metainfo's name, summary and every paragraph and list item of each
# description, each once untranslated, without Chinese, and once in Chinese.
# Usage: desktop_files.sh DESKTOP_FILE METAINFO_FILE
set -euo pipefail
desktop="$1"
metainfo="$2"
fail() { echo "desktop files: $*" >&2; exit 1; }
export LC_ALL=C.UTF-8
has_chinese() { grep -qP '\p{Han}' <<<"$1"; }

report="$(desktop-file-validate "$desktop" 2>&1)" || fail "the desktop entry is not valid: $report"
[ -z "$report" ] || fail "the desktop entry has remarks: $report"
for key in Name GenericName Comment Keywords; do
  english="$(grep -E "^$key=" "$desktop" || true)"
  chinese="$(grep -E "^$key\[zh_CN\]=" "$desktop" || true)"
  [ "$(grep -c . <<<"$english")" = 1 ] && [ -n "$english" ] || fail "the desktop entry needs one $key="
  [ "$(grep -c . <<<"$chinese")" = 1 ] && [ -n "$chinese" ] || fail "the desktop entry needs one $key[zh_CN]="
  ! has_chinese "$english" || fail "the default $key is not English: $english"
  has_chinese "$chinese" || fail "$key[zh_CN] is not Chinese: $chinese"
done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
appstreamcli validate --pedantic --no-net "$metainfo" >"$work/appstream.log" 2>&1 ||
  { cat "$work/appstream.log"; fail "the AppStream metainfo is not valid"; }
if grep -qE '^[EWIP]: ' "$work/appstream.log"; then cat "$work/appstream.log"; fail "the AppStream metainfo has remarks"; fi
for element in name summary; do
  english="$(grep -E "^\s*<$element>" "$metainfo" || true)"
  chinese="$(grep -F "<$element xml:lang=\"zh-CN\">" "$metainfo" || true)"
  [ "$(grep -c . <<<"$english")" = 1 ] && [ -n "$english" ] || fail "the metainfo needs one untranslated <$element>"
  [ "$(grep -c . <<<"$chinese")" = 1 ] && [ -n "$chinese" ] || fail "the metainfo needs one <$element xml:lang=\"zh-CN\">"
  ! has_chinese "$english" || fail "the untranslated <$element> is not English: $english"
  has_chinese "$chinese" || fail "the zh-CN <$element> is not Chinese: $chinese"
done
# Each description's paragraphs and list items: one Chinese element for each English one.
for element in p li; do
  english="$(grep -cE "<$element>" "$metainfo" || true)"
  chinese="$(grep -cF "<$element xml:lang=\"zh-CN\">" "$metainfo" || true)"
  [ "$english" -gt 0 ] || fail "the metainfo describes nothing in <$element>"
  [ "$english" = "$chinese" ] || fail "$english English <$element> in the metainfo, $chinese Chinese"
  while IFS= read -r line; do
    has_chinese "$line" || fail "a zh-CN <$element> is not Chinese: $line"
  done < <(grep -F "<$element xml:lang=\"zh-CN\">" "$metainfo")
done
# Untranslated text holds no Chinese (the translated elements are each on one line).
untranslated="$(grep -vF 'xml:lang="zh-CN"' "$metainfo" | grep -P '\p{Han}' || true)"
[ -z "$untranslated" ] || fail "Chinese outside the zh-CN elements: $untranslated"
echo "desktop files: ok"
