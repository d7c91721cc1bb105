#!/usr/bin/env bash
# The software centre's description and the menu entry validate as written in dist/, the
# description's newest release is this version, and its screenshot is the committed picture at
# the size it states.
set -u
dist=$1
version=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
metainfo=$dist/veltrano.metainfo.xml
command -v appstreamcli > /dev/null || fail "appstreamcli missing (scripts/install-deps.sh)"
command -v desktop-file-validate > /dev/null || fail "desktop-file-validate missing (scripts/install-deps.sh)"

appstreamcli validate --no-net "$metainfo" > "$tmp/appstream" 2>&1 ||
    fail "appstreamcli validate: $(cat "$tmp/appstream")"
desktop-file-validate "$dist/veltrano.desktop" > "$tmp/desktop" 2>&1 ||
    fail "desktop-file-validate: $(cat "$tmp/desktop")"
[ ! -s "$tmp/desktop" ] || fail "desktop-file-validate warns: $(cat "$tmp/desktop")"

xpath() { xmllint --xpath "string($1)" "$metainfo"; }
[ "$(xpath '/component/releases/release[1]/@version')" = "$version" ] ||
    fail "newest release is $(xpath '/component/releases/release[1]/@version'), not $version"
[ "$(xpath '/component/provides/mediatype')" = "$(xmllint --xpath 'string(//*[local-name()="mime-type"]/@type)' "$dist/veltrano-layout.xml")" ] ||
    fail "provides names another type than veltrano-layout.xml"
image=/component/screenshots/screenshot/image
size=$(identify -format '%w %h' "$dist/main-window.png") || fail "dist/main-window.png is no picture"
[ "$size" = "$(xpath "$image/@width") $(xpath "$image/@height")" ] ||
    fail "main-window.png is $size, the metainfo says $(xpath "$image/@width") $(xpath "$image/@height")"
echo "metadata: ok"
