#include "jni/UrlOpener.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace floe {

namespace {

struct OpenerState {
    std::mutex mutex;
    std::vector<std::string> launcher{"xdg-open"};
    std::function<bool(const std::string&)> opener;
};

OpenerState& state() {
    static OpenerState s;
    return s;
}

bool startsWithNoCase(const std::string& text, const char* prefix) {
    const std::size_t n = std::strlen(prefix);
    if (text.size() < n)
        return false;
    for (std::size_t i = 0; i < n; ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i])
            return false;
    }
    return true;
}

#ifdef __EMSCRIPTEN__
// A web page starts no programs: the browser host installs an opener that opens a tab instead.
bool launch(const std::vector<std::string>&, const std::string& url) {
    std::fprintf(stderr, "UrlOpener: no opener installed in this page; not opening %s\n", url.c_str());
    return false;
}
#else
// Starts command + url as a child process (no shell) and reaps it in the background so it never
// lingers as a zombie.
bool launch(const std::vector<std::string>& command, const std::string& url) {
    if (command.empty() || command.front().empty()) {
        std::fprintf(stderr, "UrlOpener: no launcher configured; not opening %s\n", url.c_str());
        return false;
    }
    std::vector<std::string> args = command;
    args.push_back(url);
    std::vector<char*> argv;
    for (auto& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ);
    if (rc != 0) {
        std::fprintf(stderr, "UrlOpener: cannot start %s: %s\n", argv[0], std::strerror(rc));
        return false;
    }
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}
#endif

// The address as it may be shown in a terminal: control characters become '?'.
std::string printable(const std::string& text) {
    std::string shown = text;
    for (char& c : shown) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f)
            c = '?';
    }
    return shown;
}

} // namespace

bool UrlOpener::isOpenable(const std::string& url) {
    std::size_t hostStart = 0;
    if (startsWithNoCase(url, "http://"))
        hostStart = 7;
    else if (startsWithNoCase(url, "https://"))
        hostStart = 8;
    else
        return false;
    if (hostStart >= url.size() || url[hostStart] == '/')
        return false;
    for (unsigned char c : url) {
        if (c <= 0x20 || c == 0x7f)
            return false;
    }
    return true;
}

bool UrlOpener::openURL(const std::string& url) {
    if (!isOpenable(url)) {
        std::fprintf(stderr, "UrlOpener: refusing to open \"%s\": only http and https addresses are opened\n",
                     printable(url).c_str());
        return false;
    }
    std::vector<std::string> command;
    std::function<bool(const std::string&)> opener;
    {
        std::lock_guard lock(state().mutex);
        command = state().launcher;
        opener = state().opener;
    }
    if (opener)
        return opener(url);
    return launch(command, url);
}

void UrlOpener::setLauncher(std::vector<std::string> command) {
    std::lock_guard lock(state().mutex);
    state().launcher = std::move(command);
}

void UrlOpener::setOpener(std::function<bool(const std::string& url)> opener) {
    std::lock_guard lock(state().mutex);
    state().opener = std::move(opener);
}

} // namespace floe
