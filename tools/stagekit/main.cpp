// stagekit: the stage designer's command. Subcommands solve, check, generate, render, sheets and
// edit; `stagekit help` lists their options.

#include "Commands.h"
#include "editor/window/EditorApp.h"

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    try {
        // The editor's window lives outside the toolkit's library, so its command is met here.
        if (!args.empty() && args[0] == "edit") {
            return stagekit::editor::runEdit(std::vector<std::string>(args.begin() + 1, args.end()));
        }
        const int code = stagekit::runCommand(args);
        if (args.empty() || args[0] == "help" || args[0] == "--help" || args[0] == "-h") {
            std::printf("%s", stagekit::editor::kEditUsage);
        }
        return code;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "stagekit: %s\n", e.what());
        return 2;
    }
}
