#!/usr/bin/env bash
# The real keyboard path: what tmux sends for each key reaches the probe as the key the line
# editor expects; bytes in one write or split between writes, sequences that are no keys; the
# break key; and keys typed ahead, before the terminal is even set up, come in order.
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
  "C-c K:3" "C-z K:26" "C-s K:19" "C-q K:17"   # nothing stops or suspends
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

# Bytes written in one go (hex), and the tokens they give; "a" after a sequence that gives none
# shows that the sequence was taken whole.
bursts=(
  "31 ff 32 0d|K:49 K:50 K:13"        # an invalid byte costs only itself
  "1b 0d|K:27 K:13"                   # Esc, then the control code after it
  "1b 7f|K:27 K:8"
  "1b 5b 3c 30 3b 31 30 3b 35 4d 61|K:97"   # mouse report, SGR form
  "1b 5b 4d 20 21 21 61|K:97"               # mouse report, three bytes
  "1b 5d 31 31 3b 72 67 62 3a 30 2f 30 2f 30 07 61|K:97"   # OSC reply, ended by BEL
  "1b 5d 31 31 3b 72 67 62 3a 30 2f 30 2f 30 1b 5c 61|K:97"  # ... by ESC backslash
  "1b 50 31 24 72 30 6d 1b 5c 61|K:97"      # DCS reply
  "1b 5b 49 1b 5b 4f 61|K:97"               # focus in, focus out
  "1b 5b 32 30 30 7e 31 32 1b 5b 32 30 31 7e|K:49 K:50"   # pasted characters are typed
)
for burst in "${bursts[@]}"; do
  # shellcheck disable=SC2086 # one word per byte
  e2e_keys -H ${burst%|*}
  expected+=" ${burst#*|}"
  e2e_poll 5 e2e_words_have "$expected" || e2e_fail "after ${burst%|*}: expected \"$expected\""
done
# A character split between two writes waits for its remaining bytes.
for split in "c3/a9/K:130" "e2 98/ba/K:1" "e2/98 ba/K:1"; do
  IFS=/ read -r first second token <<<"$split"
  # shellcheck disable=SC2086
  e2e_keys -H $first
  # shellcheck disable=SC2086
  e2e_keys -H $second
  expected+=" $token"
  e2e_poll 5 e2e_words_have "$expected" || e2e_fail "after $first, $second: expected \"$expected\""
done
e2e_keys C-d
e2e_wait_for_words "$expected END"

# The break key ends the probe at once: the screen stays, the keys before it are taken.
e2e_start "stty -g >$E2E_TMP/before; $probe; echo \"exit=\$?\"; stty -g >$E2E_TMP/after; \
exec sleep 600"
e2e_wait_for "Keys:"
e2e_keys -H 61 1c 62
e2e_wait_for "exit=130"
e2e_wait_for_words "Keys: K:97 CLOSED END exit=130"
e2e_poll 5 test -s "$E2E_TMP/after" || e2e_fail "the shell did not go on after the probe"
cmp -s "$E2E_TMP/before" "$E2E_TMP/after" || e2e_fail "terminal modes not restored"

# Typed ahead while the probe pauses with raw input, before the terminal library has started:
# no echo, Enter stays 13, Ctrl-C enters 3, the cursor keys come in their ESC [ form.
e2e_start "$probe --pause $E2E_TMP/go; exec sleep 600"
e2e_wait_for "probe: input is raw"
e2e_keys 1 2 Enter 3 4 Enter Left Up BSpace C-c
touch "$E2E_TMP/go"
e2e_wait_for_words "Keys: K:49 K:50 K:13 K:51 K:52 K:13 LEFT NOCHAR K:8 K:3"
e2e_keys C-d
e2e_wait_for_words "Keys: K:49 K:50 K:13 K:51 K:52 K:13 LEFT NOCHAR K:8 K:3 END"

# A key split around a stop: the bytes that come while the probe is stopped complete it, however
# long the stop lasts (time stopped is no time the terminal had to send them). Each split gives
# the key at the end of the probe's keys. A case counts only when the probe was stopped before it
# could have stopped waiting (half a second for a character, 25 ms for Esc); a loaded machine may
# be slower than that, and the case is then tried again.
script="$E2E_TMP/script"
report="$E2E_TMP/report"
words_end_with() { [[ "$(e2e_words)" == *"$1" ]]; }
split_taken() {  # split_taken FIRST SECOND TOKEN MOST_MS: false when the stop came too late
  printf 'wait Keys:\nsplit %s %s\n' "$1" "$2" >"$script"
  e2e_run_driver "$script" "$report" "$probe"
  local stopped_after
  stopped_after=$(sed -n 's/^split bytes [0-9]* stopped after \([0-9]*\) ms$/\1/p' "$report")
  ((stopped_after < $4)) || return 1
  e2e_poll 5 words_end_with "Keys: $3" ||
    e2e_fail "$1, a stop, $2: expected \"Keys: $3\" at the end"
}
for split in "c3|a9|K:130|500" "1b|5b 44|LEFT|25" "1b 5b|44|LEFT|25" "e2 98|ba|K:1|500"; do
  IFS='|' read -r first second token most <<<"$split"
  for ((try = 1; try <= 10; try++)); do
    split_taken "${first// /}" "${second// /}" "$token" "$most" && continue 2
  done
  e2e_fail "$first, a stop, $second: the probe was never stopped within $most ms"
done
echo "ok"
