#pragma once
// The one random generator of the whole game, seeded once at program load from the system's random
// device and never reseeded.

#include <random>

class RandomUtil {
public:
    static std::mt19937 mt;
};
