// `meruk convert` and `meruk civil` as commands of the program: their arguments, the files and
// standard streams they read and write, their messages and exit statuses.
//
//   if (argc > 1 && isCommand(argv[1])) return runCommand(argc, argv);
//
// parseArguments is the pure part: the arguments after the command's name in, what to do out.
//
//   parseArguments(Command::civil, {"--format=csv", "--jd", "2305658"})
//   // csv, day numbers, the operands taken as one entry "2305658"
//   parseArguments(Command::convert, {"--format=xml"})
//   // refused: "unknown format 'xml' (text, csv or json)"
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/filter.h"
#include "cli/parsed.h"

namespace meruk::cli {

std::optional<Command> commandNamed(std::string_view name);
inline bool isCommand(std::string_view name) {
  return commandNamed(name).has_value();
}

struct Invocation {
  FilterSettings settings;
  bool help = false;
  // The operands as one entry (joined with single blanks), or as files ("-" is standard input;
  // none at all means standard input too).
  std::optional<std::string> entry;
  std::vector<std::string> files;
};

Parsed<Invocation> parseArguments(Command command, std::span<const std::string_view> arguments);

std::string_view helpText(Command command);
std::string_view usageText(Command command);

// Runs `meruk COMMAND ARGUMENTS...` (argv[1] names the command) on the standard streams and
// returns the exit status: 0 all converted, 1 some refused or the output failed, 2 a usage error
// or a file that cannot be read.
int runCommand(int argc, char** argv);

}  // namespace meruk::cli
