#pragma once
// Hands a recommendation of the game to the host activity's "share", which offers it to the
// phone's sharing facilities. Without that method sharing does nothing.

#include <string>

class Share {
public:
    static void share(const std::string& title, const std::string& subject, const std::string& text);
};
