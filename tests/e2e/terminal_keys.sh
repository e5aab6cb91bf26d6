#!/usr/bin/env bash
# The real keyboard path: what tmux sends for each key reaches the probe as the key the line
# editor expects, and keys typed ahead, before the terminal is even set up, come in order.
source "$(dirname "$0")/lib.sh"
probe=$(e2e_probe)

# One key at a time, each awaited before the next (an Esc followed at once by another key would
# be Alt with that key). A key name for tmux, or "-l TEXT" for typed text, and the token.
cases=(
  "BSpace K:8"    # the terminal's Backspace: tmux sends DEL (127)
  "C-h K:8"
  "Left LEFT"
  "Escape K:27"   # alone, after the escape delay
  "Up NOCHAR" "Down NOCHAR" "Right NOCHAR" "Home NOCHAR" "End NOCHAR" "PPage NOCHAR"
  "NPage NOCHAR" "IC NOCHAR" "DC NOCHAR" "F1 NOCHAR" "F5 NOCHAR" "F12 NOCHAR" "C-Left NOCHAR"
  "M-x NOCHAR"    # Alt-x: Esc and x in one go, a single key
  "M-[ NOCHAR"
  "C-c K:3" "C-z K:26" "C-\\ K:28" "C-s K:19" "C-q K:17"   # nothing stops or suspends
  "Enter K:13" "C-m K:13" "C-j K:10" "Tab K:9" "a K:97"
  "-l:é K:130" "-l:☺ K:1" "-l:£ K:156" "-l:€ NOCHAR"
)

e2e_start "$probe; exec sleep 600"
e2e_wait_for "Keys:"
expected="Keys:"
for case in "${cases[@]}"; do
  key=${case% *}
  token=${case##* }
  if [[ $key == -l:* ]]; then
    e2e_keys -l "${key#-l:}"
  else
    e2e_keys "$key"
  fi
  expected+=" $token"
  e2e_poll 5 e2e_words_have "$expected" || e2e_fail "after $key: expected \"$expected\""
done
e2e_keys C-d
e2e_wait_for_words "$expected END"

# Typed ahead while the probe pauses with raw input, before the terminal library has started:
# no echo, Enter stays 13, Ctrl-C enters 3, the cursor keys come in their ESC [ form.
e2e_start "$probe --pause 1500; exec sleep 600"
e2e_wait_for "probe: input is raw"
e2e_keys 1 2 Enter 3 4 Enter Left Up BSpace C-c
e2e_wait_for_words "Keys: K:49 K:50 K:13 K:51 K:52 K:13 LEFT NOCHAR K:8 K:3"
e2e_keys C-d
e2e_wait_for_words "Keys: K:49 K:50 K:13 K:51 K:52 K:13 LEFT NOCHAR K:8 K:3 END"
