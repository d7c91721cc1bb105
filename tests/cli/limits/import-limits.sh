#!/usr/bin/env bash
# import runs under the import's limits: a PDF that takes all the memory it can is refused with
# the window's text and exit status 1, one whose processor time runs out (the limit tightened by
# the caller) says the limit in force, and a 1-bit page at the cap comes in whole.
set -u
cli=$1
hostile=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$cli" import "$hostile/operator-bomb.pdf" "$tmp/out.bmp" 2> "$tmp/err"
status=$?
[ $status -eq 1 ] || fail "operator bomb exited with $status"
[ "$(cat "$tmp/err")" = "operator-bomb.pdf: Die Datei braucht mehr als 1.5 GB Speicher und wurde nicht importiert." ] ||
    fail "operator bomb said: $(cat "$tmp/err")"
[ ! -e "$tmp/out.bmp" ] || fail "operator bomb left a file"

prlimit --cpu=2:3 "$cli" import "$hostile/nested-forms.pdf" "$tmp/out.bmp" 2> "$tmp/err"
status=$?
[ $status -eq 1 ] || fail "nested forms exited with $status"
[ "$(cat "$tmp/err")" = "nested-forms.pdf: Die Datei braucht länger als 2 s und wurde nicht importiert." ] ||
    fail "nested forms said: $(cat "$tmp/err")"

"$cli" import "$hostile/g4-at-cap.tif" "$tmp/out.bmp" 2> "$tmp/err" ||
    fail "Group 4 page at the cap exited with $?: $(cat "$tmp/err")"
[ "$(stat -c %s "$tmp/out.bmp")" = 600000062 ] || fail "Group 4 page at the cap: $(stat -c %s "$tmp/out.bmp") bytes"
