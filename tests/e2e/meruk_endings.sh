#!/usr/bin/env bash
# How the program ends when it is not answered: SIGTERM gives the terminal back and ends as that
# signal does; a hang-up (the pane killed) that brings no signal (the shell around it keeps it)
# ends it at once with status 1; arguments and a standard input that is not a terminal are
# answered without touching the terminal.
source "$(dirname "$0")/lib.sh"
meruk=$(e2e_meruk)
pid_file="$E2E_TMP/pid"

start_meruk() {  # start_meruk WRAPPER: meruk under a shell that records modes and status
  rm -f "$pid_file" "$E2E_TMP/before" "$E2E_TMP/after" "$E2E_TMP/status"
  e2e_start "$1 stty -g >$E2E_TMP/before; sh -c 'echo \$\$ >$pid_file; exec $meruk'; \
echo \$? >$E2E_TMP/status; echo \"exit=\$(cat $E2E_TMP/status)\"; stty -g >$E2E_TMP/after; \
exec sleep 600"
  e2e_wait_for "Enter Egyptian Civil month number (1-13):"
  pid=$(e2e_read_pid "$pid_file")
}

start_meruk ""
e2e_keys 1 2
e2e_wait_for "Enter Egyptian Civil month number (1-13): 12"
kill -TERM "$pid"
e2e_wait_for "exit=143"
e2e_expect_cursor "0,24,1"
e2e_poll 5 test -s "$E2E_TMP/after" || e2e_fail "the shell did not go on after meruk"
cmp -s "$E2E_TMP/before" "$E2E_TMP/after" || e2e_fail "terminal modes not restored"
e2e_pane_has "Enter Egyptian Civil month number (1-13): 12" || e2e_fail "final screen lost"

# The shell around it ignores the hang-up so that it can record the status; the terminal only
# tells meruk that it has gone (the system signals the session's leader alone).
start_meruk "trap 'true' HUP;"
e2e_tmux kill-pane -t e2e
e2e_poll 5 e2e_gone "$pid" || e2e_fail "meruk still running 5 seconds after the hang-up"
e2e_poll 5 test -s "$E2E_TMP/status" || e2e_fail "no exit status recorded"
[[ "$(cat "$E2E_TMP/status")" == 1 ]] || e2e_fail "exit status $(cat "$E2E_TMP/status") after hang-up"

"$meruk" --help | grep -q "usage: meruk" || e2e_fail "--help"
"$meruk" --version | grep -qx "meruk [0-9.]*" || e2e_fail "--version"
status=0
"$meruk" --frobnicate 2>"$E2E_TMP/stderr" || status=$?
[[ $status == 2 ]] && grep -q "unexpected argument '--frobnicate'" "$E2E_TMP/stderr" &&
  grep -q "usage: meruk" "$E2E_TMP/stderr" || e2e_fail "unknown argument"
status=0
"$meruk" --help now 2>"$E2E_TMP/stderr" || status=$?
[[ $status == 2 ]] && grep -q "too many arguments" "$E2E_TMP/stderr" || e2e_fail "two arguments"
status=0
"$meruk" </dev/null >"$E2E_TMP/stdout" 2>"$E2E_TMP/stderr" || status=$?
[[ $status == 2 && $(wc -l <"$E2E_TMP/stderr") == 1 && ! -s "$E2E_TMP/stdout" ]] ||
  e2e_fail "not a terminal: status $status"
echo "ok"
