#pragma once
// The game's language: Japanese, Hong Kong Chinese or English. Holds the current language, stores the
// player's choice in the settings, and gives every scene the language's font, its column postfix
// in the message table and its variant of a picture file name.

#include "engine/scene/Label.h"

#include <string>

class LocalizeManager {
public:
    enum eTYPE : int {
        UNDECIDED = 0, // as an argument: the current language
        JAPANESE = 1,
        CHINESE_HK = 2,
        ENGLISH = 3, // stored as 3 from the release that brought it; 1 and 2 keep their meaning
    };

    // A text label that remembers its font. Labels in the bold font (Chinese and English) stand 7
    // points higher than asked: every placement through setPosition or setPositionY is corrected (and reading
    // the position back gives the corrected value); setPositionX leaves y alone.
    class LocalizeLabel : public floe::Label {
    public:
        // Left and top aligned, no fixed box; nullptr when the font cannot be loaded.
        static LocalizeLabel* create(const std::string& text, const std::string& fontPath, int size);

        using floe::Label::setPosition;
        void setPosition(const floe::Vec2& position) override;
        void setPositionX(float x);
        void setPositionY(float y);

        const std::string& getFontPath() const { return fontPath; }

    private:
        LocalizeLabel() = default;
        std::string fontPath;
    };

    // Default font file of the current language; empty until initialize().
    static std::string FONT;

    static LocalizeManager& getInstance();

    // At start-up: the stored language, or Hong Kong Chinese (stored) on a fresh install or when the
    // stored value is no language of the game.
    void initialize();
    // Stores the language and switches to it. Texts, labels and pictures already made stay as
    // they are.
    void setLocalizeType(eTYPE type);
    // Switches without storing.
    void changeType(eTYPE type);
    eTYPE getLocalizeType() const { return mType; }

    // Font file of JAPANESE, CHINESE_HK or ENGLISH (the bold font, as Chinese); throws -1 for
    // anything else.
    static std::string getFont(eTYPE type);
    // The language whose font file this is; UNDECIDED for any other file. The bold font answers
    // CHINESE_HK, the language it was made for.
    static eTYPE getLocalizeType(const std::string& fontPath);
    // "jp", "zh_hk" or "en" for the current language (the msg column is "value_" + postfix);
    // throws -1 while undecided.
    std::string getLocalizedPostfix() const;
    // The postfix of type; the flag changes nothing.
    static std::string getLocalizedPostfix(eTYPE type, bool);
    std::string getMsgTablePostfix() const;
    // The language's variant of a picture: Japanese uses the name as it is, Hong Kong Chinese
    // puts "_zh_hk" before every ".png", English "_en". UNDECIDED means the current language.
    std::string makeImageFileName(const std::string& name, eTYPE type) const;

    // A label for text shown to the player, in fontPath or, when it is empty, the current
    // language's font. The bold font is drawn 4 points smaller than asked with the line height
    // of the asked size, and placed at (0, 7). nullptr for any other font file; throws
    // floe::AssetError naming the font when one of the two cannot be loaded.
    LocalizeLabel* makeLabel(const std::string& text, int size, const std::string& fontPath);

private:
    LocalizeManager() = default;
    eTYPE mType = UNDECIDED;
};
