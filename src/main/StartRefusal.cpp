/*
 * Joins the local sentence, a blank line and the English sentence into one message, or returns the
 * English sentence alone for an English player.
 */
#include "main/StartRefusal.h"

namespace game_main {

std::string alreadyRunningText(LocalizeManager::eTYPE language, const std::string& dataDir) {
    const std::string english = "Corvalisse is already running with the data folder " + dataDir +
                                "; only one game at a time can use it.";
    if (language == LocalizeManager::ENGLISH)
        return english;
    // Any language other than English and Japanese gets the Chinese sentence.
    const char* local = language == LocalizeManager::JAPANESE
                            ? "ゲームはもう開いています。同じ記録で一度に開けるゲームは一つだけです。"
                            : "遊戲已經開啟了。同一份紀錄一次只可以開啟一個遊戲。";
    return std::string(local) + "\n\n" + english;
}

} // namespace game_main
