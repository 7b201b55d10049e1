#pragma once
// Colours: 8-bit RGB (node colour) and RGBA (layer fills, draw calls).

#include <cstdint>

namespace floe {

struct Color3B {
    uint8_t r = 255, g = 255, b = 255;
    // Spelled out so Color3B(r, g, b) also builds where the compiler lacks C++20's parenthesised
    // aggregate initialisation (the web build's clang).
    constexpr Color3B() = default;
    constexpr Color3B(uint8_t r_, uint8_t g_, uint8_t b_) : r(r_), g(g_), b(b_) {}
    constexpr bool operator==(const Color3B&) const = default;

    static const Color3B WHITE;
    static const Color3B BLACK;
};
inline constexpr Color3B Color3B::WHITE{255, 255, 255};
inline constexpr Color3B Color3B::BLACK{0, 0, 0};

struct Color4B {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr Color4B() = default;
    constexpr Color4B(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr Color4B(const Color3B& c, uint8_t a_) : r(c.r), g(c.g), b(c.b), a(a_) {}
    constexpr bool operator==(const Color4B&) const = default;
};

} // namespace floe
