#pragma once
// Process-wide puzzle state that is not part of any one board.

class GameData {
public:
    // True only while a hint replay runs; the squares, stones and the controller stay silent then.
    static bool isSimulate;
};
