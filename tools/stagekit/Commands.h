#pragma once
// The command line of stagekit, kept out of main() so tests can run the commands.

#include <string>
#include <vector>

namespace stagekit {

// Runs one subcommand; returns the process exit code (0 fine, 1 problems found, 2 bad usage).
// Throws std::exception subclasses for errors with a message for the user.
int runCommand(const std::vector<std::string>& args);

} // namespace stagekit
