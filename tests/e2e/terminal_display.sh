#!/usr/bin/env bash
# The backend shows the model's rows and cursor exactly, control codes as their pictures (and as
# "?" outside UTF-8), and leaves the final screen on the terminal after the end, with the cursor
# shown on the row below the last output and the terminal modes as they were.
source "$(dirname "$0")/lib.sh"
probe=$(e2e_probe)

# UTF-8: the model's rows, the cursor hidden while drawing, shown while a key is awaited.
e2e_start "stty -g >$E2E_TMP/before; $probe --hold $E2E_TMP/go; echo \"exit=\$?\"; \
stty -g >$E2E_TMP/after; exec sleep 600"
e2e_wait_for "Keys:"
[[ "$(e2e_cursor)" == *,0 ]] || e2e_fail "cursor visible while the screen is only shown"
touch "$E2E_TMP/go"
# Pictures of codes 1, 130, 0, 27, 127, 219: the escape code is shown, never sent.
e2e_expect_screen <<'SCREEN'
MERUK terminal probe
Pictures: ☺é ←⌂█

Keys:
SCREEN
e2e_expect_cursor "6,3,1"

e2e_keys x
e2e_wait_for "K:120"
e2e_expect_cursor "12,3,1"
e2e_keys C-d
e2e_wait_for "exit=0"
# The shell's own line lands right where the cursor was left: the row below the last output.
e2e_expect_screen <<'SCREEN'
MERUK terminal probe
Pictures: ☺é ←⌂█

Keys: K:120 END
exit=0
SCREEN
e2e_expect_cursor "0,5,1"
e2e_poll 5 test -s "$E2E_TMP/after" || e2e_fail "the shell did not go on after the probe"
cmp -s "$E2E_TMP/before" "$E2E_TMP/after" ||
  e2e_fail "terminal modes not restored: $(cat "$E2E_TMP/before") vs $(cat "$E2E_TMP/after")"

# A locale that is not UTF-8: the same codes as "?", code 0 still blank.
e2e_start "LANG=C LC_ALL=C $probe; exec sleep 600"
e2e_wait_for "Keys:"
e2e_expect_screen <<'SCREEN'
MERUK terminal probe
Pictures: ?? ???

Keys:
SCREEN
