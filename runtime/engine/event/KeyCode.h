#pragma once
// The keys an application hears, whatever made them: a keyboard, a game controller or a phone's
// buttons. A host maps its devices onto these; what each one does is the application's (a focus
// moves, a board flicks, a button is pressed).

namespace floe {

enum class KeyCode {
    BACK, // Escape, a pad's B, a phone's back button
    UP,   // arrow keys, a pad's d-pad and left stick
    DOWN,
    LEFT,
    RIGHT,
    NEXT,          // Tab
    PREVIOUS,      // Shift+Tab
    PRESS,         // Enter, Space, a pad's A
    SHOULDER_LEFT, // a pad's shoulder buttons; Page Up and Page Down on a keyboard
    SHOULDER_RIGHT,
    BUTTON_X, // a pad's other face buttons
    BUTTON_Y,
    START,    // a pad's start (menu) button
    LETTER_A, // a letter key, LETTER_A + 0 to 25 (letterKey)
    LETTER_Z = LETTER_A + 25,
};

// The key of a letter 'a' to 'z' (either case); BACK stands for anything else, which no caller
// should pass.
constexpr KeyCode letterKey(char letter) {
    if (letter >= 'A' && letter <= 'Z')
        letter = char(letter - 'A' + 'a');
    if (letter < 'a' || letter > 'z')
        return KeyCode::BACK;
    return KeyCode(int(KeyCode::LETTER_A) + (letter - 'a'));
}

constexpr bool isDirectionKey(KeyCode key) {
    return key == KeyCode::UP || key == KeyCode::DOWN || key == KeyCode::LEFT || key == KeyCode::RIGHT;
}

} // namespace floe
