/*
 * Brings text from the web page into C++. Each JavaScript function returns a malloc'd UTF-8 buffer
 * that its caller owns, and take turns it into a std::string. The environment crosses as one block
 * of lines, which pageEnvironment splits into pairs.
 */
#include "BrowserPage.h"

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

// An absent parameter, an empty one and a failed lookup all give "", so callers cannot tell them
// apart.
EM_JS(char*, page_address_parameter, (const char* name), {
    var value = "";
    try { value = new URLSearchParams(window.location.search).get(UTF8ToString(name)) || ""; } catch (e) {}
    var size = lengthBytesUTF8(value) + 1;
    var out = _malloc(size);
    stringToUTF8(value, out, size);
    return out;
});

// What the page put in Module.ENV, as "NAME=value" lines.
EM_JS(char*, page_environment, (), {
    var lines = "";
    var env = Module.ENV || {};
    for (var name in env)
        if (typeof env[name] === "string" && name.indexOf("=") < 0 && name.indexOf("\n") < 0 && env[name].indexOf("\n") < 0)
            lines += name + "=" + env[name] + "\n";
    var size = lengthBytesUTF8(lines) + 1;
    var out = _malloc(size);
    stringToUTF8(lines, out, size);
    return out;
});
// clang-format on

std::string take(char* text) {
    // The copy must come before the free, since text is the only handle on the buffer.
    std::string value = text ? text : "";
    std::free(text);
    return value;
}

} // namespace

namespace web {

std::string browserLanguageTag() {
    return take(browser_language_tag());
}

std::string pageParameter(const std::string& name) {
    return take(page_address_parameter(name.c_str()));
}

std::vector<std::pair<std::string, std::string>> pageEnvironment() {
    const std::string text = take(page_environment());
    std::vector<std::pair<std::string, std::string>> variables;
    for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        const size_t eq = text.find('=', start);
        // Splits at the first '=', so "A=b=c" gives "A" and "b=c"; an empty name is dropped.
        if (eq > start && eq < end)
            variables.emplace_back(text.substr(start, eq - start), text.substr(eq + 1, end - eq - 1));
    }
    return variables;
}

} // namespace web
