// Pictures of stages: the text form at a hint page, and the PNG drawn by the real board.

#include "stagekit/Render.h"
#include "stagekit/StageFile.h"
#include "stagekit/StageSource.h"

#include <SDL.h>
#include <SDL_image.h>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

using namespace stagekit;

// The hint UR in steps: up stops the seal in the second row, under the block in the top left
// corner, and right then slides it along that row onto the apple. The text gives no id, so the
// 9001 expected below is what the parser fills in.
const char* const kStage = R"(
#. .. .. ..
.. .. .. G.
.. .. #. ..
.@ .. .. #.
hint: UR
perfect: 2
limit: 4
)";

TEST(Render, TextShowsTheBoardBeforeThePagesMove) {
    const StageDef def = parseStageFile(kStage);
    EXPECT_EQ(renderText(def, 0), "stage 9001  4 x 4  perfect 2  limit 4  hint UR\n"
                                  "#. .. .. ..\n.. .. .. G.\n.. .. #. ..\n.@ .. .. #.\n");
    // Page 2 is the board with U already made and R still to come. Page 0 above is the untouched
    // start and has no page line.
    EXPECT_EQ(renderText(def, 2), "stage 9001  4 x 4  perfect 2  limit 4  hint UR\n"
                                  "page 2: next move R\n"
                                  "#. .. .. ..\n.@ .. .. G.\n.. .. #. ..\n.. .. .. #.\n");
    // Two counted moves give pages 1 and 2, so page 3 is the first one out of range.
    EXPECT_THROW(renderText(def, 3), std::invalid_argument);
}

TEST(Render, PngIsTheWholeScreenDrawnByTheRealBoard) {
    ScratchDir scratch;
    const std::string path = scratch.path() + "/stage.png";
    renderPng(parseStageFile(kStage), 1, path, CORVALISSE_ASSETS_DIR);
    SDL_Surface* picture = IMG_Load(path.c_str());
    ASSERT_NE(picture, nullptr) << IMG_GetError();
    EXPECT_EQ(picture->w, 640);
    EXPECT_EQ(picture->h, 1136);
    // Something is drawn: the picture is not one colour.
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_RGB888, 0);
    // RGB888 takes 32 bits a pixel, so one uint32_t is one pixel and a single index can run over w
    // * h of them.
    const auto* pixels = static_cast<const uint32_t*>(rgb->pixels);
    bool varied = false;
    for (int i = 1; i < rgb->w * rgb->h && !varied; ++i) {
        varied = pixels[i] != pixels[0];
    }
    EXPECT_TRUE(varied);
    SDL_FreeSurface(rgb);
    SDL_FreeSurface(picture);
    // The folder does not exist, so a picture that cannot be written must raise an error and not
    // pass in silence.
    EXPECT_THROW(
        renderPng(parseStageFile(kStage), 0, scratch.path() + "/no/such/dir.png", CORVALISSE_ASSETS_DIR),
        std::runtime_error);
}

} // namespace
