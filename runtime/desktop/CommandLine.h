#pragma once
// The host's command line (see README.md beside this file).

#include <string>
#include <vector>

namespace desktop {

struct HostOptions {
    bool headless = false;  // offscreen video, dummy audio, software rendering
    bool fixedStep = false; // exactly 1/60 s per frame, as fast as possible
    std::string dataDir;    // the writable directory; empty: the default
    std::string assetsDir;  // the asset root; empty: found as findAssetRoot says
    std::string scriptFile;
    std::string screenshotPath; // written when the run ends
    int width = 450;
    int height = 800;
    long frames = 0; // quit after this many frames; 0: no limit
};

enum class ParseOutcome { RUN, HELP, ERROR };

// `error` says what is wrong with the first bad argument.
ParseOutcome parseCommandLine(const std::vector<std::string>& args, HostOptions& options, std::string& error);

std::string usageText(const std::string& program);

// The asset root when --assets is not given: $CORVALISSE_ASSETS, else ./assets when it exists, else
// the assets folder of the source tree the program was built from.
std::string findAssetRoot();

} // namespace desktop
