#pragma once
// Opening a web address in the system's browser.
//
// The address may come from the remote configuration, so it is outside input: only http and https
// addresses are opened, and never through a shell. The one exception is a page of our own install:
// a file URL naming an existing file inside the asset root (the privacy policy shipped with the
// game) may be opened too; any other file URL is refused. On desktop a launcher program (xdg-open by
// default) is started directly with the address as one argument; the host may put another opener
// in its place (for example SDL_OpenURL), which is still only called for addresses that pass the
// check.

#include <functional>
#include <string>
#include <vector>

namespace floe {

class UrlOpener {
public:
    // True for "http://" or "https://" (scheme in any case) followed by a host, with no
    // whitespace or control characters anywhere.
    static bool isOpenable(const std::string& url);

    // True for "file://" + an absolute path (percent-encoded) to an existing regular file that lies
    // inside the asset root once links are resolved.
    static bool isInstalledFile(const std::string& url);
    // The file URL of an asset ("privacy/page.html"), or "" when the asset does not exist.
    static std::string fileUrlForAsset(const std::string& assetPath);

    // Opens url; false when it is refused (a message on stderr says why) or the opener failed.
    // Does not wait for the browser.
    static bool openURL(const std::string& url);

    // The program and leading arguments run as program... url (searched on PATH when the program
    // has no slash). Default {"xdg-open"}.
    static void setLauncher(std::vector<std::string> command);
    // Replaces the launcher by a function; an empty function goes back to the launcher.
    static void setOpener(std::function<bool(const std::string& url)> opener);
};

} // namespace floe
