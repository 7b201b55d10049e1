#pragma once
// What the phone's activity does, done by the browser:
// - "share": the Web Share API where the browser has one (phones), else the text goes to the
//   clipboard; either way the text is written to the console.
// - web addresses (the privacy policy) open in a new tab, without giving it a handle on this page.
//   Only addresses that pass floe::UrlOpener's check get here; a page shipped among the assets (a
//   file URL inside the asset root) opens from the server's copy under assets/.
// Both run inside the frame that handles the tap, which the browsers count as the user's gesture.
// The page's scripts find what was shared and opened in Module.<pagePrefix>Shared and
// Module.<pagePrefix>Opened.

#include <string>

namespace web {

void installBrowserServices(const std::string& pagePrefix);

} // namespace web
