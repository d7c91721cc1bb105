#!/usr/bin/env bash
# The manual pages render without a single groff warning, as installed (compressed) and as
# written, and name every command and option the programs themselves list in their help.
set -u
man_dir=$1
cli=$2
program=$3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
command -v groff > /dev/null || fail "groff missing (scripts/install-deps.sh)"
command -v man > /dev/null || fail "man missing (scripts/install-deps.sh)"

# render PAGE: the page as man shows it on an 80-column terminal; any warning fails.
render() {
    groff -ww -z -man -Tutf8 "$man_dir/$1.1" 2> "$tmp/groff" || fail "groff failed on $1.1"
    [ ! -s "$tmp/groff" ] || fail "$1.1: $(cat "$tmp/groff")"
    LC_ALL=C.UTF-8 MANWIDTH=80 MAN_KEEP_FORMATTING= man --warnings=w -E UTF-8 -l \
        "$man_dir/$1.1.gz" > "$tmp/$1.txt" 2> "$tmp/man" || fail "man -l failed on $1.1.gz"
    [ ! -s "$tmp/man" ] || fail "$1.1.gz: $(cat "$tmp/man")"
    grep -q '^EXIT STATUS' "$tmp/$1.txt" || fail "$1(1) has no EXIT STATUS"
    grep -q '^EXAMPLES' "$tmp/$1.txt" || fail "$1(1) has no EXAMPLES"
}

# covers PAGE WORD...: each word appears in the page's text.
covers() {
    local page=$1 count=0
    shift
    for word in "$@"; do
        grep -qF -- "$word" "$tmp/$page.txt" || fail "$page(1) does not describe $word"
        count=$((count + 1))
    done
    [ $count -gt 0 ] || fail "no words to look for in $page(1)"
    echo "$page(1): $count commands and options described"
}

render veltrano-cli
"$cli" --help > "$tmp/usage" || fail "veltrano-cli --help failed"
mapfile -t commands < <(sed -n 's/^ *\(usage: \)\{0,1\}veltrano-cli \([a-z][a-z-]*\).*/\2/p' "$tmp/usage" | sort -u)
mapfile -t options < <(grep -o -- '--\{1,2\}[a-z0-9]\+' "$tmp/usage" | sort -u)
[ ${#commands[@]} -ge 7 ] || fail "read only ${#commands[@]} commands from: $(cat "$tmp/usage")"
for command in "${commands[@]}"; do
    # Each command has its own paragraph and an example.
    grep -q "^       $command " "$tmp/veltrano-cli.txt" || fail "veltrano-cli(1) has no paragraph on $command"
    grep -q "^ *veltrano-cli $command " "$tmp/veltrano-cli.txt" || fail "veltrano-cli(1) has no example of $command"
done
covers veltrano-cli "${commands[@]}" "${options[@]}"

render veltrano
mkdir -m 700 "$tmp/runtime"
LC_ALL=C XDG_RUNTIME_DIR=$tmp/runtime QT_QPA_PLATFORM=offscreen "$program" --help > "$tmp/help" ||
    fail "veltrano --help failed"
# Options are the lines of the help that start with one: "  -h, --help   Shows ...".
mapfile -t options < <(sed -n 's/^  \(-.*\)/\1/p' "$tmp/help" | sed 's/  .*//' | grep -o -- '-[-a-z]*' | sort -u)
[ ${#options[@]} -ge 6 ] || fail "read only ${#options[@]} options from: $(cat "$tmp/help")"
covers veltrano "${options[@]}"
echo "man pages: ok"
