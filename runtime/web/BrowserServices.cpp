#include "BrowserServices.h"

#include "engine/core/FileUtils.h"
#include "jni/JniHelper.h"
#include "jni/UrlOpener.h"

#include <emscripten.h>
#include <string>
#include <vector>

namespace {

// clang-format off
EM_JS(void, browser_share, (const char* pagePrefix, const char* title, const char* subject, const char* text), {
    var prefix = UTF8ToString(pagePrefix);
    var t = UTF8ToString(title), s = UTF8ToString(subject), body = UTF8ToString(text);
    console.log("share: " + t + " | " + s + "\n" + body);
    var copy = function() {
        if (navigator.clipboard && navigator.clipboard.writeText)
            navigator.clipboard.writeText(body).catch(function(e) { console.warn("share: not copied: " + e); });
        else
            console.warn("share: this browser has neither sharing nor a clipboard");
    };
    if (navigator.share) {
        // A refusal or a cancelled sheet leaves the text on the clipboard instead.
        navigator.share({title: s || t, text: body}).catch(function(e) {
            if (!e || e.name !== "AbortError") copy();
        });
    } else {
        copy();
    }
    Module[prefix + "Shared"] = (Module[prefix + "Shared"] || []);
    Module[prefix + "Shared"].push(body);
});

EM_JS(int, browser_open_tab, (const char* pagePrefix, const char* url, const char* assetRoot), {
    var prefix = UTF8ToString(pagePrefix);
    // With "noopener" the browser hands back no window even when it opened one, so there is no
    // failure to see here; a blocked pop-up shows the browser's own notice.
    var address = UTF8ToString(url), root = "file://" + UTF8ToString(assetRoot);
    // A page shipped with the game (the privacy policy) lives in the page's memory; the server has
    // the same file under assets/ beside index.html.
    if (address.indexOf(root) === 0)
        address = new URL("assets/" + address.substring(root.length), document.baseURI).href;
    window.open(address, "_blank", "noopener");
    Module[prefix + "Opened"] = (Module[prefix + "Opened"] || []);
    Module[prefix + "Opened"].push(address);
    return 1;
});
// clang-format on

} // namespace

namespace web {

void installBrowserServices(const std::string& pagePrefix) {
    using floe::JniHelper;
    JniHelper::registerStaticMethod(
        JniHelper::activityClass(), JniHelper::SHARE_METHOD, JniHelper::SHARE_SIGNATURE,
        [pagePrefix](const std::vector<std::string>& args) {
            // title, subject, text
            browser_share(pagePrefix.c_str(), args.at(0).c_str(), args.at(1).c_str(), args.at(2).c_str());
        });
    floe::UrlOpener::setOpener([pagePrefix](const std::string& url) {
        std::string root = floe::FileUtils::getInstance().getAssetRoot();
        if (!root.empty() && root.back() != '/')
            root += '/';
        return browser_open_tab(pagePrefix.c_str(), url.c_str(), root.c_str()) != 0;
    });
}

} // namespace web
