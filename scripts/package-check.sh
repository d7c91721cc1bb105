#!/usr/bin/env bash
# Builds the Debian package, installs it on this machine with apt-get, uses the installed
# programs and the desktop's view of them, then purges it and checks that the machine is as it
# was. A veltrano the machine already has (a package, or files where the package would put its
# own) is never touched: the check refuses to run instead.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
if [ "$(id -u)" -ne 0 ]; then sudo=sudo; else sudo=; fi
tmp=$(mktemp -d)
installed=
cleanup() {
    if [ -n "$installed" ]; then
        echo "package-check: purging the half-checked package" >&2
        DEBIAN_FRONTEND=noninteractive $sudo apt-get purge -y -qq veltrano > /dev/null || true
    fi
    rm -rf "$tmp"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

scripts/build.sh
(cd build && cpack -G DEB -B "$tmp/package" > "$tmp/cpack.log" 2>&1) ||
    fail "cpack: $(cat "$tmp/cpack.log")"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/CMakeCache.txt)
deb=$tmp/package/veltrano_${version}_amd64.deb
[ -f "$deb" ] || fail "cpack made no $(basename "$deb"): $(ls "$tmp/package")"
# apt reads the package as its own unprivileged user.
chmod 755 "$tmp" "$tmp/package"
chmod 644 "$deb"

# What the package holds, and what the machine had before it.
dpkg-deb -f "$deb" Depends | grep -q 'libqt6widgets6 (>= ' || fail "Depends lacks the Qt libraries: $(dpkg-deb -f "$deb" Depends)"
mapfile -t files < <(dpkg-deb --fsys-tarfile "$deb" | tar -t | sed -n 's|^\./\(.*[^/]\)$|/\1|p')
[ ${#files[@]} -ge 10 ] || fail "the package holds only ${#files[@]} files"
if dpkg-query -W -f='${db:Status-Abbrev}' veltrano 2> /dev/null | grep -qv '^un'; then
    fail "a veltrano package is on this machine already ($(dpkg-query -W -f='${db:Status-Abbrev} ${Version}' veltrano)); not touching it"
fi
for f in "${files[@]}"; do
    [ ! -e "$f" ] || fail "$f exists already; not installing over it"
done
dpkg-query -W -f='${Package}:${Architecture} ${Version} ${db:Status-Abbrev}\n' | sort > "$tmp/before"

# Installing brings nothing else along: every library it needs is there from the build's own
# packages, so purging it later leaves the package list as it was.
cd "$tmp/package"
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -s --no-install-recommends ./veltrano_*.deb > "$tmp/simulate"
grep '^Inst ' "$tmp/simulate" | grep -v '^Inst veltrano ' && fail "installing would bring more packages"
installed=yes
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends ./veltrano_*.deb > "$tmp/install.log" 2>&1 ||
    fail "apt-get install: $(cat "$tmp/install.log")"
for f in "${files[@]}"; do
    [ -e "$f" ] || fail "$f not installed"
done

# The installed programs, with nothing of the build in reach.
cd "$tmp"
[ "$(/usr/bin/veltrano-cli --version | head -1)" = "veltrano-cli $version" ] || fail "veltrano-cli --version: $(/usr/bin/veltrano-cli --version)"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM /usr/bin/veltrano --version | grep -q "^veltrano $version$" ||
    fail "veltrano --version without a display failed"
mkdir "$tmp/out"
/usr/bin/veltrano-cli sheet "$root/tests/cli/data/two.pla" "$tmp/out/sheet.pdf" --dpi 150 2> "$tmp/sheet.log" ||
    fail "installed veltrano-cli sheet: $(cat "$tmp/sheet.log")"
[ -s "$tmp/out/sheet.pdf" ] || fail "sheet.pdf is missing or empty"
[ "$(head -c 5 "$tmp/out/sheet.pdf")" = "%PDF-" ] || fail "sheet.pdf is no PDF"
man -w veltrano-cli | grep -q '^/usr/share/man/man1/veltrano-cli.1.gz$' || fail "man finds no veltrano-cli page"

# The desktop's view, as a fresh user's file manager asks: the system's databases decide.
grep -qx 'application/x-veltrano-layout:\*\.pla' /usr/share/mime/globs || fail "the MIME database does not know *.pla"
default=$(env -i PATH="$PATH" HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/home/config" \
    XDG_DATA_HOME="$tmp/home/data" XDG_DATA_DIRS=/usr/share xdg-mime query default application/x-veltrano-layout)
[ "$default" = org.veltrano.Veltrano.desktop ] || fail "layouts open with '$default'"

# Purged, nothing of it stays, and the package list is the one found.
installed=
DEBIAN_FRONTEND=noninteractive $sudo apt-get purge -y -qq veltrano > "$tmp/purge.log" 2>&1 ||
    fail "apt-get purge: $(cat "$tmp/purge.log")"
for f in "${files[@]}"; do
    [ ! -e "$f" ] || fail "$f is still there after the purge"
done
! grep -q veltrano /usr/share/mime/globs || fail "the MIME database still knows layouts"
! grep -qs veltrano /usr/share/applications/mimeinfo.cache || fail "the desktop database still names veltrano"
dpkg-query -W -f='${Package}:${Architecture} ${Version} ${db:Status-Abbrev}\n' | sort > "$tmp/after"
diff "$tmp/before" "$tmp/after" || fail "the package list changed"
echo "package-check: $(basename "$deb") installed, used and purged"
