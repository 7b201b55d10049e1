/*
 * Uploads ImGui's font atlas as an SDL texture and replays ImGui's draw lists through an
 * SDL_Renderer. The constructor stores the texture in the atlas as its id, and render takes a
 * texture from each command, so text and images go down the same path. The renderer is borrowed,
 * and both it and the ImGui context have to outlive this object, because the destructor still uses
 * the context and frees a texture of the renderer.
 */
#include "ImGuiSdlRenderer.h"

#include <imgui.h>
#include <stdexcept>
#include <string>

namespace stagekit::editor {

ImGuiSdlRenderer::ImGuiSdlRenderer(SDL_Renderer* renderer) : mRenderer(renderer) {
    ImGuiIO& io = ImGui::GetIO();
    io.BackendRendererName = "stagekit_sdl_renderer";
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    // Bytes R, G, B, A in memory: SDL's ABGR8888 on a little-endian machine, RGBA32 on any.
    mFont = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!mFont) {
        throw std::runtime_error(std::string("no texture for the editor's font: ") + SDL_GetError());
    }
    // The last argument is bytes per row at four bytes a pixel: an atlas 512 wide gives 2048.
    SDL_UpdateTexture(mFont, nullptr, pixels, width * 4);
    SDL_SetTextureBlendMode(mFont, SDL_BLENDMODE_BLEND);
    io.Fonts->SetTexID(static_cast<ImTextureID>(mFont));
}

ImGuiSdlRenderer::~ImGuiSdlRenderer() {
    // Cleared first, so the atlas does not keep the id of a destroyed texture.
    ImGui::GetIO().Fonts->SetTexID(nullptr);
    if (mFont) {
        SDL_DestroyTexture(mFont);
    }
}

void ImGuiSdlRenderer::render(ImDrawData* data) {
    if (data == nullptr || data->CmdListsCount == 0) {
        return;
    }
    SDL_Rect oldViewport;
    SDL_RenderGetViewport(mRenderer, &oldViewport);
    // Asked separately from the rectangle, because restoring needs to tell "no clipping" from a
    // clip that was set.
    const SDL_bool hadClip = SDL_RenderIsClipEnabled(mRenderer);
    SDL_Rect oldClip;
    SDL_RenderGetClipRect(mRenderer, &oldClip);
    SDL_RenderSetViewport(mRenderer, nullptr);

    const ImVec2 origin = data->DisplayPos;
    for (int n = 0; n < data->CmdListsCount; ++n) {
        const ImDrawList* list = data->CmdLists[n];
        const ImDrawVert* vertices = list->VtxBuffer.Data;
        const ImDrawIdx* indices = list->IdxBuffer.Data;
        for (const ImDrawCmd& cmd : list->CmdBuffer) {
            if (cmd.UserCallback != nullptr) {
                // The reset value is a marker, not a function that can be called. Nothing needs
                // resetting here, as clip and texture are given anew for each draw.
                if (cmd.UserCallback != ImDrawCallback_ResetRenderState) {
                    cmd.UserCallback(list, &cmd);
                }
                continue;
            }
            // ClipRect holds two corners, SDL wants a corner and a size: (10, 20, 110, 70) with
            // origin (0, 0) becomes x 10, y 20, width 100, height 50.
            const SDL_Rect clip{static_cast<int>(cmd.ClipRect.x - origin.x),
                                static_cast<int>(cmd.ClipRect.y - origin.y),
                                static_cast<int>(cmd.ClipRect.z - cmd.ClipRect.x),
                                static_cast<int>(cmd.ClipRect.w - cmd.ClipRect.y)};
            if (clip.w <= 0 || clip.h <= 0) {
                continue;
            }
            SDL_RenderSetClipRect(mRenderer, &clip);
            // A command's indices count from its own VtxOffset, so the base moves and the vertex
            // count shrinks: offset 600 in a list of 1000 leaves 400.
            const ImDrawVert* first = vertices + cmd.VtxOffset;
            const int stride = static_cast<int>(sizeof(ImDrawVert));
            SDL_RenderGeometryRaw(mRenderer, static_cast<SDL_Texture*>(cmd.GetTexID()),
                                  reinterpret_cast<const float*>(&first->pos), stride,
                                  reinterpret_cast<const SDL_Color*>(&first->col), stride,
                                  reinterpret_cast<const float*>(&first->uv), stride,
                                  list->VtxBuffer.Size - static_cast<int>(cmd.VtxOffset),
                                  indices + cmd.IdxOffset, static_cast<int>(cmd.ElemCount),
                                  static_cast<int>(sizeof(ImDrawIdx)));
        }
    }
    SDL_RenderSetViewport(mRenderer, &oldViewport);
    // A null rectangle turns clipping off again.
    SDL_RenderSetClipRect(mRenderer, hadClip ? &oldClip : nullptr);
}

} // namespace stagekit::editor
