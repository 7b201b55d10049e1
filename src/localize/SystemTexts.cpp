/*
 * Builds short system messages from string literals compiled into the program, so that none of
 * them needs the message table or the database. A text passes through pick as a Japanese, Chinese
 * and English triple and comes out as a Text holding the asked language beside the English.
 * Callers pass the language in, except that clearNotSaved asks shownLanguage for it. partlyLost is
 * the one text put together from parts: it picks table names and a lead separately, then joins
 * them.
 */
#include "localize/SystemTexts.h"

namespace SystemTexts {

namespace {

// Filled by position in braces at each call, so the order Japanese, Chinese, English must hold:
// swapped literals would still compile.
struct Entry {
    const char* japanese;
    const char* chinese;
    const char* english;
};

// Chinese is the default branch, so UNDECIDED also gets a text here, where LocalizeManager's own
// lookups throw -1.
Text pick(const Entry& entry, LocalizeManager::eTYPE language) {
    switch (language) {
    case LocalizeManager::JAPANESE:
        return Text{entry.japanese, entry.english};
    case LocalizeManager::ENGLISH:
        return Text{entry.english, entry.english};
    default:
        return Text{entry.chinese, entry.english};
    }
}

} // namespace

// Before LocalizeManager::initialize() the type is UNDECIDED, which falls through to Chinese, the
// same fallback as in pick.
LocalizeManager::eTYPE shownLanguage() {
    const auto type = LocalizeManager::getInstance().getLocalizeType();
    if (type == LocalizeManager::JAPANESE || type == LocalizeManager::ENGLISH)
        return type;
    return LocalizeManager::CHINESE_HK;
}

Text cannotStart(LocalizeManager::eTYPE language) {
    return pick({"ゲームを始められません", "無法開始遊戲", "Corvalisse cannot start."}, language);
}

// The switch has no default, so a compiler that checks enum switches can point out a new eCAUSE
// without a text.
Text cause(eCAUSE cause, LocalizeManager::eTYPE language) {
    switch (cause) {
    case BROKEN_FILES:
        return pick({"ゲームのファイルが見つからないか、こわれています。ゲームを入れなおしてください。",
                     "遊戲的檔案不見了或已損壞。請重新安裝遊戲。",
                     "Files of the install are missing or damaged. Please reinstall the game."},
                    language);
    case VERSION_FILE:
        return pick({"データの一覧のファイルが読めません。ゲームを入れなおしてください。",
                     "無法讀取資料版本的檔案。請重新安裝遊戲。",
                     "The data version file cannot be used. Please reinstall the game."},
                    language);
    case MISSING_SCRIPTS:
        return pick({"データのファイルが足りません。ゲームを入れなおしてください。",
                     "缺少資料檔案。請重新安裝遊戲。",
                     "A data version has no scripts. Please reinstall the game."},
                    language);
    case SCRIPT_FAILED:
        return pick({"データを作れませんでした。ゲームを入れなおしてください。あなたの記録はそのままです。",
                     "無法建立遊戲資料。請重新安裝遊戲。你的紀錄沒有改變。",
                     "A data script failed; its version was not built. Your progress is unchanged."},
                    language);
    case DATABASE:
        return pick({"記録のファイルを読み書きできません。", "無法讀寫紀錄檔案。",
                     "The game database cannot be read or written."},
                    language);
    case DATA_DIRECTORY:
        return pick({"記録を保存できません。保存先がいっぱいか、書きこめません。",
                     "無法儲存紀錄。儲存位置已滿或不能寫入。",
                     "Progress cannot be saved: the data folder is full or read-only."},
                    language);
    case LOCKED:
        return pick({"ほかのプログラムが記録のファイルを使っています。そのプログラムを終えてから、もう一度始"
                     "めてください。",
                     "另一個程式正在使用紀錄檔案。請先關閉該程式，然後再開始遊戲。",
                     "Another program is using the game data. Close it, then start the game again."},
                    language);
    case UNEXPECTED:
        return pick({"思いがけないエラーが起きました。ゲームを始めなおしてください。",
                     "發生了意外的錯誤。請重新啟動遊戲。",
                     "Something went wrong inside the game. Please start it again."},
                    language);
    }
    // Reached only by a value that matches no case; the caller still gets a full sentence.
    return cannotStart(language);
}

Text fileLabel(LocalizeManager::eTYPE language) {
    return pick({"ファイル：", "檔案：", "File:"}, language);
}

Text repaired(bool progressKept, LocalizeManager::eTYPE language) {
    if (progressKept)
        return pick({"記録のファイルがこわれていたので、作りなおしました。あなたの記録はそのままです。",
                     "紀錄檔案已損壞，已重新建立。你的紀錄已保留。",
                     "The game data was damaged and has been rebuilt. Your progress was kept."},
                    language);
    return pick({"記録のファイルがこわれていたので、作りなおしました。前の記録は読めませんでした。",
                 "紀錄檔案已損壞，已重新建立。無法讀取原有的紀錄。",
                 "The game data was damaged and has been rebuilt. The old progress could not be read."},
                language);
}

// Gives an empty Text when lostTables holds none of the known tables, so a caller can test for
// that before showing it.
Text partlyLost(const std::vector<std::string>& lostTables, LocalizeManager::eTYPE language) {
    // The order here is the order in the sentence, whatever the order of lostTables: {"item_user",
    // "stage_user"} gives "cleared stages, hint tickets".
    static const struct {
        const char* table;
        Entry name;
    } kNames[] = {{"stage_user", {"クリアしたステージ", "已通過的關卡", "cleared stages"}},
                  {"section_user", {"あつめたりんご", "收集的蘋果", "apples"}},
                  {"item_user", {"ヒントチケット", "提示券", "hint tickets"}}};
    Text names{"", ""};
    for (const auto& known : kNames) {
        for (const std::string& lost : lostTables) {
            if (lost != known.table)
                continue;
            const Text name = pick(known.name, language);
            // The separator goes in only once a name is already there, so a single name stands
            // alone.
            names.local += (names.local.empty() ? "" : "、") + name.local;
            names.english += (names.english.empty() ? "" : ", ") + name.english;
        }
    }
    // Both strings grow together in the loop, so testing one is enough.
    if (names.local.empty())
        return names;
    const Text lead = pick({"ただし、読めなかった記録ははじめからです：",
                            "但以下的紀錄無法讀取，已重新開始：", "These could not be read and start over:"},
                           language);
    // With only "section_user" lost this reads "These could not be read and start over: apples."
    const std::string english = lead.english + " " + names.english + ".";
    // English lists its names with commas and a space after the colon, as its own line does.
    if (language == LocalizeManager::ENGLISH)
        return Text{english, english};
    return Text{lead.local + names.local, english};
}

Text keptAsideLabel(LocalizeManager::eTYPE language) {
    return pick({"こわれたファイルはここにあります：", "損壞的檔案保留在：", "The damaged file was kept as:"},
                language);
}

Text tapToClose(LocalizeManager::eTYPE language) {
    return pick({"タップしてとじる", "輕按關閉", "Tap to close"}, language);
}

// Returns a plain string because only the player's language is wanted here; the English half of
// the Text is dropped.
std::string clearNotSaved() {
    return pick({"この記録は保存できませんでした", "這次的紀錄未能儲存", "This clear could not be saved."},
                shownLanguage())
        .local;
}

} // namespace SystemTexts
