#pragma once
// The game's language: Japanese or Hong Kong Chinese. Holds the current language, stores the
// player's choice in the settings, and gives every scene the language's font, its column postfix
// in the message table and its variant of a picture file name.

#include "engine/scene/Label.h"

#include <string>

class LocalizeManager {
public:
    enum eTYPE {
        UNDECIDED = 0, // as an argument: the current language
        JAPANESE = 1,
        CHINESE_HK = 2,
    };

    // A text label that remembers its font. Labels in the Chinese font stand 7 points higher than
    // asked: every placement through setPosition or setPositionY is corrected (and reading the
    // position back gives the corrected value); setPositionX leaves y alone.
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

    // A label for text shown to the player, in fontPath or, when it is empty, the current
    // language's font. The Chinese font is drawn 4 points smaller than asked with the line height
    // of the asked size, and placed at (0, 7). nullptr for any other font file; throws
    // floe::AssetError naming the font when one of the two cannot be loaded.
    LocalizeLabel* makeLabel(const std::string& text, int size, const std::string& fontPath);

private:
    LocalizeManager() = default;
    eTYPE mType = UNDECIDED;
};
