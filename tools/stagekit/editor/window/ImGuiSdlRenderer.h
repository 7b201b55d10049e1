#pragma once
// Draws Dear ImGui's frames with an SDL_Renderer. Debian's libimgui-dev compiles the SDL2 platform
// backend (events, mouse, keyboard) into its library but not the SDL_Renderer one, so this thin
// layer does that part: the font atlas as one SDL texture and every draw list through
// SDL_RenderGeometryRaw, clipped per command. Textures handed to ImGui::Image are SDL_Texture*.

#include <SDL.h>

struct ImDrawData;

namespace stagekit::editor {

class ImGuiSdlRenderer {
public:
    // Needs a current ImGui context; makes the font texture. Throws std::runtime_error when SDL
    // cannot make it.
    explicit ImGuiSdlRenderer(SDL_Renderer* renderer);
    ~ImGuiSdlRenderer();
    ImGuiSdlRenderer(const ImGuiSdlRenderer&) = delete;
    ImGuiSdlRenderer& operator=(const ImGuiSdlRenderer&) = delete;

    void render(ImDrawData* data);

private:
    SDL_Renderer* mRenderer;
    SDL_Texture* mFont = nullptr;
};

} // namespace stagekit::editor
