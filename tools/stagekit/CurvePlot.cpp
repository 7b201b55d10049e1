/*
 * Lays out the ratings of two lists of stages as a line chart and writes it as a PNG. drawCurve
 * first derives the two axis mappings from the data, then paints from back to front, because a
 * later call covers an earlier one. Plot owns the SDL surface, the software renderer that draws
 * into it and one font in two sizes, and turns lines, dots and words into renderer calls. Without
 * a usable font the text calls do nothing and the shapes still appear. The picture exists only in
 * memory until save, which therefore has to come last.
 */
#include "CurvePlot.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>

namespace stagekit {

namespace {

// Margins in pixels around the plotting area, which on a 1600 x 720 canvas spans x 78 to 1576 and
// y 92 to 624. The labels sit in these margins at fixed offsets chosen in drawCurve, so a smaller
// margin needs those offsets changed with it.
constexpr int kLeft = 78;
constexpr int kRight = 24;
constexpr int kTop = 92;
constexpr int kBottom = 96;

// Okabe and Ito's colours: told apart by the colour-blind too, and none too pale on white.
constexpr SDL_Color kSectionColours[] = {{0, 114, 178, 255},   {230, 159, 0, 255}, {0, 158, 115, 255},
                                         {204, 121, 167, 255}, {213, 94, 0, 255},  {86, 180, 233, 255},
                                         {120, 120, 40, 255},  {0, 0, 0, 255}};
constexpr SDL_Color kBehind = {185, 185, 185, 255};
constexpr SDL_Color kInk = {40, 40, 40, 255};
constexpr SDL_Color kGrid = {232, 232, 232, 255};
constexpr SDL_Color kSizeMark = {150, 150, 150, 255};
constexpr SDL_Color kSectionMark = {90, 90, 90, 255};

// Sections count from 1 and the colours repeat after the last: 1 and 9 both give index 0. The
// second modulo keeps the index in range for numbers below 1, where % yields a negative result:
// section 0 gives (-1 + 8) % 8 = 7.
SDL_Color sectionColour(int section) {
    constexpr int n = static_cast<int>(std::size(kSectionColours));
    return kSectionColours[((section - 1) % n + n) % n];
}

// The labels must read "0-9", "x" and the Latin words; a font made for another script may lack them.
std::string labelFont(const std::string& fontDir) {
    // With ec passed in, a folder that cannot be opened gives an empty loop instead of an
    // exception, and the plot goes on without text. Subfolders are not searched.
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(fontDir, ec)) {
        const auto ext = entry.path().extension().string();
        if (ext == ".ttf" || ext == ".otf" || ext == ".TTF" || ext == ".OTF") {
            files.push_back(entry.path());
        }
    }
    // The directory is listed in no fixed order; sorting makes the same folder yield the same font
    // on every run.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        // The size is of no matter here, as only the glyph coverage is tested. The caller gets the
        // path and opens the file again at the sizes it needs.
        TTF_Font* font = TTF_OpenFont(file.string().c_str(), 12);
        if (!font) {
            continue;
        }
        bool all = true;
        for (const char* c = "0123456789.-xratingsecompdlbyg"; *c && all; ++c) {
            all = TTF_GlyphIsProvided32(font, static_cast<Uint32>(*c)) != 0;
        }
        TTF_CloseFont(font);
        if (all) {
            return file.string();
        }
    }
    return {};
}

class Plot {
public:
    Plot(const std::string& fontDir) {
        // No SDL subsystem is asked for: the software renderer draws into a plain surface, so no
        // window or display is needed.
        if (SDL_Init(0) != 0) {
            throw std::runtime_error(std::string("SDL cannot start: ") + SDL_GetError());
        }
        mSurface = SDL_CreateRGBSurfaceWithFormat(0, kCurveWidth, kCurveHeight, 32, SDL_PIXELFORMAT_RGB888);
        mRenderer = mSurface ? SDL_CreateSoftwareRenderer(mSurface) : nullptr;
        if (!mRenderer) {
            // A constructor that throws gets no destructor call, so whatever was obtained has to
            // be freed here.
            release();
            throw std::runtime_error(std::string("no software renderer for the curve: ") + SDL_GetError());
        }
        SDL_SetRenderDrawBlendMode(mRenderer, SDL_BLENDMODE_BLEND);
        if (TTF_Init() == 0) {
            mTtf = true;
            const std::string file = labelFont(fontDir);
            if (!file.empty()) {
                mSmall = TTF_OpenFont(file.c_str(), 13);
                mLarge = TTF_OpenFont(file.c_str(), 17);
            }
        }
        // Missing text is no error: text() and textWidth() check their font pointer and return 0
        // without one.
        if (!mSmall || !mLarge) {
            std::fprintf(stderr,
                         "stagekit: no font with Latin digits under %s: the curve is drawn without text\n",
                         fontDir.c_str());
        }
    }
    ~Plot() { release(); }
    // A copy would free the same SDL objects a second time.
    Plot(const Plot&) = delete;
    Plot& operator=(const Plot&) = delete;

    void fill(SDL_Color c) {
        SDL_SetRenderDrawColor(mRenderer, c.r, c.g, c.b, c.a);
        SDL_RenderClear(mRenderer);
    }

    // A line of any thickness as a quad; the renderer's own lines are one pixel wide.
    void line(float x0, float y0, float x1, float y1, float width, SDL_Color c) {
        // (nx, ny) is the line's normal, half the width long, and is added to and taken from both
        // ends. From (0, 10) to (100, 10) with width 2 it is (0, 1), so the quad covers y 9 to 11.
        // The lower bound on length avoids a division by zero when both ends coincide.
        const float dx = x1 - x0, dy = y1 - y0;
        const float length = std::max(1e-3f, std::hypot(dx, dy));
        const float nx = -dy / length * width / 2, ny = dx / length * width / 2;
        const SDL_Vertex v[4] = {{{x0 + nx, y0 + ny}, c, {0, 0}},
                                 {{x0 - nx, y0 - ny}, c, {0, 0}},
                                 {{x1 - nx, y1 - ny}, c, {0, 0}},
                                 {{x1 + nx, y1 + ny}, c, {0, 0}}};
        // The corners run round the outline, so these two triangles share the diagonal 0-2 and
        // fill the quad without overlap.
        const int order[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(mRenderer, nullptr, v, 4, order, 6);
    }

    void dashed(float x, float y0, float y1, SDL_Color c) {
        // Five pixels drawn and four left out; the last dash is cut at y1. From 0 to 12 that gives
        // 0-5 and 9-12.
        for (float y = y0; y < y1; y += 9) {
            line(x, y, x, std::min(y + 5, y1), 1.5f, c);
        }
    }

    // A fan of triangles round the centre, vertex 0, with the rim at 1 to 16. The modulo closes
    // the circle: for k = 15 the triangle is 0, 16, 1.
    void dot(float x, float y, float radius, SDL_Color c) {
        constexpr int kSides = 16;
        SDL_Vertex v[kSides + 1];
        int order[kSides * 3];
        v[0] = {{x, y}, c, {0, 0}};
        for (int k = 0; k < kSides; ++k) {
            const double a = 2 * M_PI * k / kSides;
            v[k + 1] = {
                {x + radius * static_cast<float>(std::cos(a)), y + radius * static_cast<float>(std::sin(a))},
                c,
                {0, 0}};
            order[k * 3] = 0;
            order[k * 3 + 1] = k + 1;
            order[k * 3 + 2] = (k + 1) % kSides + 1;
        }
        SDL_RenderGeometry(mRenderer, nullptr, v, kSides + 1, order, kSides * 3);
    }

    // Text anchored at (x, y) by alignX (0 left, 0.5 centre, 1 right) and alignY likewise; turned a
    // quarter anticlockwise when upright. Returns the width drawn.
    int text(const std::string& words, float x, float y, float alignX, float alignY, SDL_Color c,
             bool large = false, bool upright = false) {
        TTF_Font* font = large ? mLarge : mSmall;
        if (!font || words.empty()) {
            return 0;
        }
        SDL_Surface* s = TTF_RenderUTF8_Blended(font, words.c_str(), c);
        if (!s) {
            return 0;
        }
        SDL_Texture* t = SDL_CreateTextureFromSurface(mRenderer, s);
        const int w = s->w, h = s->h;
        // The texture holds its own copy of the pixels, so the surface can go as soon as its size
        // has been read.
        SDL_FreeSurface(s);
        if (!t) {
            return 0;
        }
        if (upright) {
            // Turned about its centre, the text's box stands h wide and w high around the same centre.
            const float cx = x + (0.5f - alignX) * static_cast<float>(h);
            const float cy = y + (0.5f - alignY) * static_cast<float>(w);
            // SDL takes the box as it lies before the turn and rotates it about its own centre. A
            // 60 x 20 word centred on (22, 358) gets a box starting at (-8, 348), and once turned
            // it covers x 12 to 32 and y 328 to 388.
            const SDL_Rect to{static_cast<int>(cx - w / 2.0f), static_cast<int>(cy - h / 2.0f), w, h};
            SDL_RenderCopyEx(mRenderer, t, nullptr, &to, -90, nullptr, SDL_FLIP_NONE);
        } else {
            const SDL_Rect to{static_cast<int>(std::lround(x - alignX * w)),
                              static_cast<int>(std::lround(y - alignY * h)), w, h};
            SDL_RenderCopy(mRenderer, t, nullptr, &to);
        }
        SDL_DestroyTexture(t);
        return w;
    }

    int textWidth(const std::string& words, bool large = false) {
        int w = 0, h = 0;
        TTF_Font* font = large ? mLarge : mSmall;
        if (font) {
            TTF_SizeUTF8(font, words.c_str(), &w, &h);
        }
        return w;
    }

    void save(const std::string& path) {
        // The renderer may still hold queued drawing; without the flush the surface could be saved
        // with parts missing.
        SDL_RenderFlush(mRenderer);
        // The picture is written beside its target and then renamed, so a failed write leaves an
        // earlier picture at path as it was.
        const std::string partial = path + ".partial";
        const bool saved = IMG_SavePNG(mSurface, partial.c_str()) == 0;
        if (!saved || std::rename(partial.c_str(), path.c_str()) != 0) {
            std::remove(partial.c_str());
            throw std::runtime_error("cannot write " + path + ": " + IMG_GetError());
        }
    }

private:
    // Fonts must be closed before TTF_Quit, and the renderer goes before the surface it draws
    // into. Every pointer is checked and then cleared, so this works on a half-built object and
    // may run twice.
    void release() {
        if (mSmall) {
            TTF_CloseFont(mSmall);
        }
        if (mLarge) {
            TTF_CloseFont(mLarge);
        }
        mSmall = mLarge = nullptr;
        if (mTtf) {
            TTF_Quit();
            mTtf = false;
        }
        if (mRenderer) {
            SDL_DestroyRenderer(mRenderer);
            mRenderer = nullptr;
        }
        if (mSurface) {
            SDL_FreeSurface(mSurface);
            mSurface = nullptr;
        }
    }

    SDL_Surface* mSurface = nullptr;
    SDL_Renderer* mRenderer = nullptr;
    TTF_Font* mSmall = nullptr;
    TTF_Font* mLarge = nullptr;
    bool mTtf = false;
};

// A step of 1, 2 or 5 times a power of ten that gives five to ten ticks up to top.
double tickStep(double top) {
    // top must be above zero for the logarithm. For 105, raw is 13.125 and power 10; 1 * 10 is too
    // small, so the step is 20. The factor 10 serves raw values above five times the power: top 56
    // gives raw 7 and step 10.
    const double raw = top / 8;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0, 10.0}) {
        if (m * power >= raw) {
            return m * power;
        }
    }
    // Only rounding in the logarithm could lead here, as raw is otherwise below 10 * power.
    return 10 * power;
}

std::string sizeName(const CurvePoint& p) {
    return std::to_string(p.width) + "x" + std::to_string(p.height);
}

// A band is a run of neighbouring stages with equal section and size; the same size in the next
// section starts a new band.
bool sameBand(const CurvePoint& a, const CurvePoint& b) {
    return a.section == b.section && a.width == b.width && a.height == b.height;
}

} // namespace

void drawCurve(const std::vector<CurvePoint>& points, const std::vector<CurvePoint>& behind,
               const std::string& behindLabel, const std::string& fontDir, const std::string& path) {
    Plot plot(fontDir);
    const float left = kLeft, right = kCurveWidth - kRight, top = kTop, bottom = kCurveHeight - kBottom;
    // The longer list sets the horizontal scale, and the two are matched by index, not by stage
    // number. The minimum of 1 keeps the mappings from dividing by zero when both lists are empty.
    const size_t count = std::max<size_t>(1, std::max(points.size(), behind.size()));
    // Starting at 1 keeps the scale above zero when there are no ratings or all of them are 0.
    double highest = 1;
    for (const auto* list : {&points, &behind}) {
        for (const auto& p : *list) {
            highest = std::max(highest, p.rating);
        }
    }
    // Five per cent of headroom, rounded up to a whole step: a highest rating of 100 gives step 20
    // and yMax 120.
    const double step = tickStep(highest * 1.05);
    const double yMax = std::ceil(highest * 1.05 / step) * step;
    // Each stage stands in the middle of its slot. With four stages a slot is 374.5 wide, so stage
    // 0 lies at 265.25 and the border between(1) at 452.5.
    const auto xOf = [&](size_t k) {
        return left + (right - left) * (static_cast<float>(k) + 0.5f) / static_cast<float>(count);
    };
    // Screen y grows downwards, hence the subtraction. With yMax 120 a rating of 60 lands at 358,
    // halfway between 92 and 624.
    const auto yOf = [&](double rating) {
        return bottom - (bottom - top) * static_cast<float>(std::clamp(rating, 0.0, yMax) / yMax);
    };
    // Halfway between stage k - 1 and stage k.
    const auto between = [&](size_t k) { return left + (right - left) * static_cast<float>(k) / count; };

    plot.fill({255, 255, 255, 255});
    // The extra half step keeps the top grid line when repeated addition overshoots yMax slightly;
    // yOf clamps the overshoot back onto the frame.
    for (double v = 0; v <= yMax + step / 2; v += step) {
        plot.line(left, yOf(v), right, yOf(v), 1, kGrid);
        char label[32];
        std::snprintf(label, sizeof label, step < 1 ? "%.1f" : "%.0f", v);
        plot.text(label, left - 8, yOf(v), 1, 0.5f, kInk);
    }

    // Board sizes and sections: a dashed mark where the size changes inside a section, a solid one
    // between sections; each band's size above the plot and its first stage number below it.
    for (size_t k = 0; k < points.size(); ++k) {
        const CurvePoint& p = points[k];
        const bool newSection = k == 0 || points[k - 1].section != p.section;
        // newSection is true for k = 0, so points[k - 1] is not read there.
        if (!newSection && sameBand(points[k - 1], p)) {
            continue;
        }
        if (k > 0) {
            if (newSection) {
                // Broken where the stage numbers stand, so the first one stays legible.
                plot.line(between(k), top - 26, between(k), bottom, 2, kSectionMark);
                plot.line(between(k), bottom + 24, between(k), bottom + 50, 2, kSectionMark);
            } else {
                plot.dashed(between(k), top - 26, bottom, kSizeMark);
            }
        }
        plot.text(sizeName(p), between(k) + 4, top - 6, 0, 1, kSizeMark);
        plot.text(std::to_string(p.stageNo), xOf(k), bottom + 6, 0.5f, 0, kInk);
        plot.line(xOf(k), bottom, xOf(k), bottom + 5, 1, kInk);
    }
    // Takes one run of equal sections at a time. end is one past the run, so between(end) is its
    // right border and the name is centred below the whole run.
    for (size_t k = 0; k < points.size();) {
        size_t end = k;
        while (end < points.size() && points[end].section == points[k].section) {
            ++end;
        }
        plot.text("section " + std::to_string(points[k].section), (between(k) + between(end)) / 2,
                  bottom + 30, 0.5f, 0, sectionColour(points[k].section), true);
        k = end;
    }

    // The compared stages first, so the stages of this report stay on top.
    const auto curve = [&](const std::vector<CurvePoint>& list, bool grey) {
        // Points are joined only within a section, so the curve breaks where a new one starts. The
        // dots follow in a loop of their own to lie on top of the lines, and they alone show a
        // section of one stage.
        for (size_t k = 1; k < list.size(); ++k) {
            if (list[k].section == list[k - 1].section) {
                plot.line(xOf(k - 1), yOf(list[k - 1].rating), xOf(k), yOf(list[k].rating),
                          grey ? 1.5f : 1.8f, grey ? kBehind : sectionColour(list[k].section));
            }
        }
        for (size_t k = 0; k < list.size(); ++k) {
            plot.dot(xOf(k), yOf(list[k].rating), grey ? 2.5f : 3.2f,
                     grey ? kBehind : sectionColour(list[k].section));
        }
    };
    curve(behind, true);
    curve(points, false);

    plot.line(left, bottom, right, bottom, 1.5f, kInk);
    plot.line(left, top, left, bottom, 1.5f, kInk);
    plot.text("rating", 22, (top + bottom) / 2, 0.5f, 0.5f, kInk, true, true);
    plot.text("stage in game order (the first stage number of each board size below the axis)",
              (left + right) / 2, kCurveHeight - 24, 0.5f, 0, kInk);

    // Title on the left, legend on the right of the same line.
    plot.text("Rating by stage", left, 18, 0, 0, kInk, true);
    std::vector<std::pair<std::string, SDL_Color>> legend;
    for (size_t k = 0; k < points.size(); ++k) {
        if (k == 0 || points[k].section != points[k - 1].section) {
            legend.push_back(
                {"section " + std::to_string(points[k].section), sectionColour(points[k].section)});
        }
    }
    // This entry has to come last, because the shortening below rewrites legend.back().
    if (!behind.empty()) {
        legend.push_back({"compared: " + behindLabel, kBehind});
    }
    // A long path would run into the title: its leading folders go first.
    const float room = right - left - static_cast<float>(plot.textWidth("Rating by stage", true)) - 40;
    // The 34 pixels per entry leave room for the dot and a gap, and must equal the step in the
    // drawing loop below.
    const auto legendWidth = [&] {
        float w = 0;
        for (const auto& [label, colour] : legend) {
            w += static_cast<float>(plot.textWidth(label)) + 34;
        }
        return w;
    };
    for (std::string label = behindLabel; !behind.empty() && legendWidth() > room;) {
        // The search skips the ".../" of an already shortened label; otherwise it would find that
        // same slash every time and never end. "out/old/report.csv" becomes ".../old/report.csv",
        // then ".../report.csv", and then no slash is left and the loop stops.
        const size_t slash = label.find('/', label.rfind("...", 0) == 0 ? 4 : 0);
        if (slash == std::string::npos) {
            break;
        }
        label = ".../" + label.substr(slash + 1);
        legend.back().first = "compared: " + label;
    }
    float x = right;
    // The right edge is fixed, so the entries are placed from the last to the first and still read
    // in order.
    for (auto it = legend.rbegin(); it != legend.rend(); ++it) {
        x -= static_cast<float>(plot.textWidth(it->first));
        plot.text(it->first, x, 27, 0, 0.5f, kInk);
        plot.dot(x - 10, 27, 5, it->second);
        x -= 34;
    }
    plot.save(path);
}

} // namespace stagekit
