#!/usr/bin/env bash
# Help and version answer on stdout with exit 0; an unknown option or language is Qt's parser's
# message on stderr with exit 2. None of them opens a window, so each returns at once.
set -u
program=$1
version=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
export XDG_CONFIG_HOME=$tmp/config XDG_RUNTIME_DIR=$tmp/runtime
mkdir -m 700 "$tmp/runtime"
while IFS='|' read -r args rc stream text; do
    # shellcheck disable=SC2086
    LANGUAGE= LC_ALL=C timeout 20 "$program" $args > "$tmp/stdout" 2> "$tmp/stderr"
    got=$?
    [ $got -eq "$rc" ] || fail "'$args': exit $got, not $rc"
    other=stdout
    [ "$stream" = stdout ] && other=stderr
    [[ $(cat "$tmp/$stream") == *"$text"* ]] || fail "'$args': no '$text' on $stream: $(cat "$tmp/$stream")"
    [ ! -s "$tmp/$other" ] || fail "'$args': wrote to $other: $(cat "$tmp/$other")"
done <<CASES
--help|0|stdout|--lang <de|en>
-h|0|stdout|[FILE.pla]
--lang en --help|0|stdout|Interface language for this run
--help|0|stdout|Sprache der Oberfläche für diesen Start
--version|0|stdout|veltrano $version
--bogus|2|stderr|veltrano: Unbekannte Option 'bogus'.
--lang en --bogus|2|stderr|veltrano: Unknown option 'bogus'.
--lang|2|stderr|veltrano: Nach '--lang' fehlt der Wert.
--lang fr|2|stderr|veltrano: Unbekannte Sprache „fr“
--lang en --help|0|stdout|Options:
CASES
echo "command line: ok"
