#pragma once
// The host's command line (see README.md beside this file). The program that uses the host may add
// options of its own (AppOption): the host parses them with its own and hands over their values,
// without knowing what they mean.

#include <map>
#include <string>
#include <vector>

namespace desktop {

struct HostOptions {
    bool headless = false;  // offscreen video, dummy audio, software rendering
    bool fixedStep = false; // exactly one frame interval per frame, as fast as possible
    bool fullscreen = false;
    bool verbose = false;  // --verbose: the program's debug lines on stderr (the host only passes it on)
    std::string dataDir;   // the writable directory; empty: the default
    std::string assetsDir; // the asset root; empty: the engine's default
    std::string scriptFile;
    std::string recordFile;     // what the player does, written as an input script
    std::string screenshotPath; // written when the run ends
    int width = 450;
    int height = 800;
    bool sizeGiven = false;                       // --size was given: it wins over the remembered window size
    long frames = 0;                              // quit after this many frames; 0: no limit
    std::map<std::string, std::string> appValues; // the program's own options, by name ("--language")
    // Given by the program, not the command line. The window's X11 class and Wayland app id: the
    // name of the program's desktop entry, which is how a taskbar ties the window to its entry.
    std::string windowClass;
    std::string windowIcon; // a PNG the window shows in taskbars; empty: the window manager's own
    // A file in the data directory whose lock the run holds (FolderLock.h): a second run on the
    // same data directory is refused. Empty: no lock.
    std::string instanceLock;
};

// An option of the program's own that takes one value: "--language", "ja|zh-HK", "the language".
struct AppOption {
    std::string name;
    std::string valueName;
    std::string help;
};

enum class ParseOutcome { RUN, HELP, VERSION, ERROR };

// `error` says what is wrong with the first bad argument.
ParseOutcome parseCommandLine(const std::vector<std::string>& args, HostOptions& options, std::string& error,
                              const std::vector<AppOption>& appOptions = {});

// The --help text: a usage line, what the program is, then every option.
std::string usageText(const std::string& program, const std::string& summary = {},
                      const std::vector<AppOption>& appOptions = {});

} // namespace desktop
