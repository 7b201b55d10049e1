#pragma once
// Text through SDL_ttf. Fonts are opened from asset paths (floe::FileUtils) and kept open, one face
// per file, set to each pixel size as it is needed. Metrics are taken at the font size in points, so layout
// is the same whatever the window size; the picture is drawn at the window's scale (never below 1) so text
// stays sharp on large windows.

#include "engine/scene/TextRenderer.h"

#include <map>
#include <set>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Rect;
struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;

namespace floe {

class SdlTextRenderer : public TextRenderer {
public:
    explicit SdlTextRenderer(SDL_Renderer* renderer) : mRenderer(renderer) {}
    ~SdlTextRenderer() override;
    SdlTextRenderer(const SdlTextRenderer&) = delete;
    SdlTextRenderer& operator=(const SdlTextRenderer&) = delete;

    bool canLoadFont(const std::string& fontFile) override;
    float measureLine(const std::string& fontFile, float fontSize, const std::string& line) override;
    float naturalLineHeight(const std::string& fontFile, float fontSize) override;
    Texture2D* render(const TextLayout& layout, const TextStyle& style) override;
    Rect pictureArea(const TextLayout& layout, const TextStyle& style) override;
    Rect inkArea(const TextLayout& layout, const TextStyle& style) override;

    // The file's font set to a pixel size (at least 1), opening it on first use; nullptr (reported
    // once per file) when it cannot be opened. The font stays at that size until the next call
    // for the same file asks for another.
    TTF_Font* font(const std::string& fontFile, int pixelSize);
    // Faces open: one per file, whatever the sizes used.
    size_t openFontCount() const { return mFonts.size(); }

    // Pictures wider or taller than this are drawn at a smaller scale instead.
    static constexpr int kMaxTexturePixels = 4096;

private:
    // One line's glyph cell in picture pixels, relative to the box's top-left.
    struct LineBox {
        const std::string* text = nullptr;
        int x = 0, y = 0, w = 0, h = 0;
    };
    float pictureScale(const TextLayout& layout) const;
    static std::vector<LineBox> lineBoxes(const TextLayout& layout, TTF_Font* f, float scale);
    // The box and every line's cell together, in picture pixels relative to the box's top-left.
    static SDL_Rect coveredArea(const TextLayout& layout, const std::vector<LineBox>& boxes, float scale);
    // The text drawn on a fresh surface covering `area` (picture pixels, relative to the box's
    // top-left); nullptr for an empty box or a font that cannot be had.
    SDL_Surface* drawCanvas(const TextLayout& layout, const TextStyle& style, float scale, SDL_Rect& area);

    struct OpenFont {
        TTF_Font* font = nullptr;
        int pixelSize = 0; // the size it is set to
    };
    SDL_Renderer* mRenderer;
    std::map<std::string, OpenFont> mFonts;
    std::set<std::string> mFailed;
};

} // namespace floe
