# Helpers for the end-to-end tests, sourced by each test script.
#
# Every test runs its own tmux server (a private socket, no configuration file) with one session
# "e2e" whose only pane is 80 by 25, no status line, TERM=tmux-256color and a UTF-8 locale. Waits
# poll the pane with a time limit instead of sleeping. The server is killed when the script ends.
#
#   source "$(dirname "$0")/lib.sh"
#   e2e_start "$(e2e_probe)"
#   e2e_wait_for "Keys:"
#   e2e_keys BSpace
#   e2e_wait_for "K:8"

set -euo pipefail

export LANG=C.UTF-8 LC_ALL=C.UTF-8
: "${MERUK_BUILD_DIR:?MERUK_BUILD_DIR must name the build folder}"

E2E_SOCKET_BASE="meruk-e2e-$(basename "$0" .sh)-$$"
E2E_SOCKET="$E2E_SOCKET_BASE-0"
E2E_STARTS=0
E2E_TMP=$(mktemp -d)

e2e_tmux() { tmux -L "$E2E_SOCKET" -f /dev/null "$@"; }

e2e_cleanup() {
  e2e_tmux kill-server 2>/dev/null || true
  rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT

e2e_meruk() { echo "$MERUK_BUILD_DIR/meruk"; }
e2e_probe() { echo "$MERUK_BUILD_DIR/tests/e2e/terminal_probe"; }
e2e_tool() { echo "$MERUK_BUILD_DIR/tests/e2e/tty_tool"; }
e2e_driver() { echo "$MERUK_BUILD_DIR/tests/e2e/pty_driver"; }

# e2e_start COMMAND: a fresh server whose pane runs the shell command line COMMAND. Each start
# takes a new socket, so that a server still shutting down is never reached.
e2e_start() {
  e2e_tmux kill-server 2>/dev/null || true
  E2E_STARTS=$((E2E_STARTS + 1))
  E2E_SOCKET="$E2E_SOCKET_BASE-$E2E_STARTS"
  # The options apply to panes started after them: begin with a placeholder, then respawn.
  e2e_tmux new-session -d -x 80 -y 25 -s e2e "sleep 600" \; set -g status off \; \
    set -g default-terminal tmux-256color \; respawn-pane -k -t e2e "$1"
}

# e2e_respawn COMMAND [ROWS]: the pane of the running server starts COMMAND afresh, at 80 by 25
# (or 80 by ROWS).
e2e_respawn() {
  e2e_tmux resize-window -t e2e -x 80 -y "${2:-25}" \; respawn-pane -k -t e2e "$1"
}

# The pane's terminal device, for tty_tool and stty -F.
e2e_pane_tty() { e2e_tmux display-message -p -t e2e '#{pane_tty}'; }

# e2e_modes_are TTY MODES: the terminal's modes are MODES, as stty -g gives them.
e2e_modes_are() { [[ "$(stty -F "$1" -g)" == "$2" ]]; }

e2e_capture() { e2e_tmux capture-pane -p -t e2e 2>/dev/null; }

e2e_keys() { e2e_tmux send-keys -t e2e "$@"; }

# "x,y,visible" of the pane's cursor, counted from 0.
e2e_cursor() { e2e_tmux display-message -p -t e2e '#{cursor_x},#{cursor_y},#{cursor_flag}'; }

e2e_fail() {
  echo "FAIL: $*" >&2
  echo "---- pane ----" >&2
  e2e_capture | cat -A >&2 || true
  echo "---- cursor: $(e2e_cursor 2>/dev/null || echo none)" >&2
  exit 1
}

# e2e_poll SECONDS COMMAND...: true as soon as COMMAND succeeds, false after SECONDS. No test
# waits less than 5 seconds for anything: a loaded machine must not turn a test red.
e2e_poll() {
  local seconds=$1
  shift
  local attempt
  for ((attempt = 0; attempt < seconds * 20; attempt++)); do
    "$@" && return 0
    sleep 0.05
  done
  "$@"
}

e2e_pane_has() { e2e_capture | grep -qF -- "$1"; }

# The pane as one line of words: rows joined, runs of blanks squeezed.
e2e_words() { e2e_capture | tr -s ' \n' '  ' | sed 's/ $//'; }
e2e_words_have() { [[ "$(e2e_words)" == *"$1"* ]]; }

e2e_wait_for() {
  e2e_poll "${2:-5}" e2e_pane_has "$1" || e2e_fail "\"$1\" did not appear"
}

e2e_wait_for_words() {
  e2e_poll "${2:-5}" e2e_words_have "$1" || e2e_fail "\"$1\" did not appear as words"
}

e2e_cursor_is() { [[ "$(e2e_cursor)" == "$1" ]]; }

e2e_expect_cursor() {
  e2e_poll 5 e2e_cursor_is "$1" || e2e_fail "cursor $(e2e_cursor), expected $1"
}

# e2e_expect_screen < expected: the pane's first rows are exactly the given lines (trailing
# blanks aside) and every row below them is empty.
e2e_expect_screen() {
  local expected actual
  expected=$(cat)
  actual=$(e2e_capture | sed 's/ *$//')
  local rows
  rows=$(printf '%s\n' "$expected" | wc -l)
  local top rest
  top=$(printf '%s\n' "$actual" | head -n "$rows")
  rest=$(printf '%s\n' "$actual" | tail -n +"$((rows + 1))" | tr -d '\n')
  [[ "$top" == "$expected" ]] || e2e_fail "screen differs; expected:"$'\n'"$expected"
  [[ -z "$rest" ]] || e2e_fail "rows below the expected ones are not empty"
}

# A process that has ended but is not yet reaped (a zombie) counts as gone.
e2e_alive() {
  local state
  state=$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null) || return 1
  [[ -n "$state" && "$state" != Z && "$state" != X ]]
}
e2e_gone() { ! e2e_alive "$1"; }

# e2e_report_has FILE LINE: tty_tool's report FILE has the whole line LINE (a regular expression).
e2e_report_has() { grep -qxE -- "$2" "$1" 2>/dev/null; }
e2e_wait_for_report() {
  e2e_poll 5 e2e_report_has "$1" "$2" ||
    e2e_fail "no line \"$2\" in the report: $(tr '\n' ';' <"$1" 2>/dev/null)"
}
# The process id that tty_tool run reports, once it has.
e2e_reported_pid() {
  e2e_wait_for_report "$1" "pid [0-9]+"
  sed -n 's/^pid //p' "$1"
}

# e2e_row_of TEXT: the first row (from 1) of the pane that holds TEXT.
e2e_row_of() { e2e_capture | grep -nF -- "$1" | head -n 1 | cut -d: -f1; }

# e2e_read_pid FILE: waits for the probe to write its process id there.
e2e_read_pid() {
  e2e_poll 5 test -s "$1" || e2e_fail "no process id in $1"
  cat "$1"
}

# e2e_watched_setup TERMINAL_TYPE LOCALE: for the tests that watch meruk under tty_tool on one
# terminal type and locale. Sets terminal_type, locale, meruk, tool, report and prompt, and
# starts the server with an idle pane.
# shellcheck disable=SC2034 # the variables are the test scripts'
e2e_watched_setup() {
  terminal_type=${1:?terminal type}
  locale=${2:?locale}
  meruk=$(e2e_meruk)
  tool=$(e2e_tool)
  report="$E2E_TMP/report"
  prompt="Enter Egyptian Civil month number (1-13):"
  e2e_start "sleep 600"
}

# e2e_run_watched [--rows N] [--before COMMAND] [--after COMMAND] [RUN OPTIONS...]: after
# e2e_watched_setup, the pane (80 by N, 25 unless told) runs afresh the shell COMMAND before,
# meruk under tty_tool run with the options on the terminal type and locale, reporting to $report,
# then the COMMAND after. Sets pid (meruk's, once reported) and tty (the pane's terminal).
# shellcheck disable=SC2034 # the variables are the test scripts'
e2e_run_watched() {
  local rows=25 before="" after=""
  while (($# > 0)); do
    case $1 in
      --rows) rows=$2 ;;
      --before) before="$2; " ;;
      --after) after="$2; " ;;
      *) break ;;
    esac
    shift 2
  done
  rm -f "$report"
  e2e_respawn "${before}TERM=$terminal_type LANG=$locale LC_ALL=$locale \
$tool run $* $report -- $meruk; ${after}exec sleep 600" "$rows"
  pid=$(e2e_reported_pid "$report")
  tty=$(e2e_pane_tty)
}

# e2e_run_driver SCRIPT REPORT COMMAND: COMMAND under pty_driver in the pane, with the steps of
# SCRIPT; waits until the driver is done with them all, and fails when one of them failed.
e2e_run_driver() {
  rm -f "$2"
  e2e_respawn "$(e2e_driver) $1 $2 -- $3; exec sleep 600"
  e2e_poll 30 e2e_report_has "$2" "done|fail: .*" || e2e_fail "the driver did not finish"
  e2e_report_has "$2" done || e2e_fail "driver: $(tr '\n' ';' <"$2")"
}
