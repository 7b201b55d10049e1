#pragma once
// The game's language: Japanese or Hong Kong Chinese. Holds the current language, stores the
// player's choice in the settings, and gives every scene the language's font, its column postfix
// in the message table and its variant of a picture file name.

#include <string>

class LocalizeManager {
public:
    enum eTYPE {
        UNDECIDED = 0, // as an argument: the current language
        JAPANESE = 1,
        CHINESE_HK = 2,
    };

    // Default font file of the current language; empty until initialize().
    static std::string FONT;

    static LocalizeManager& getInstance();

    // At start-up: the stored language, or Hong Kong Chinese (stored) on a fresh install.
    void initialize();
    // Stores the language and switches to it. Texts, labels and pictures already made stay as
    // they are.
    void setLocalizeType(eTYPE type);
    // Switches without storing.
    void changeType(eTYPE type);
    eTYPE getLocalizeType() const { return mType; }

    // Font file of JAPANESE or CHINESE_HK; throws -1 for anything else.
    static std::string getFont(eTYPE type);
    // The language whose font file this is; UNDECIDED for any other file.
    static eTYPE getLocalizeType(const std::string& fontPath);
    // "jp" or "zh_hk" for the current language; throws -1 while undecided.
    std::string getLocalizedPostfix() const;
    // The postfix of type; the flag changes nothing.
    static std::string getLocalizedPostfix(eTYPE type, bool);
    std::string getMsgTablePostfix() const;
    // The language's variant of a picture: Japanese uses the name as it is, Hong Kong Chinese
    // puts "_zh_hk" before every ".png". UNDECIDED means the current language.
    std::string makeImageFileName(const std::string& name, eTYPE type) const;

private:
    LocalizeManager() = default;
    eTYPE mType = UNDECIDED;
};
