#!/usr/bin/env bash
# Signals on one terminal type and locale (the arguments): every signal whose default is to end
# the process, a second one right behind the first, one in the first milliseconds after the
# start, stop and continue, and signals while the output is blocked. Each time the terminal is
# given back as it was found (tty_tool compares the modes), the program ends by that signal (or,
# for SIGHUP, SIGINT, SIGQUIT and SIGTERM, with 128 + its number), the final screen stays and the
# shell's next line begins at column 1 of the row below it.
#
#   meruk_signals.sh xterm-256color C.UTF-8
source "$(dirname "$0")/lib.sh"
e2e_watched_setup "$@"

# start_watched [RUN OPTIONS...]: meruk under tty_tool run, at the month prompt with 12 typed;
# sets pid and tty (each start has a terminal of its own). "ended" is the shell's next line.
start_watched() {
  e2e_run_watched --before "ulimit -c 0" --after "echo ended" "$@"
  e2e_wait_for "$prompt"
  e2e_keys 1 2
  e2e_wait_for "$prompt 12"
}

# expect_end SIGNAL: ended by SIGNAL (a name), modes kept, the screen as it was, "ended" on the
# row below the prompt's, at column 1.
expect_end() {
  local number
  number=$(kill -l "$1")
  local ending="signal $number"
  [[ " HUP INT QUIT TERM " == *" $1 "* ]] && ending="(signal $number|exit $((128 + number)))"
  e2e_wait_for_report "$report" done
  e2e_report_has "$report" "$ending" || e2e_fail "SIG$1: $(tr '\n' ';' <"$report")"
  e2e_report_has "$report" "modes kept" || e2e_fail "SIG$1: terminal modes not restored"
  e2e_wait_for ended
  local prompt_row ended_row
  prompt_row=$(e2e_row_of "$prompt 12")
  ended_row=$(e2e_row_of ended)
  [[ -n $prompt_row ]] || e2e_fail "SIG$1: the final screen did not stay"
  ((ended_row == prompt_row + 1)) || e2e_fail "SIG$1: the shell's line is not on the next row"
  [[ "$(e2e_capture | sed -n "${ended_row}p")" == ended ]] ||
    e2e_fail "SIG$1: the shell's line does not begin at column 1"
  e2e_expect_cursor "0,$ended_row,1"
}

fatal_signals=(HUP INT QUIT ILL TRAP ABRT BUS FPE USR1 SEGV USR2 PIPE ALRM TERM STKFLT XCPU XFSZ
  VTALRM PROF IO PWR SYS RTMIN RTMAX)
for signal in "${fatal_signals[@]}"; do
  start_watched
  kill -s "$signal" "$pid"
  expect_end "$signal"
done

# A second signal right behind the first cannot cut the restore short.
for pair in TERM:USR1 HUP:ALRM INT:PIPE; do
  start_watched
  kill -s "${pair%:*}" "$pid"
  kill -s "${pair#*:}" "$pid" 2>/dev/null || true # the first may already have ended it
  e2e_wait_for_report "$report" done
  e2e_report_has "$report" "modes kept" || e2e_fail "SIG$pair: terminal modes not restored"
  first=$(kill -l "${pair%:*}")
  second=$(kill -l "${pair#*:}")
  e2e_report_has "$report" "(signal ($first|$second)|exit $((128 + first)))" ||
    e2e_fail "SIG$pair: $(tr '\n' ';' <"$report")"
done

# A signal at any moment of the start: the handlers are in place before the modes change, and
# whatever the start has sent so far is undone (the normal screen, the cursor shown).
screen_state() {
  e2e_tmux display-message -p -t e2e 'alternate #{alternate_on}, cursor #{cursor_flag}'
}
for delay in 0 200 400 600 800 1000 1200 1400 1600 1800 2000 2500 3000 4000 6000 10000; do
  e2e_run_watched --signal-after "$delay" TERM
  e2e_wait_for_report "$report" done
  e2e_report_has "$report" "modes kept" ||
    e2e_fail "SIGTERM $delay us after the start: terminal modes not restored"
  e2e_report_has "$report" "(signal 15|exit 143)" || e2e_fail "SIGTERM $delay us: $(cat "$report")"
  e2e_poll 5 eval '[[ "$(screen_state)" == "alternate 0, cursor 1" ]]' ||
    e2e_fail "SIGTERM $delay us after the start: $(screen_state)"
done

# SIGSTOP, the shell's own modes and other output meanwhile, SIGCONT: the program's modes come
# back, the whole screen is drawn again, and the keys work as before.
stopped() { [[ "$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null)" == T ]]; }
start_watched
program_modes=$(stty -F "$tty" -g)
kill -STOP "$pid"
e2e_poll 5 stopped "$pid" || e2e_fail "SIGSTOP did not stop meruk"
stty -F "$tty" sane
printf 'written while stopped' >"$tty"
e2e_wait_for "written while stopped"
kill -CONT "$pid"
e2e_poll 5 e2e_modes_are "$tty" "$program_modes" || e2e_fail "the program's modes did not come back"
e2e_poll 5 eval '! e2e_pane_has "written while stopped"' || e2e_fail "the screen was not redrawn"
e2e_keys BSpace 3 Enter
e2e_wait_for "Enter Egyptian Civil day:"
e2e_pane_has "$prompt 13" || e2e_fail "keys after the continue"
kill -TERM "$pid"
e2e_wait_for_report "$report" done
e2e_report_has "$report" "modes kept" || e2e_fail "modes not restored after stop and continue"

# SIGTSTP under a job-control shell: the terminal is given back while the job is stopped, and
# taken again when it goes on in the foreground.
start_watched --job
kill -TSTP "$pid"
e2e_wait_for_report "$report" "stopped, modes (kept|changed)"
e2e_report_has "$report" "stopped, modes kept" || e2e_fail "the terminal stayed raw while stopped"
e2e_poll 5 e2e_modes_are "$tty" "$program_modes" ||
  e2e_fail "the program's modes did not come back after fg"
e2e_keys BSpace 3 Enter
e2e_wait_for "Enter Egyptian Civil day:"
e2e_pane_has "$prompt 13" || e2e_fail "keys after fg"
kill -TERM "$pid"
e2e_wait_for_report "$report" done
e2e_report_has "$report" "modes kept" || e2e_fail "modes not restored after SIGTSTP and fg"

# Output blocked (the terminal stopped reading): the signal is answered all the same, the modes
# are restored; the bytes that do not fit are given up.
for signal in TERM HUP INT USR1; do
  start_watched
  "$tool" output "$tty" off
  e2e_keys 4  # its echo waits for the terminal
  started=$(date +%s%N)
  kill -s "$signal" "$pid"
  e2e_poll 5 e2e_gone "$pid" || {
    "$tool" output "$tty" on
    e2e_fail "SIG$signal not answered while the output is blocked"
  }
  ended=$(date +%s%N)
  echo "SIG$signal with blocked output: ended after $(((ended - started) / 1000000)) ms"
  "$tool" output "$tty" on
  e2e_wait_for_report "$report" done
  e2e_report_has "$report" "modes kept" || e2e_fail "SIG$signal, blocked: modes not restored"
done
echo "ok"
