#!/usr/bin/env bash
# What a key costs on the terminal: a key that changes nothing on the screen (Backspace on an
# empty line, a character past the line's 255) sends not a single byte, while one that changes
# something does; and keys pasted in one write leave the same screen, cursor included, as the same
# keys typed one at a time.
source "$(dirname "$0")/lib.sh"
meruk=$(e2e_meruk)
prompt="Enter Egyptian Civil month number (1-13):"
script="$E2E_TMP/script"
report="$E2E_TMP/report"

hex() { printf '%s' "$1" | od -An -tx1 -v | tr -d ' \n'; }
digits() { local text=""; while ((${#text} < $1)); do text+=1234567890; done; echo "${text:0:$1}"; }
backspace=7f

# answer N: the bytes sent in answer to step N of the script (from 1).
answer() { sed -n "${1}s/^[a-z]* bytes //p" "$report"; }
expect_answer() {  # expect_answer STEP OPERATOR BYTES WHAT
  local bytes
  bytes=$(answer "$1")
  (("$bytes" $2 "$3")) || e2e_fail "$4: $bytes bytes sent"
}

e2e_start "sleep 600"

cat >"$script" <<SCRIPT
wait $prompt
type $backspace
type $(hex 7)
type $backspace
type $backspace
paste $(hex "$(digits 254)")
type $(hex 5)
type $(hex 6)
type $(hex 789)
type $backspace
SCRIPT
e2e_run_driver "$script" "$report" "$meruk"
expect_answer 2 == 0 "Backspace on the empty line"
expect_answer 3 '>' 0 "a digit on the empty line"
expect_answer 4 '>' 0 "Backspace after the digit"
expect_answer 5 == 0 "Backspace on the line emptied again"
expect_answer 6 '>' 0 "254 digits pasted"
expect_answer 7 '>' 0 "the 255th digit"
expect_answer 8 == 0 "a 256th digit"
expect_answer 9 == 0 "three more digits past the end of the line"
expect_answer 10 '>' 0 "Backspace on the full line"
# The line fills its rows to the last column: joined, they give the line as typed.
[[ "$(e2e_capture | tr -d '\n')" == *"$prompt $(digits 254)" ]] ||
  e2e_fail "the line is not the 254 digits left"

# A dialogue of two dates, the second one's first line running past the end of the line with
# Backspaces and refused, the window scrolling: once typed key by key, once pasted.
keys="$(hex 1)0d$(hex 66)${backspace}0d$(hex 0)0d$(hex 1600)0d$(hex y)0d"
keys+="$(hex "$(digits 300)")${backspace}${backspace}$(hex 1)0d"
keys+="$(hex 13)0d$(hex 5)0d$(hex 0)0d$(hex 1600)0d"
printf 'wait %s\ntype %s\n' "$prompt" "$keys" >"$script"
e2e_run_driver "$script" "$report" "$meruk"
e2e_wait_for "Do you want to input another date? (Y/N)?"
typed_screen=$(e2e_capture)
typed_cursor=$(e2e_cursor)
[[ "$typed_screen" == *"Illegal entry! Please retry."* ]] || e2e_fail "the long line was taken"

printf 'wait %s\npaste %s\n' "$prompt" "$keys" >"$script"
e2e_run_driver "$script" "$report" "$meruk"
e2e_wait_for "Do you want to input another date? (Y/N)?"
[[ "$(e2e_capture)" == "$typed_screen" ]] ||
  e2e_fail "the pasted keys left another screen than the typed ones:"$'\n'"$typed_screen"
e2e_expect_cursor "$typed_cursor"
echo "ok"
