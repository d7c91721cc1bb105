#!/usr/bin/env bash
# Asking for help or the version answers on stdout with exit 0; a missing or unknown command or a
# wrong argument count is an error: the usage on stderr, nothing on stdout, exit 2.
set -u
cli=$1
version=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
usage="usage: veltrano-cli info LAYOUT.pla"
while IFS='|' read -r args rc stream text; do
    # shellcheck disable=SC2086
    "$cli" $args > "$tmp/stdout" 2> "$tmp/stderr"
    got=$?
    [ $got -eq "$rc" ] || fail "'$args': exit $got, not $rc"
    other=stdout
    [ "$stream" = stdout ] && other=stderr
    [[ $(cat "$tmp/$stream") == *"$text"* ]] || fail "'$args': no '$text' on $stream"
    [ ! -s "$tmp/$other" ] || fail "'$args': wrote to $other: $(cat "$tmp/$other")"
done <<CASES
help|0|stdout|$usage
--help|0|stdout|$usage
-h|0|stdout|$usage
--version|0|stdout|veltrano-cli $version
|2|stderr|$usage
--help info|2|stderr|$usage
--version x|2|stderr|$usage
--verbose|2|stderr|$usage
info|2|stderr|$usage
info a.pla b.pla|2|stderr|$usage
resave a.pla|2|stderr|$usage
convert a.bmp|2|stderr|$usage
CASES
[ "$("$cli" --version)" = "veltrano-cli $version
License: GPL-3.0-or-later, GNU General Public License version 3 or later <https://www.gnu.org/licenses/gpl-3.0.html>" ] ||
    fail "--version printed $("$cli" --version)"
echo "usage: ok"
