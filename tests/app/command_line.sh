#!/usr/bin/env bash
# Help and version answer on stdout with exit 0; an unknown option or language is Qt's parser's
# message on stderr with exit 2. None of them opens a window, so each returns at once. Help and
# version also answer where there is no display at all.
set -u
program=$1
version=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
export XDG_CONFIG_HOME=$tmp/config XDG_RUNTIME_DIR=$tmp/runtime
mkdir -m 700 "$tmp/runtime"
# run ENV_WORDS ARGS: the program in the C locale, with env's words before it.
run() {
    # shellcheck disable=SC2086
    (cd "$tmp" && ulimit -c 0 && LANGUAGE= LC_ALL=C timeout 20 env $1 "$program" $2) \
        > "$tmp/stdout" 2> "$tmp/stderr"
}
# cases ENV_WORDS: reads args|status|stream|text lines and checks each answer.
cases() {
    local checked=0
    while IFS='|' read -r args rc stream text; do
        run "$1" "$args"
        got=$?
        [ $got -eq "$rc" ] || fail "'$args' ($1): exit $got, not $rc: $(cat "$tmp/stderr")"
        other=stdout
        [ "$stream" = stdout ] && other=stderr
        [[ $(cat "$tmp/$stream") == *"$text"* ]] || fail "'$args' ($1): no '$text' on $stream: $(cat "$tmp/$stream")"
        [ ! -s "$tmp/$other" ] || fail "'$args' ($1): wrote to $other: $(cat "$tmp/$other")"
        checked=$((checked + 1))
    done
    [ $checked -gt 0 ] || fail "no cases read"
}
cases "QT_QPA_PLATFORM=offscreen" <<CASES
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
-platform offscreen --help|0|stdout|--lang <de|en>
CASES

# The version and the licence, each on a line of its own, in the language asked for.
url='<https://www.gnu.org/licenses/gpl-3.0.html>'
run QT_QPA_PLATFORM=offscreen --version
[ "$(cat "$tmp/stdout")" = "veltrano $version
Lizenz: GPL-3.0-or-later, GNU General Public License Version 3 oder neuer $url" ] ||
    fail "--version printed: $(cat "$tmp/stdout")"
run QT_QPA_PLATFORM=offscreen "--lang en --version"
[ "$(cat "$tmp/stdout")" = "veltrano $version
License: GPL-3.0-or-later, GNU General Public License version 3 or later $url" ] ||
    fail "--lang en --version printed: $(cat "$tmp/stdout")"

# No display of any kind and no platform chosen: help and version answer all the same.
nodisplay="-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM"
cases "$nodisplay" <<CASES
--help|0|stdout|--lang <de|en>
--lang en --help|0|stdout|Interface language for this run
--version|0|stdout|veltrano $version
--lang en --version|0|stdout|License: GPL-3.0-or-later
CASES
# ... while a start that needs its window fails there, so the display really is gone.
run "$nodisplay" ""
[ $? -ne 0 ] || fail "the program started without a display, so the cases above prove nothing"
echo "command line: ok"
