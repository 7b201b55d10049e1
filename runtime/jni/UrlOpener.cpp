#include "jni/UrlOpener.h"

#include "engine/core/FileUtils.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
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

bool isHexDigit(char c) {
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

int hexValue(char c) {
    return std::isdigit(static_cast<unsigned char>(c))
               ? c - '0'
               : std::tolower(static_cast<unsigned char>(c)) - 'a' + 10;
}

// The path of a "file://" URL, percent-decoded; empty when it is not one we read (another host, no
// absolute path, a query or fragment, a broken escape, a raw space, a NUL or control character).
std::string decodedFilePath(const std::string& url) {
    if (!startsWithNoCase(url, "file://"))
        return {};
    const std::string encoded = url.substr(7);
    if (encoded.empty() || encoded.front() != '/')
        return {};
    std::string path;
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        char c = encoded[i];
        if (static_cast<unsigned char>(c) <= 0x20) // a raw space too: launchers may split on it
            return {};
        if (c == '%') {
            if (i + 2 >= encoded.size() || !isHexDigit(encoded[i + 1]) || !isHexDigit(encoded[i + 2]))
                return {};
            c = static_cast<char>(hexValue(encoded[i + 1]) * 16 + hexValue(encoded[i + 2]));
            i += 2;
        }
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f || c == '?' || c == '#')
            return {};
        path += c;
    }
    return path;
}

// Letters, digits and the few marks that never need escaping in a path stay; everything else is
// written as %XX, so the URL holds no space or character a launcher could split on.
std::string percentEncodePath(const std::string& path) {
    static const char* const kHex = "0123456789ABCDEF";
    std::string out;
    for (char c : path) {
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            out += c;
        } else {
            out += '%';
            out += kHex[u >> 4];
            out += kHex[u & 15];
        }
    }
    return out;
}

} // namespace

bool UrlOpener::isInstalledFile(const std::string& url) {
    const std::string path = decodedFilePath(url);
    if (path.empty())
        return false;
    std::error_code ec;
    const std::filesystem::path file = std::filesystem::canonical(path, ec);
    if (ec || !std::filesystem::is_regular_file(file, ec))
        return false;
    const std::filesystem::path root = std::filesystem::canonical(
        std::filesystem::absolute(FileUtils::getInstance().getAssetRoot(), ec), ec);
    if (ec)
        return false;
    // Inside the root: the root's parts are a prefix of the file's.
    auto rootPart = root.begin();
    auto filePart = file.begin();
    for (; rootPart != root.end(); ++rootPart, ++filePart) {
        if (filePart == file.end() || *rootPart != *filePart)
            return false;
    }
    return true;
}

std::string UrlOpener::fileUrlForAsset(const std::string& assetPath) {
    FileUtils& files = FileUtils::getInstance();
    if (!files.isFileExist(assetPath))
        return {};
    std::error_code ec;
    const std::filesystem::path full =
        std::filesystem::canonical(std::filesystem::absolute(files.fullPathForFilename(assetPath), ec), ec);
    if (ec)
        return {};
    return "file://" + percentEncodePath(full.string());
}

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
    if (!isOpenable(url) && !isInstalledFile(url)) {
        std::fprintf(stderr,
                     "UrlOpener: refusing to open \"%s\": only http and https addresses are opened "
                     "(and files of the installed game)\n",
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
