#!/usr/bin/env bash
# A window smaller than 80 by 25 shows a notice instead of the screen; keys typed meanwhile are
# kept, and the screen comes back, with them, as soon as the window is large enough again.
source "$(dirname "$0")/lib.sh"
probe=$(e2e_probe)
notice="Please make this window at least 80 columns wide and 25 rows high."

model_gone() { ! e2e_pane_has "MERUK terminal probe"; }
expect_notice() {
  e2e_wait_for "$notice"
  e2e_poll 5 model_gone || e2e_fail "the screen still shows beside the notice"
}

e2e_start "$probe; exec sleep 600"
e2e_wait_for "Keys:"
e2e_tmux resize-window -t e2e -x 70 -y 25
expect_notice
e2e_keys a b

# Larger than needed: the screen at the top left, the keys typed meanwhile on it.
e2e_tmux resize-window -t e2e -x 100 -y 30
e2e_wait_for_words "Keys: K:97 K:98"
e2e_expect_screen <<'SCREEN'
MERUK terminal probe
Pictures: ☺é ←⌂█

Keys: K:97 K:98
SCREEN
e2e_expect_cursor "16,3,1"

e2e_tmux resize-window -t e2e -x 80 -y 24
expect_notice
e2e_tmux resize-window -t e2e -x 80 -y 25
e2e_wait_for "Keys: K:97 K:98"
e2e_keys c
e2e_wait_for_words "Keys: K:97 K:98 K:99"
e2e_expect_cursor "21,3,1"
