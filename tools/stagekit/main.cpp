// stagekit: the stage designer's command. Subcommands solve, check, generate, render and sheets;
// `stagekit help` lists their options.

#include "Commands.h"

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    try {
        return stagekit::runCommand(args);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "stagekit: %s\n", e.what());
        return 2;
    }
}
