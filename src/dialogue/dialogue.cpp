#include "dialogue/dialogue.h"

#include <array>
#include <string>

#include "console/fields.h"

namespace meruk {
namespace {

// The month names keep their old transliterations ("Phaophi", "Hathyr", "Choaik", "Epeiph"): they
// are the screen's own spelling, not typos.
constexpr std::array<std::string_view, 22> titleLines = {
    "MERUK3.1",
    "CONVERSION OF EGYPTIAN CIVIL DATES TO JULIAN DATES",
    "",
    "Enter a date, expressed in the Egyptian Civil calendar.",
    "",
    "First convert the Egyptian month names into digits, thus:",
    "  I Akhet (Thoth)      =  1",
    " II Akhet (Phaophi)    =  2",
    "III Akhet (Hathyr)     =  3",
    " IV Akhet (Choaik)     =  4",
    "  I Peret (Tybi)       =  5",
    " II Peret (Mecheir)    =  6",
    "III Peret (Phamenoth)  =  7",
    " IV Peret (Pharmouthi) =  8",
    "  I Shemu (Pachons)    =  9",
    " II Shemu (Payni)      = 10",
    "III Shemu (Epeiph)     = 11",
    " IV Shemu (Mesore)     = 12",
    "The 5 Epagomenal Days  = 13",
    "",
    "Akhet = first season, Inundation; Peret = second season, Winter;",
    "Shemu = third season, Summer; I-IV = first to fourth month of season.",
};

constexpr std::array<std::string_view, 5> farewellLines = {
    "",
    "Goodbye!",
    "MERUK1.0 only worked B.C.",
    "MERUK2.0 had no automatic conversion of output into Gregorian",
    "dates (for input after 1582 A.D.).",
};

void runPass(Console console) {
  showTitleScreen(console.output);
  console.output.endLine();
  const EgyptianDate entered = readEgyptianDate(console);
  const YearEntry year = readYearEntry(console);
  const Conversion conversion = convertCivilDate(entered, year);
  showResult(console.output, entered, year, conversion.julian, conversion.gregorian);
}

}  // namespace

void printLine(ConsoleOutput& output, std::string_view text) {
  output.printText(text);
  output.endLine();
}

DialogueEnd runDialogue(Console console, const Contact& contact) {
  try {
    do {
      runPass(console);
    } while (askAnotherDate(console));
  } catch (const InputClosed&) {
    return DialogueEnd::inputClosed;
  }
  showFarewell(console.output, contact);
  return DialogueEnd::farewell;
}

void showTitleScreen(ConsoleOutput& output) {
  output.clearScreen();
  for (const std::string_view line : titleLines) printLine(output, line);
}

bool askAnotherDate(Console console) {
  console.output.endLine();
  // The question mark after "(Y/N)" comes from the prompt style: "(Y/N)? ", on purpose.
  console.input.promptedInput("Do you want to input another date? (Y/N)",
                              {.addQuestionMark = true});
  const std::string answer = console.input.readTextField();
  return compareText(answer, "Y") == 0 || compareText(answer, "y") == 0;
}

void showFarewell(ConsoleOutput& output, const Contact& contact) {
  for (const std::string_view line : farewellLines) printLine(output, line);
  std::string contactLine = "Please send any suggestions to: ";
  contactLine.append(contact.address).append(" (").append(contact.name).append(")");
  printLine(output, contactLine);
}

}  // namespace meruk
