#!/usr/bin/env bash
# The include check passes on the tree as it is and fails, naming the line, on a copy with one
# wrong include planted in each kind of place the rules guard.
set -euo pipefail
python=$1
source=$2
check="$source/scripts/check-includes.py"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

"$python" "$check" --root "$source"

plant() {  # file, include, expected finding
    rm -rf "$scratch/tree" && mkdir -p "$scratch/tree"
    cp -r "$source/src" "$source/docs" "$scratch/tree/"
    printf '#include "%s"\n' "$2" >>"$scratch/tree/$1"
    if "$python" "$check" --root "$scratch/tree" >"$scratch/out"; then
        echo "planted $2 in $1, but the check passed"
        exit 1
    fi
    grep -qF "$3" "$scratch/out" || { cat "$scratch/out"; echo "missing: $3"; exit 1; }
}

# A feature folder includes the main window; a stand-in of the old controls includes a feature;
# a core layer includes one above it.
plant src/ui/board/BoardPanel.cpp ui/Unit1.h "ui/board may not include ui/Unit1.h"
plant src/ui/widgets/TBevel.h ui/document/LayoutDocument.h \
    "ui/widgets may not include ui/document/LayoutDocument.h"
plant src/raster/Bitmap.h model/Part.h "raster may not include model/Part.h"
plant src/render/DrawPlatine.cpp io/LayoutFile.h "render may not include io/LayoutFile.h"
echo "include rules: 4 planted includes refused"
