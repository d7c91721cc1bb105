#!/usr/bin/env bash
# Missing or unknown commands and wrong argument counts print the usage and exit 2.
set -u
cli=$1
fail() { echo "FAIL: $*"; exit 1; }
for args in "" "help" "info" "info a.pla b.pla" "resave a.pla" "convert a.bmp"; do
    # shellcheck disable=SC2086
    err=$("$cli" $args 2>&1 > /dev/null)
    rc=$?
    [ $rc -eq 2 ] || fail "'$args': exit $rc"
    [[ $err == *"usage: veltrano-cli info LAYOUT.pla"* ]] || fail "'$args': no usage in: $err"
done
echo "usage: ok"
