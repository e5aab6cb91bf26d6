#!/usr/bin/env bash
# A whole pass of the real program: the title screen, the report after the window has scrolled,
# the farewell, and the final screen left on the terminal with the cursor shown below it.
source "$(dirname "$0")/lib.sh"
meruk=$(e2e_meruk)

e2e_start "stty -g >$E2E_TMP/before; $meruk; echo \"exit=\$?\"; stty -g >$E2E_TMP/after; \
exec sleep 600"
e2e_wait_for "Enter Egyptian Civil month number (1-13):"
e2e_expect_screen <<'SCREEN'
MERUK3.1
CONVERSION OF EGYPTIAN CIVIL DATES TO JULIAN DATES

Enter a date, expressed in the Egyptian Civil calendar.

First convert the Egyptian month names into digits, thus:
  I Akhet (Thoth)      =  1
 II Akhet (Phaophi)    =  2
III Akhet (Hathyr)     =  3
 IV Akhet (Choaik)     =  4
  I Peret (Tybi)       =  5
 II Peret (Mecheir)    =  6
III Peret (Phamenoth)  =  7
 IV Peret (Pharmouthi) =  8
  I Shemu (Pachons)    =  9
 II Shemu (Payni)      = 10
III Shemu (Epeiph)     = 11
 IV Shemu (Mesore)     = 12
The 5 Epagomenal Days  = 13

Akhet = first season, Inundation; Peret = second season, Winter;
Shemu = third season, Summer; I-IV = first to fourth month of season.

Enter Egyptian Civil month number (1-13):
SCREEN
e2e_expect_cursor "42,23,1"

for answer in 1 1 0 1600; do
  e2e_keys "$answer" Enter
done
e2e_wait_for "Do you want to input another date? (Y/N)?"
e2e_expect_screen <<'SCREEN'
 II Peret (Mecheir)    =  6
III Peret (Phamenoth)  =  7
 IV Peret (Pharmouthi) =  8
  I Shemu (Pachons)    =  9
 II Shemu (Payni)      = 10
III Shemu (Epeiph)     = 11
 IV Shemu (Mesore)     = 12
The 5 Epagomenal Days  = 13

Akhet = first season, Inundation; Peret = second season, Winter;
Shemu = third season, Summer; I-IV = first to fourth month of season.

Enter Egyptian Civil month number (1-13): 1
Enter Egyptian Civil day: 1
Enter (estimated) Julian(!) year between 4300 B.C. and 2200 A.D.;
if it is B.C. (B.C.E.) enter year here (otherwise put 0): 0
if it is A.D. (C.E.) enter year here (otherwise put 0): 1600

***************************************************************************
Egyptian Civil date I Akhet (Thoth), day 1 , Julian year  1600 A.D.
is Julian date July 19 , 1600 A.D. (Gregorian: July 29 , 1600 A.D.)
***************************************************************************

Do you want to input another date? (Y/N)?
SCREEN
e2e_expect_cursor "42,23,1"

e2e_keys N Enter
e2e_wait_for "exit=0"
# The final screen stays; the shell's line lands on the row below the farewell.
e2e_expect_screen <<'SCREEN'
The 5 Epagomenal Days  = 13

Akhet = first season, Inundation; Peret = second season, Winter;
Shemu = third season, Summer; I-IV = first to fourth month of season.

Enter Egyptian Civil month number (1-13): 1
Enter Egyptian Civil day: 1
Enter (estimated) Julian(!) year between 4300 B.C. and 2200 A.D.;
if it is B.C. (B.C.E.) enter year here (otherwise put 0): 0
if it is A.D. (C.E.) enter year here (otherwise put 0): 1600

***************************************************************************
Egyptian Civil date I Akhet (Thoth), day 1 , Julian year  1600 A.D.
is Julian date July 19 , 1600 A.D. (Gregorian: July 29 , 1600 A.D.)
***************************************************************************

Do you want to input another date? (Y/N)? N

Goodbye!
MERUK1.0 only worked B.C.
MERUK2.0 had no automatic conversion of output into Gregorian
dates (for input after 1582 A.D.).
Please send any suggestions to: meruk@example.org (the meruk maintainers)
exit=0
SCREEN
e2e_expect_cursor "0,24,1"
e2e_poll 5 test -s "$E2E_TMP/after" || e2e_fail "the shell did not go on after meruk"
cmp -s "$E2E_TMP/before" "$E2E_TMP/after" || e2e_fail "terminal modes not restored"
