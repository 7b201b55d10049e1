// What the board shows over the game's pieces: the solution's path square by square (numbered at
// each rest), the flicks that lose marked where they would start (red strokes out of the square:
// a trap step is one where such a flick is not the path's), the pieces that change nothing shaded,
// and the selection of the region tools. And the difficulty model's rating with its features,
// beside the verdict. All of it comes from the same analysis as the verdict, so none of it is ever
// about a board that is no longer there.

#include "Editor.h"
#include "puzzle/GameDefine.h"

#include <cmath>

namespace stagekit::editor {

namespace {

const ImVec4 kBad(1.0f, 0.45f, 0.4f, 1.0f);
const ImVec4 kDim(0.65f, 0.68f, 0.72f, 1.0f);

ImVec2 towards(int d) {
    switch (d) {
    case GameDefine::UP:
        return {0, -1};
    case GameDefine::DOWN:
        return {0, 1};
    case GameDefine::RIGHT:
        return {1, 0};
    default:
        return {-1, 0};
    }
}

// Early steps yellow, late ones orange-red, so crossings read in order.
ImU32 stepColour(size_t k, size_t steps) {
    const float t = steps > 1 ? static_cast<float>(k) / static_cast<float>(steps - 1) : 0.f;
    return IM_COL32(255, static_cast<int>(230 - 150 * t), 40, 230);
}

ImVec2 centre(const std::pair<ImVec2, ImVec2>& r) {
    return {(r.first.x + r.second.x) / 2, (r.first.y + r.second.y) / 2};
}

} // namespace

std::pair<ImVec2, ImVec2> Editor::cellRect(int x, int y) const {
    const ImVec2 c = cellOnScreen(x, y);
    // The squares' pitch from two neighbours (every board is at least 4 x 4).
    const float w = std::fabs(cellOnScreen(1, 0).x - cellOnScreen(0, 0).x);
    const float h = std::fabs(cellOnScreen(0, 1).y - cellOnScreen(0, 0).y);
    return {ImVec2(c.x - w / 2, c.y - h / 2), ImVec2(c.x + w / 2, c.y + h / 2)};
}

void Editor::drawOverlay() {
    if (mPlay || mView->playingBack() || !mView->error().empty()) {
        return;
    }
    ImDrawList* draw = ImGui::GetWindowDrawList();
    const bool current = mAnalysis && mAnalysis->revision == mModel->revision();
    if (current && mShowIdle && mAnalysis->features) {
        for (const auto& [x, y] : mAnalysis->features->idleSquares) {
            const auto r = cellRect(x, y);
            draw->AddRectFilled(r.first, r.second, IM_COL32(20, 20, 30, 150));
            draw->AddLine(r.first, r.second, IM_COL32(255, 255, 255, 110), 2);
            draw->AddLine(ImVec2(r.first.x, r.second.y), ImVec2(r.second.x, r.first.y),
                          IM_COL32(255, 255, 255, 110), 2);
        }
    }
    if (current && mShowPath) {
        const auto& path = mAnalysis->path;
        for (size_t k = 0; k < path.size(); ++k) {
            const ImU32 colour = stepColour(k, path.size());
            const auto& squares = path[k].squares;
            for (size_t s = 0; s + 1 < squares.size(); ++s) {
                draw->AddLine(cellOnScreen(squares[s].first, squares[s].second),
                              cellOnScreen(squares[s + 1].first, squares[s + 1].second), colour, 5);
            }
            for (const auto& [x, y] : squares) {
                draw->AddCircleFilled(cellOnScreen(x, y), 5, colour);
            }
        }
        // The numbers last, so a later slide through a rest square never hides its number.
        for (size_t k = 0; k < path.size(); ++k) {
            const ImU32 colour = stepColour(k, path.size());
            const auto& squares = path[k].squares;
            if (!squares.empty()) {
                const ImVec2 at = cellOnScreen(squares.back().first, squares.back().second);
                draw->AddCircleFilled(at, 13, colour);
                const std::string number = std::to_string(k + 1);
                const ImVec2 size = ImGui::CalcTextSize(number.c_str());
                draw->AddText(ImVec2(at.x - size.x / 2, at.y - size.y / 2), IM_COL32(20, 20, 30, 255),
                              number.c_str());
            }
        }
    }
    if (current && mShowTraps && mAnalysis->features) {
        const auto& losing = mAnalysis->features->losingAtStep;
        for (size_t k = 0; k < losing.size() && k < mAnalysis->path.size(); ++k) {
            const auto& from = mAnalysis->path[k].squares.front();
            const auto r = cellRect(from.first, from.second);
            const ImVec2 c = centre(r);
            const float reach = (r.second.x - r.first.x) * 0.45f;
            for (int d = 0; d < 4; ++d) {
                if ((losing[k] & (1u << d)) == 0) {
                    continue;
                }
                // A red stroke out of the square towards the losing flick, crossed at its end.
                const ImVec2 v = towards(d);
                const ImVec2 end(c.x + v.x * reach, c.y + v.y * reach);
                draw->AddLine(c, end, IM_COL32(230, 30, 40, 240), 4);
                draw->AddLine(ImVec2(end.x - 6, end.y - 6), ImVec2(end.x + 6, end.y + 6),
                              IM_COL32(230, 30, 40, 240), 3);
                draw->AddLine(ImVec2(end.x - 6, end.y + 6), ImVec2(end.x + 6, end.y - 6),
                              IM_COL32(230, 30, 40, 240), 3);
            }
        }
    }
    if (mSelection) {
        const auto a = cellRect(mSelection->x0, mSelection->y1);
        const auto b = cellRect(mSelection->x1, mSelection->y0);
        draw->AddRectFilled(a.first, b.second, IM_COL32(255, 230, 60, 50));
        draw->AddRect(a.first, b.second, IM_COL32(255, 230, 60, 255), 0, 0, 3);
    }
}

void Editor::drawRating() {
    ImGui::Checkbox("path", &mShowPath);
    ImGui::SameLine();
    ImGui::Checkbox("losing flicks", &mShowTraps);
    ImGui::SameLine();
    ImGui::Checkbox("idle pieces", &mShowIdle);
    if (!mAnalysis || mAnalysis->revision != mModel->revision() || !mAnalysis->optimum) {
        return;
    }
    if (mAnalysis->ratingToCome) {
        ImGui::TextColored(kDim, "Rating...");
        return;
    }
    if (!mAnalysis->features || !mAnalysis->features->solvable) {
        ImGui::TextColored(kDim, "No rating: the difficulty model gave up on this board");
        return;
    }
    const Features& f = *mAnalysis->features;
    ImGui::Text("Rating %.1f at move limit %d (optimum %d)", f.rating, f.moveLimit, f.optimum);
    // A column of terms in the panel's fixed-width font: a table's fitted columns collapse when
    // the panel is drawn before the rating is in.
    for (const RatingTerm& t : ratingTerms(f)) {
        ImGui::TextColored(kDim, "  %-24s", t.name);
        ImGui::SameLine();
        ImGui::Text("%+6.1f", t.points);
    }
    ImGui::Text("States in play %zu; trap steps %d; first flicks %d, %d lose, %d optimal", f.statesInPlay,
                f.trapSteps, f.firstMoves, f.losingFirstMoves, f.optimalFirstMoves);
    ImGui::Text("Optimal solutions %d; detours %d; reversals %d; longest run %d", f.optimalSolutions,
                f.detours, f.reversals, f.longestRun);
    ImGui::Text("Cleared by greedy %.0f%%, random %.0f%%, lookahead %.0f%% at first (effort %.1f flicks)",
                f.greedyClear * 100, f.randomClear * 100, f.lookaheadClear * 100, f.lookaheadEffort);
    ImGui::TextColored(f.idlePieces > 0 ? kBad : kDim, "Idle pieces %d of %d", f.idlePieces, f.pieces);
    for (const auto& w : weaknesses(f)) {
        ImGui::TextColored(kBad, "against it: %s", w.c_str());
    }
}

} // namespace stagekit::editor
