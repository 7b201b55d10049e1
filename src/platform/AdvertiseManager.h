#pragma once
// Recommending the game: the title scene's share button.

class AdvertiseManager {
public:
    static AdvertiseManager& getInstance();

    // Shares the catalogue's title, subject and text, the text carrying the current share link
    // of the remote configuration.
    static void shareApp();

private:
    AdvertiseManager() = default;
};
