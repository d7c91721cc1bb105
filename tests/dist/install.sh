#!/usr/bin/env bash
# Installs the build into a fresh prefix, then checks each installed file the way a desktop
# would use it: the entry validates and starts an installed program with the chosen file, the
# icon it names exists, the MIME database built from our package maps *.pla to the layout type,
# the desktop database makes the program the one that opens it, the software centre finds the
# entry its metadata names, and man finds a page for each program.
set -u
cmake=$1
build=$2
layout=$3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
prefix=$tmp/prefix

"$cmake" --install "$build" --prefix "$prefix" > "$tmp/install.log" 2>&1 ||
    fail "cmake --install: $(cat "$tmp/install.log")"

id=org.veltrano.Veltrano
desktop=$prefix/share/applications/$id.desktop
icon=$prefix/share/icons/hicolor/scalable/apps/veltrano.svg
mime=$prefix/share/mime/packages/veltrano-layout.xml
metainfo=$prefix/share/metainfo/$id.metainfo.xml
for f in "$prefix/bin/veltrano" "$prefix/bin/veltrano-cli" "$desktop" "$icon" "$mime" "$metainfo" \
    "$prefix/share/doc/veltrano/copyright" "$prefix/share/doc/veltrano/compose.md"; do
    [ -f "$f" ] || fail "not installed: ${f#"$prefix"/}"
done

# The installed programs start: every library resolves and the tool reads a layout.
for exe in veltrano veltrano-cli; do
    [ -x "$prefix/bin/$exe" ] || fail "bin/$exe is not executable"
    ! ldd "$prefix/bin/$exe" | grep -q 'not found' || fail "bin/$exe: $(ldd "$prefix/bin/$exe" | grep 'not found')"
done
"$prefix/bin/veltrano-cli" info "$layout" | grep -q '"name":"a.bmp"' || fail "installed veltrano-cli cannot read $layout"
mkdir -m 700 "$tmp/runtime"
version=$(XDG_RUNTIME_DIR=$tmp/runtime QT_QPA_PLATFORM=offscreen "$prefix/bin/veltrano" --version) ||
    fail "installed veltrano --version failed"
[[ $version == "veltrano "* ]] || fail "installed veltrano --version says '$version'"

# The menu entry.
command -v desktop-file-validate > /dev/null || fail "desktop-file-validate missing (scripts/install-deps.sh)"
desktop-file-validate "$desktop" > "$tmp/validate" 2>&1 || fail "desktop-file-validate: $(cat "$tmp/validate")"
[ ! -s "$tmp/validate" ] || fail "desktop-file-validate warns: $(cat "$tmp/validate")"
key() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(key Exec)" = 'veltrano %f' ] || fail "Exec is '$(key Exec)', want the program and the file"
[ -x "$prefix/bin/$(key Exec | cut -d' ' -f1)" ] || fail "Exec names no installed program"
[ "$(key Icon)" = veltrano ] || fail "Icon is '$(key Icon)'"
[ "$(key Categories)" = 'Graphics;' ] || fail "Categories is '$(key Categories)'"
[ "$(key MimeType)" = 'application/x-veltrano-layout;' ] || fail "MimeType is '$(key MimeType)'"
key Comment | grep -q 'Platinenvorlagen' || fail "Comment is not German: $(key Comment)"
[ "$(key GenericName)" = Platinenlayout ] || fail "GenericName is '$(key GenericName)'"

# The icon is a well-formed, square SVG.
command -v xmllint > /dev/null || fail "xmllint missing (scripts/install-deps.sh)"
xmllint --noout "$icon" || fail "icon is not well-formed XML"
[ "$(xmllint --xpath 'name(/*)' "$icon")" = svg ] || fail "icon root is not <svg>"
[ "$(xmllint --xpath 'string(/*/@viewBox)' "$icon")" = '0 0 128 128' ] || fail "icon is not square"

# The file type: a database built from our package alone knows *.pla and both comments.
xmllint --noout "$mime" || fail "MIME package is not well-formed XML"
comment() { xmllint --xpath "string(//*[local-name()='comment'][$1])" "$mime"; }
[ "$(comment '@xml:lang="de"')" = Veltrano-Platinenlayout ] || fail "German comment: $(comment '@xml:lang="de"')"
[ "$(comment 'not(@xml:lang)')" = 'Veltrano board layout' ] || fail "English comment: $(comment 'not(@xml:lang)')"
command -v update-mime-database > /dev/null || fail "update-mime-database missing (scripts/install-deps.sh)"
update-mime-database "$prefix/share/mime" > "$tmp/mime.log" 2>&1 || fail "update-mime-database: $(cat "$tmp/mime.log")"
grep -qx '50:application/x-veltrano-layout:\*\.pla' "$prefix/share/mime/globs2" ||
    fail "globs2 does not map *.pla: $(cat "$prefix/share/mime/globs2")"

# The default application for layouts, as a file manager asks for it: from the cache that
# update-desktop-database writes, with nothing of the machine's own settings in the way.
command -v update-desktop-database > /dev/null || fail "update-desktop-database missing (scripts/install-deps.sh)"
command -v xdg-mime > /dev/null || fail "xdg-mime missing (scripts/install-deps.sh)"
update-desktop-database "$prefix/share/applications" > "$tmp/desktop.log" 2>&1 ||
    fail "update-desktop-database: $(cat "$tmp/desktop.log")"
default=$(env -i PATH="$PATH" HOME="$tmp" XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/data" \
    XDG_DATA_DIRS="$prefix/share" xdg-mime query default application/x-veltrano-layout)
[ "$default" = $id.desktop ] || fail "default application for layouts is '$default'"

# The software centre's view of the installed tree: the metadata validates and its launchable
# is the installed entry.
command -v appstreamcli > /dev/null || fail "appstreamcli missing (scripts/install-deps.sh)"
appstreamcli validate-tree --no-net "$prefix" > "$tmp/appstream" 2>&1 ||
    fail "appstreamcli validate-tree: $(cat "$tmp/appstream")"

# The manual pages, as man looks them up below the prefix; veltrano-import shows veltrano-cli's.
for page in veltrano veltrano-cli veltrano-import; do
    found=$(MANPATH=$prefix/share/man man -w "$page" 2> /dev/null) || fail "man finds no page for $page"
    [ "$found" = "$prefix/share/man/man1/${page/import/cli}.1.gz" ] || fail "man $page finds $found"
done
[[ $(MANPATH=$prefix/share/man MANWIDTH=80 man veltrano-import 2> /dev/null) == *"import PICTURE OUT.bmp"* ]] ||
    fail "man veltrano-import does not show the import command"
echo "install: ok"
