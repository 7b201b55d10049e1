/*
 * Fetches language tags from the page's script as C++ strings. Each script function returns a
 * UTF-8 copy made with _malloc, and take copies that and frees it, so callers never own the raw
 * block.
 */
#include "BrowserLocale.h"

#include <cstdlib>
#include <emscripten.h>

namespace {

// clang-format off
EM_JS(char*, browser_language_tag, (), {
    var tag = (navigator.languages && navigator.languages[0]) || navigator.language || "";
    var size = lengthBytesUTF8(tag) + 1;
    var out = _malloc(size);
    stringToUTF8(tag, out, size);
    return out;
});

// A missing parameter and a failed lookup both end as empty text.
EM_JS(char*, page_language_parameter, (), {
    var value = "";
    try { value = new URLSearchParams(window.location.search).get("lang") || ""; } catch (e) {}
    var size = lengthBytesUTF8(value) + 1;
    var out = _malloc(size);
    stringToUTF8(value, out, size);
    return out;
});
// clang-format on

std::string take(char* text) {
    std::string value = text ? text : "";
    std::free(text);
    return value;
}

} // namespace

namespace web {

std::string browserLanguageTag() {
    return take(browser_language_tag());
}

std::string pageLanguageParameter() {
    return take(page_language_parameter());
}

} // namespace web
