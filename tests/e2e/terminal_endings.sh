#!/usr/bin/env bash
# Every way of ending: signals from outside, a terminal that goes away, exceptions, no terminal
# at all. The probe ends at once (never spinning), the terminal modes come back, the cursor is
# shown and the final screen stays.
source "$(dirname "$0")/lib.sh"
probe=$(e2e_probe)
pid_file="$E2E_TMP/pid"

# start_probe_only [PREFIX [SUFFIX]]: the probe under a shell that records the modes before and
# after it and then prints its exit status where the cursor was left.
start_probe_only() {
  rm -f "$pid_file" "$E2E_TMP/before" "$E2E_TMP/after"
  e2e_start "ulimit -c 0; stty -g >$E2E_TMP/before; ${1:-} $probe --pid-file $pid_file ${2:-}; \
echo \"exit=\$?\"; stty -g >$E2E_TMP/after; exec sleep 600"
}

# start_probe: as above, once the probe has drawn its screen; sets pid.
start_probe() {
  start_probe_only
  e2e_wait_for "Keys:"
  pid=$(e2e_read_pid "$pid_file")
}

expect_restored() {
  e2e_poll 5 test -s "$E2E_TMP/after" || e2e_fail "the shell did not go on after the probe"
  cmp -s "$E2E_TMP/before" "$E2E_TMP/after" || e2e_fail "terminal modes not restored"
}

# expect_ended KEYS_ROW STATUS: the probe's rows stay as they were, what the shell printed after
# it (its note on a signal, if any, then the status) begins on the row below the probe's last
# output, and the cursor is shown below that.
expect_ended() {
  local top
  top=$(e2e_capture | head -n 4 | sed 's/ *$//')
  [[ "$top" == "MERUK terminal probe"$'\n'"Pictures: ☺é ←⌂█"$'\n\n'"$1" ]] ||
    e2e_fail "the probe's rows did not stay"
  local exit_row
  exit_row=$(e2e_capture | grep -n "^exit=$2\$" | cut -d: -f1)
  [[ -n "$exit_row" ]] || e2e_fail "no exit=$2 row"
  ((exit_row <= 7)) || e2e_fail "the shell's lines do not follow the probe's last row"
  e2e_expect_cursor "0,$exit_row,1"
  expect_restored
}

# SIGTERM, SIGINT, SIGQUIT and SIGHUP end the program as those signals do, after the terminal is
# given back (every other fatal signal: meruk_signals.sh).
for case in TERM:143 INT:130 QUIT:131 HUP:129; do
  signal=${case%:*}
  status=${case#*:}
  start_probe
  kill -"$signal" "$pid"
  e2e_wait_for "exit=$status"
  [[ "$(e2e_capture | sed -n 5p)" != "" ]] || e2e_fail "an empty row below the probe's output"
  expect_ended "Keys:" "$status"
done

# Suspended and resumed from outside: the library gives the terminal back and takes it again
# (the pane's process group is orphaned, so the stop itself is dropped by the system). The
# screen must come back on the normal screen, and stay there after the end.
# SIGCONT would discard a stop signal still pending, so it waits until SIGTSTP has been taken.
tstp_pending() {
  local mask
  for mask in $(awk '/^(SigPnd|ShdPnd):/ {print $2}' "/proc/$pid/status"); do
    ((0x$mask & 1 << (20 - 1))) && return 0
  done
  return 1
}
start_probe
kill -TSTP "$pid"
e2e_poll 5 eval '! tstp_pending' || e2e_fail "SIGTSTP was never taken"
kill -CONT "$pid"
e2e_keys x
e2e_wait_for "K:120"
e2e_keys C-d
e2e_wait_for "exit=0"
expect_ended "Keys: K:120 END" 0

# An exception caught in main after the terminal's scope: its destructor leaves the screen as
# last shown, the cursor where the output stood. One that nothing catches: the terminal is
# given back before the program aborts.
start_probe
e2e_keys a
e2e_wait_for "K:97"
e2e_keys T
e2e_wait_for "exit=2"
expect_ended "Keys: K:97" 2
[[ "$(e2e_capture | sed -n 5p)" == "probe: T thrown" ]] || e2e_fail "the message is not on a row of its own"
start_probe
e2e_keys U
e2e_wait_for "exit=134"
e2e_poll 5 e2e_pane_has "MERUK terminal probe" || e2e_fail "the screen went with the abort"
exit_row=$(e2e_capture | grep -n 'exit=134' | cut -d: -f1)
e2e_expect_cursor "0,$exit_row,1"
expect_restored

# No terminal on the input: closed at once. A terminal that cannot be driven: refused.
start_probe_only "" "</dev/null"
e2e_wait_for "exit=1"
[[ "$(e2e_words)" == *"Keys: CLOSED END exit=1"* ]] || e2e_fail "input from /dev/null not closed"
expect_restored
start_probe_only "TERM=dumb"
e2e_wait_for "exit=2"
e2e_wait_for "cannot drive this terminal"
expect_restored

# The pane killed: the hang-up ends the probe at once. Once with the signal, once with
# every terminating signal ignored, so that only the terminal itself can tell that it is gone.
for wrapper in "exec" "trap '' HUP TERM INT QUIT; exec"; do
  rm -f "$pid_file"
  e2e_start "$wrapper $probe --pid-file $pid_file"
  e2e_wait_for "Keys:"
  pid=$(e2e_read_pid "$pid_file")
  e2e_tmux kill-pane -t e2e
  e2e_poll 5 e2e_gone "$pid" || {
    ps -o pid,stat,time,cmd -p "$pid" >&2 || true
    kill -KILL "$pid" 2>/dev/null || true
    echo "FAIL: the probe ($wrapper) still runs 5 seconds after its pane was killed" >&2
    exit 1
  }
done
