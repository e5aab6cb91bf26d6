#!/usr/bin/env bash
# Window sizes on one terminal type and locale (the arguments): started at any size from 0 by 0 to
# 65535 by 65535, meruk runs (the notice or the dialogue) in less than 64 MB, draws everything
# again once the window is 80 by 25, and a whole pass then scrolls as it should; resized while it
# runs, the same; in a storm of resizes no resize and no key is lost.
#
#   meruk_sizes.sh tmux-256color C.UTF-8
source "$(dirname "$0")/lib.sh"
e2e_watched_setup "$@"
notice="Please make this window"
most_kilobytes=$((64 * 1024))

# start_at ROWS COLUMNS: meruk on a terminal that says it has that size; sets pid and tty.
start_at() { e2e_run_watched --before "stty rows $1 cols $2"; }

peak_kilobytes() { awk '/^VmHWM:/ {print $2}' "/proc/$1/status"; }
expect_small_and_alive() {  # expect_small_and_alive WHAT
  e2e_alive "$pid" || e2e_fail "$1: meruk has ended: $(tr '\n' ';' <"$report")"
  local peak
  peak=$(peak_kilobytes "$pid")
  ((peak < most_kilobytes)) || e2e_fail "$1: $peak kB at the peak"
  echo "$1: peak $peak kB"
}
showing_something() { e2e_pane_has "$prompt" || e2e_pane_has "P"; }
title_screen_whole() {
  e2e_pane_has "MERUK3.1" && e2e_pane_has "$prompt" && ! e2e_pane_has "$notice"
}
expect_title_screen() {  # expect_title_screen WHAT
  e2e_poll 5 title_screen_whole || e2e_fail "$1: the screen was not drawn again"
  e2e_expect_cursor "42,23,1"
}

# A whole pass: the report after the window has scrolled, each line where it belongs.
expect_pass_scrolls() {  # expect_pass_scrolls WHAT
  for answer in 1 1 0 1600; do e2e_keys "$answer" Enter; done
  e2e_wait_for "Do you want to input another date? (Y/N)?"
  local expected=(
    "$prompt 1" "Enter Egyptian Civil day: 1"
    "Enter (estimated) Julian(!) year between 4300 B.C. and 2200 A.D.;"
    "if it is B.C. (B.C.E.) enter year here (otherwise put 0): 0"
    "if it is A.D. (C.E.) enter year here (otherwise put 0): 1600")
  local row=13 line
  for line in "${expected[@]}"; do
    [[ "$(e2e_capture | sed -n "${row}p" | sed 's/ *$//')" == "$line" ]] ||
      e2e_fail "$1: row $row is not \"$line\""
    row=$((row + 1))
  done
  e2e_keys N Enter
  e2e_wait_for_report "$report" done
  e2e_report_has "$report" "exit 0" || e2e_fail "$1: $(tr '\n' ';' <"$report")"
}

# Started at a size, then the window becomes 80 by 25.
for size in 0x0 1x1 24x80 25x79 1x80 25x1 25x80 25x32768 32768x100 100x32767 4000x4000 \
  65535x65535; do
  rows=${size%x*}
  columns=${size#*x}
  start_at "$rows" "$columns"
  e2e_poll 5 showing_something || e2e_fail "started at $size: nothing shown"
  expect_small_and_alive "started at $size"
  "$tool" size "$tty" 25 80
  expect_title_screen "started at $size"
  expect_pass_scrolls "started at $size"
done

# Windows taller than the 25 rows drawn: resized by the terminal itself, or stopped and continued
# under a job-control shell, meruk afterwards scrolls a whole pass exactly as it does in a window
# that had that size all along. (The terminal then has a scrolling region of its own again.)
tall_start() {  # tall_start ROWS [RUN OPTIONS]: meruk at the month prompt of an 80 by ROWS pane
  e2e_run_watched --rows "$1" "${@:2}"
  e2e_wait_for "$prompt"
}
# A pass whose report scrolls, each step awaited before the next, so that the first scroll and
# each one after it is a frame of its own, after whatever was answered before the first key.
type_tall_pass() {
  local step
  for step in "1|$prompt 1" "Enter|Enter Egyptian Civil day:" \
    "1 Enter|if it is B.C. (B.C.E.) enter year here (otherwise put 0):" \
    "0 Enter|if it is A.D. (C.E.) enter year here (otherwise put 0):" \
    "1600 Enter|Do you want to input another date? (Y/N)?"; do
    # shellcheck disable=SC2086 # one word per key
    e2e_keys ${step%%|*}
    e2e_wait_for "${step#*|}"
  done
}
screen_is() { [[ "$(e2e_capture)" == "$1" ]]; }
expect_tall_pass() {  # expect_tall_pass SCREEN WHAT
  type_tall_pass
  e2e_poll 5 screen_is "$1" || e2e_fail "$2: another screen than undisturbed:"$'\n'"$1"
  e2e_keys N Enter
  e2e_wait_for_report "$report" done
}
undisturbed_screen() {  # undisturbed_screen ROWS: the screen a pass leaves in that window
  tall_start "$1"
  type_tall_pass
  e2e_expect_cursor "42,23,1"
  e2e_capture
  e2e_keys N Enter
  e2e_wait_for_report "$report" done
}
size_is() { [[ "$(stty -F "$tty" size)" == "$1" ]]; }
for rows in 30 35; do undisturbed[rows]=$(undisturbed_screen "$rows"); done
tall_start 30
e2e_tmux resize-window -t e2e -x 80 -y 35
e2e_poll 5 size_is "35 80" || e2e_fail "the pane did not become 80 by 35"
expect_tall_pass "${undisturbed[35]}" "resized from 80 by 30 to 80 by 35"
tall_start 30 --job
program_modes=$(stty -F "$tty" -g)
kill -TSTP "$pid"
e2e_wait_for_report "$report" "stopped, modes kept"
e2e_poll 5 e2e_modes_are "$tty" "$program_modes" ||
  e2e_fail "the program's modes did not come back after fg"
expect_tall_pass "${undisturbed[30]}" "stopped and continued at 80 by 30"

# Resized while it runs: each size shows the notice or the dialogue, and the window back at 80 by
# 25 gets the whole screen again, with what was typed meanwhile.
start_at 25 80
e2e_wait_for "$prompt"
typed=""
for size in 25x32768 32768x25 65535x65535 1x1 0x0 24x80 100x100 25x80; do
  "$tool" size "$tty" "${size%x*}" "${size#*x}"
  e2e_keys 1
  typed+=1
  e2e_poll 5 showing_something || e2e_fail "resized to $size: nothing shown"
  expect_small_and_alive "resized to $size"
done
e2e_wait_for "$prompt $typed"
expect_small_and_alive "after the resizes"

# Storms of resizes between keys: after each the screen is whole again (a resize that comes
# while a key or the previous resize is being answered is easily lost), and every key is taken.
e2e_keys BSpace BSpace BSpace BSpace BSpace BSpace BSpace BSpace
e2e_poll 5 eval "! e2e_pane_has \"$prompt 1\"" || e2e_fail "the typed digits were not erased"
for round in $(seq 1 300); do
  "$tool" storm "$tty" 2 24 80 25 80 &
  storm=$!
  e2e_keys 1
  wait "$storm"
  e2e_poll 5 e2e_pane_has "$prompt 1" || e2e_fail "storm $round: key lost or screen not whole"
  e2e_poll 5 title_screen_whole || e2e_fail "storm $round: the notice stayed"
  e2e_keys BSpace
  e2e_poll 5 eval "! e2e_pane_has \"$prompt 1\"" || e2e_fail "storm $round: Backspace lost"
done
echo "ok"
