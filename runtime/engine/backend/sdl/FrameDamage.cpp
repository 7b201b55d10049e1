#include "engine/backend/sdl/FrameDamage.h"

#include <algorithm>

namespace floe {

namespace {

// More separate places than this are drawn as the one rectangle round them all: each place costs
// a pass over the frame's calls.
constexpr size_t kMostRects = 8;
// Damage covering this share of the target or more is drawn as the whole frame: clipping then saves
// little and costs a pass per rectangle.
constexpr double kWholeShare = 0.6;

bool empty(const SDL_Rect& r) {
    return r.w <= 0 || r.h <= 0;
}

bool contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect u;
    SDL_UnionRect(&a, &b, &u);
    return u;
}

// Overlapping rectangles become the rectangle round them until none overlap; too many become one.
void makeDisjoint(std::vector<SDL_Rect>& rects) {
    bool merged = true;
    while (merged) {
        merged = false;
        for (size_t i = 0; i < rects.size() && !merged; ++i)
            for (size_t j = i + 1; j < rects.size(); ++j)
                if (SDL_HasIntersection(&rects[i], &rects[j])) {
                    rects[i] = unite(rects[i], rects[j]);
                    rects.erase(rects.begin() + std::ptrdiff_t(j));
                    merged = true;
                    break;
                }
    }
    if (rects.size() > kMostRects) {
        SDL_Rect all = rects.front();
        for (const SDL_Rect& r : rects)
            all = unite(all, r);
        rects.assign(1, all);
    }
}

// A call that a damage rectangle would cut, and that does not cut exactly, is taken into that
// rectangle whole: drawn uncut it changes what the full frame changes.
bool takeInUncleanCuts(std::vector<SDL_Rect>& rects, const std::vector<DrawCommand>& now) {
    bool grew = false;
    for (const DrawCommand& c : now) {
        if (c.cutsExactly || empty(c.bounds))
            continue;
        for (SDL_Rect& r : rects)
            if (SDL_HasIntersection(&r, &c.bounds) && !contains(r, c.bounds)) {
                r = unite(r, c.bounds);
                grew = true;
            }
    }
    return grew;
}

} // namespace

FrameDamage findDamage(const std::vector<DrawCommand>& before, const std::vector<DrawCommand>& now,
                       const SDL_Rect& target) {
    FrameDamage damage;
    std::vector<SDL_Rect>& rects = damage.rects;
    auto add = [&](const SDL_Rect& r) {
        if (!empty(r))
            rects.push_back(r);
    };

    // What stays the same at the start and at the end; in between, calls of the same position are
    // compared one to one when neither frame has calls the other lacks.
    const size_t n = before.size(), m = now.size(), shorter = std::min(n, m);
    size_t prefix = 0;
    while (prefix < shorter && sameDrawing(before[prefix], now[prefix]))
        ++prefix;
    size_t suffix = 0;
    while (suffix < shorter - prefix && sameDrawing(before[n - 1 - suffix], now[m - 1 - suffix]))
        ++suffix;
    if (n == m) {
        for (size_t i = prefix; i < n - suffix; ++i)
            if (!sameDrawing(before[i], now[i])) {
                add(before[i].bounds);
                add(now[i].bounds);
            }
    } else {
        for (size_t i = prefix; i < n - suffix; ++i)
            add(before[i].bounds);
        for (size_t i = prefix; i < m - suffix; ++i)
            add(now[i].bounds);
    }

    makeDisjoint(rects);
    while (takeInUncleanCuts(rects, now))
        makeDisjoint(rects);

    double area = 0;
    for (SDL_Rect& r : rects) {
        SDL_IntersectRect(&r, &target, &r);
        area += double(std::max(r.w, 0)) * double(std::max(r.h, 0));
    }
    std::erase_if(rects, empty);
    if (area >= kWholeShare * double(target.w) * double(target.h)) {
        damage.whole = true;
        rects.clear();
    }
    return damage;
}

} // namespace floe
