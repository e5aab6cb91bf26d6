#!/usr/bin/env bash
# Waiting for a key uses no processor time: over two seconds of waiting the probe's user and
# system time together grow by at most two clock ticks.
source "$(dirname "$0")/lib.sh"
probe=$(e2e_probe)
pid_file="$E2E_TMP/pid"

cpu_ticks() { sed 's/.*) //' "/proc/$1/stat" | awk '{print $12 + $13}'; }

e2e_start "$probe --pid-file $pid_file; exec sleep 600"
e2e_wait_for "Keys:"
pid=$(e2e_read_pid "$pid_file")
e2e_keys Escape   # the wait after an Esc, too, must end in a blocking wait
e2e_wait_for "K:27"
before=$(cpu_ticks "$pid")
sleep 2
after=$(cpu_ticks "$pid")
((after - before <= 2)) || e2e_fail "the probe used $((after - before)) ticks while waiting"
e2e_keys a
e2e_wait_for "K:97"
