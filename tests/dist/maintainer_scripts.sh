#!/usr/bin/env bash
# The package's postinst and postrm succeed where the desktop database tools are missing and
# where they fail, and call them, with the system's folders, where they are there.
set -u
debian=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
# A PATH with the shell alone, and one whose update tools log their arguments and fail.
mkdir "$tmp/bare" "$tmp/failing"
ln -s "$(command -v sh)" "$tmp/bare/sh"
for tool in update-mime-database update-desktop-database; do
    printf '#!/bin/sh\necho %s "$@" >> %s\nexit 1\n' "$tool" "$tmp/calls" > "$tmp/failing/$tool"
    chmod 755 "$tmp/failing/$tool"
done
ln -s "$(command -v sh)" "$tmp/failing/sh"
checked=0
while read -r script argument calls; do
    for path in bare failing; do
        rm -f "$tmp/calls"
        PATH=$tmp/$path "$tmp/bare/sh" "$debian/$script" "$argument" > "$tmp/out" 2>&1 ||
            fail "$script $argument fails with PATH=$path: $(cat "$tmp/out")"
        touch "$tmp/calls"
        want=0
        [ $path = failing ] && want=$calls
        [ "$(wc -l < "$tmp/calls")" -eq "$want" ] ||
            fail "$script $argument with PATH=$path ran: $(cat "$tmp/calls"), want $want calls"
        if [ "$want" -gt 0 ]; then
            printf 'update-mime-database /usr/share/mime\nupdate-desktop-database -q /usr/share/applications\n' |
                cmp -s - "$tmp/calls" || fail "$script $argument ran: $(cat "$tmp/calls")"
        fi
        checked=$((checked + 1))
    done
done <<CASES
postinst configure 2
postinst abort-upgrade 0
postrm remove 2
postrm purge 2
postrm upgrade 0
CASES
[ $checked -eq 10 ] || fail "checked $checked cases"
echo "maintainer scripts: ok"
