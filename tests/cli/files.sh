#!/usr/bin/env bash
# resave writes the layout file the program itself would write; convert gives the 1-bit BMP form.
set -u
cli=$1
data=$(dirname "$0")/data
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$cli" resave "$data/two.pla" "$tmp/two.pla" || fail "resave exited with $?"
cmp -s "$data/two.pla" "$tmp/two.pla" || fail "resave changed the bytes"
[ "$("$cli" info "$tmp/two.pla")" = "$("$cli" info "$data/two.pla")" ] || fail "resave changed the layout"

# A failed save leaves the target as it was.
cp "$data/two.pla" "$tmp/keep.pla"
"$cli" resave "$tmp/none.pla" "$tmp/keep.pla" 2> "$tmp/err" && fail "resave of a missing file succeeded"
cmp -s "$data/two.pla" "$tmp/keep.pla" || fail "failed resave touched the target"
mkdir "$tmp/dir.pla"
"$cli" resave "$data/two.pla" "$tmp/dir.pla" 2> "$tmp/err"
[ $? -eq 1 ] || fail "resave onto a folder did not exit 1"
[ "$(cat "$tmp/err")" = "Cannot create file $tmp/dir.pla: dort ist ein Ordner" ] || fail "stderr $(cat "$tmp/err")"

# White stays white, every other colour turns black.
"$cli" convert "$data/colours.bmp" "$tmp/mono.bmp" || fail "convert exited with $?"
cmp -s "$data/colours-mono.bmp" "$tmp/mono.bmp" || fail "convert wrote other bytes"
"$cli" convert "$tmp/none.bmp" "$tmp/x.bmp" 2> "$tmp/err"
[ $? -eq 1 ] || fail "convert of a missing file did not exit 1"
[ "$(cat "$tmp/err")" = "Cannot open file $tmp/none.bmp" ] || fail "stderr $(cat "$tmp/err")"
echo "files: ok"
