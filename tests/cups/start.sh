#!/usr/bin/env bash
# Starts a private CUPS daemon for the print tests: configuration, spool, cache, logs and its
# socket all in DIR (created afresh), no network, nothing of the machine's own print system used
# or changed. One queue per name given, each a 600-dpi PostScript printer (the cups-pdf PPD)
# whose output is captured in DIR/out/NAME.ps. Clients reach the daemon with
# CUPS_SERVER=DIR/cups.sock. stop.sh DIR ends it.
#
# usage: start.sh DIR QUEUE...
set -euo pipefail
dir=$1
shift
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
for tool in /usr/sbin/cupsd /usr/sbin/lpadmin; do
    [ -x "$tool" ] || { echo "$tool is missing: run scripts/install-deps.sh" >&2; exit 1; }
done
[ -r "$ppd" ] || { echo "$ppd is missing: run scripts/install-deps.sh" >&2; exit 1; }

# A daemon left over from an interrupted run of our own goes first.
"$(dirname "$0")/stop.sh" "$dir"
rm -rf "$dir"
mkdir -p "$dir"/{etc/ppd,spool/tmp,cache,state/certs,tmp,log,out}
socket=$dir/cups.sock
[ ${#socket} -lt 100 ] || { echo "socket path too long for a socket: $socket" >&2; exit 1; }

# The daemon refuses to run its filters as root; as root it runs them as lp, which then needs
# its folders. Run by another user it runs everything as that user.
if [ "$(id -u)" -eq 0 ]; then
    user=lp
    group=lp
else
    user=$(id -un)
    group=$(id -gn)
fi

cat > "$dir/etc/cups-files.conf" <<CONF
ServerRoot $dir/etc
RequestRoot $dir/spool
CacheDir $dir/cache
StateDir $dir/state
TempDir $dir/tmp
ErrorLog $dir/log/error_log
AccessLog $dir/log/access_log
PageLog $dir/log/page_log
ServerBin /usr/lib/cups
DataDir /usr/share/cups
User $user
Group $group
SystemGroup $(id -gn)
FileDevice Yes
CONF

cat > "$dir/etc/cupsd.conf" <<CONF
Listen $socket
Browsing No
BrowseLocalProtocols none
WebInterface No
LogLevel warn
MaxLogSize 0
DefaultAuthType None
DefaultPolicy open
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy open>
  JobPrivateAccess all
  JobPrivateValues none
  SubscriptionPrivateAccess all
  SubscriptionPrivateValues none
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF

if [ "$(id -u)" -eq 0 ]; then
    chown -R "$user:$group" "$dir/spool" "$dir/cache" "$dir/state" "$dir/tmp" "$dir/log" "$dir/out"
    chmod 0710 "$dir/spool"
fi

/usr/sbin/cupsd -f -c "$dir/etc/cupsd.conf" -s "$dir/etc/cups-files.conf" \
    > "$dir/log/cupsd.out" 2>&1 &
echo $! > "$dir/cupsd.pid"

export CUPS_SERVER=$socket
for _ in $(seq 100); do
    [ -S "$socket" ] && lpstat -r > /dev/null 2>&1 && break
    kill -0 "$(cat "$dir/cupsd.pid")" 2>/dev/null || break
    sleep 0.1
done
lpstat -r > /dev/null 2>&1 || {
    echo "the private cupsd did not start:" >&2
    cat "$dir/log/cupsd.out" "$dir/log/error_log" >&2 2>/dev/null
    exit 1
}

for queue in "$@"; do
    touch "$dir/out/$queue.ps"
    [ "$(id -u)" -ne 0 ] || chown "$user:$group" "$dir/out/$queue.ps"
    lpadmin -p "$queue" -E -v "file://$dir/out/$queue.ps" -P "$ppd" -o Resolution=600dpi \
        -o PageSize=A4
done
echo "private cupsd at $socket with the queues: $*"
