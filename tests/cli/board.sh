#!/usr/bin/env bash
# board draws one board into a BMP of the asked size. block.pla holds, on board 2, a black
# 4 cm x 2 cm block at 1 cm, 1 cm; at 160 x 100 pixels that covers about x 10..49, y 10..29.
set -u
cli=$1
data=$(dirname "$0")/data
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

u32() { od -An -tu4 -j "$2" -N4 "$1" | tr -d ' '; }
u16() { od -An -tu2 -j "$2" -N2 "$1" | tr -d ' '; }
byte() { od -An -tu1 -j "$2" -N1 "$1" | tr -d ' '; }

# Colour of pixel (x, y), rows counted from the top: "w" white, "k" black, else "b,g,r".
pixel() {
    local file=$1 x=$2 y=$3 w h bits stride row
    w=$(u32 "$file" 18); h=$(u32 "$file" 22); bits=$(u16 "$file" 28)
    stride=$(( (w * bits + 31) / 32 * 4 ))
    row=$(( $(u32 "$file" 10) + (h - 1 - y) * stride ))
    if [ "$bits" -eq 1 ]; then
        (( ($(byte "$file" $((row + x / 8))) >> (7 - x % 8)) & 1 )) && echo w || echo k
    else
        local c="$(byte "$file" $((row + 3 * x))),$(byte "$file" $((row + 3 * x + 1))),$(byte "$file" $((row + 3 * x + 2)))"
        case $c in 255,255,255) echo w ;; 0,0,0) echo k ;; *) echo "$c" ;; esac
    fi
}

expect() {  # file x y colour
    local got
    got=$(pixel "$1" "$2" "$3")
    [ "$got" = "$4" ] || fail "$1 ($2,$3) is $got, not $4"
}

check_size() {  # file width height bits
    [ "$(u32 "$1" 18)" = "$2" ] && [ "$(u32 "$1" 22)" = "$3" ] && [ "$(u16 "$1" 28)" = "$4" ] ||
        fail "$1 is not $2 x $3 at $4 bits"
}

"$cli" board "$data/block.pla" 2 160 100 "$tmp/mono.bmp" || fail "board exited with $?"
check_size "$tmp/mono.bmp" 160 100 1
expect "$tmp/mono.bmp" 30 20 k
expect "$tmp/mono.bmp" 100 60 w
expect "$tmp/mono.bmp" 0 50 k   # the board's border

"$cli" board "$data/block.pla" 2 160 100 "$tmp/rgb.bmp" --rgb || fail "board --rgb exited with $?"
check_size "$tmp/rgb.bmp" 160 100 24
expect "$tmp/rgb.bmp" 30 20 k
expect "$tmp/rgb.bmp" 100 60 w

"$cli" board "$data/block.pla" 2 160 100 "$tmp/black.bmp" --black || fail "board --black exited"
expect "$tmp/black.bmp" 100 60 k

"$cli" board "$data/block.pla" 1 160 100 "$tmp/empty.bmp" || fail "board 1 exited with $?"
expect "$tmp/empty.bmp" 30 20 w

# Fast mode outlines the block instead of filling it.
"$cli" board "$data/block.pla" 2 160 100 "$tmp/fast.bmp" --fast || fail "board --fast exited"
expect "$tmp/fast.bmp" 10 20 k
expect "$tmp/fast.bmp" 12 27 w

# Wrong arguments are usage errors (exit 2) and write nothing.
for args in "1" "3 160 100 x.bmp" "2 0 100 x.bmp" "2 160 1e3 x.bmp" "2 160 100 x.bmp --bold"; do
    # shellcheck disable=SC2086
    "$cli" board "$data/block.pla" $args 2> /dev/null
    rc=$?
    [ $rc -eq 2 ] || fail "board $args: exit $rc"
done
[ ! -e x.bmp ] || fail "a usage error wrote a file"
echo "board: ok"
