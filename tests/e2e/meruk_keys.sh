#!/usr/bin/env bash
# Editing through the real terminal: Backspace as the terminal sends it, Left, Esc, an arrow key
# that enters a blank, Ctrl-C entered as a character; and lines typed ahead, taken in order.
source "$(dirname "$0")/lib.sh"
meruk=$(e2e_meruk)

e2e_start "$meruk; echo \"exit=\$?\"; exec sleep 600"
e2e_wait_for "Enter Egyptian Civil month number (1-13):"

e2e_keys 1 4 BSpace 3 Enter                    # month 13
e2e_wait_for "Enter Egyptian Civil day:"
e2e_keys 9 9 Left
e2e_wait_for "Enter Egyptian Civil day: 9"
# Esc alone: a key right behind it in the same burst would make it an Alt combination.
e2e_keys Escape
e2e_poll 5 eval '! e2e_pane_has "Enter Egyptian Civil day: 9"' || e2e_fail "Esc did not erase"
e2e_keys 5 Enter                               # day 5
e2e_wait_for "enter year here (otherwise put 0):"
e2e_keys 0 Up Enter                            # 0 and a blank cell: still 0
e2e_wait_for "if it is A.D."
e2e_keys 1 6 0 0 C-c Enter                     # 1600 followed by code 3: still 1600
e2e_wait_for "Do you want to input another date?"
e2e_pane_has "Enter Egyptian Civil month number (1-13): 13" || e2e_fail "Backspace"
e2e_pane_has "Enter Egyptian Civil day: 5" || e2e_fail "Left and Esc"
e2e_capture | grep -qx "if it is B.C. (B.C.E.) enter year here (otherwise put 0): 0 *" ||
  e2e_fail "Up did not enter a blank"
e2e_pane_has "if it is A.D. (C.E.) enter year here (otherwise put 0): 1600♥" ||
  e2e_fail "Ctrl-C is not shown as its picture"
e2e_pane_has "Egyptian Civil date The 5 Epagomenal Days, day 5 , Julian year  1600 A.D." ||
  e2e_fail "wrong report"
e2e_pane_has "is Julian date July 18 , 1600 A.D. (Gregorian: July 28 , 1600 A.D.)" ||
  e2e_fail "wrong report"

# A second pass typed in one go, faster than the prompts appear: every key is kept, in order.
e2e_keys y Enter 6 Enter 1 0 Enter 0 Enter 1 6 0 0 Enter N Enter
e2e_wait_for "exit=0"
e2e_pane_has "is Julian date December 25 , 1600 A.D. (Gregorian: January 4 , 1601 A.D.)" ||
  e2e_fail "typed-ahead pass gave the wrong report"

# Bytes in one write: "1", a byte that is not UTF-8, "2", Enter gives the month 12; "44", Esc and
# Enter erase the line and take the Enter; the break key ends the program where it stands.
e2e_start "stty -g >$E2E_TMP/before; $meruk; echo \"exit=\$?\"; stty -g >$E2E_TMP/after; \
exec sleep 600"
e2e_wait_for "Enter Egyptian Civil month number (1-13):"
e2e_keys -H 31 ff 32 0d
e2e_wait_for "Enter Egyptian Civil day:"
e2e_pane_has "Enter Egyptian Civil month number (1-13): 12" || e2e_fail "the byte after 0xff lost"
e2e_keys -H 34 34 1b 0d
e2e_wait_for "Illegal entry! Please retry."
e2e_keys 5 C-\\
e2e_wait_for "exit=130"
day_row=$(e2e_row_of "Enter Egyptian Civil day: 5")
[[ -n $day_row ]] || e2e_fail "the screen did not stay after the break key"
[[ "$(e2e_capture | sed -n "$((day_row + 1))p")" == "exit=130" ]] ||
  e2e_fail "the shell's line is not at column 1 of the row below"
e2e_poll 5 test -s "$E2E_TMP/after" || e2e_fail "the shell did not go on after meruk"
cmp -s "$E2E_TMP/before" "$E2E_TMP/after" || e2e_fail "terminal modes not restored"
