#!/usr/bin/env bash
# Ends the private CUPS daemon that start.sh started in DIR, if it still runs; the folder stays
# for its logs and captured output.
set -u
dir=$1
pidfile=$dir/cupsd.pid
[ -f "$pidfile" ] || exit 0
pid=$(cat "$pidfile")
# Only the daemon of that folder: its command line names the folder's configuration.
if [ -r "/proc/$pid/cmdline" ] && tr '\0' ' ' < "/proc/$pid/cmdline" | grep -qF "$dir/etc/cupsd.conf"; then
    kill "$pid"
    for _ in $(seq 50); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -9 "$pid" 2>/dev/null
fi
rm -f "$pidfile"
exit 0
