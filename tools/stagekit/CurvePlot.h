#pragma once
// The rating of every stage over the whole game as one picture: where it climbs, where it sags, and
// where a new board size or section starts it again.

#include <string>
#include <vector>

namespace stagekit {

struct CurvePoint {
    int section = 0;
    int stageNo = 0;
    int width = 0;
    int height = 0;
    double rating = 0;
};

inline constexpr int kCurveWidth = 1600;
inline constexpr int kCurveHeight = 720;

// The points in game order, coloured by section; `behind` (another set of stages, e.g. before a
// change) in grey underneath, named `behindLabel` in the legend. Text is set in the first font under
// fontDir that has the digits and Latin letters; without one the picture is drawn unlabelled and a
// warning goes to stderr. Writes a kCurveWidth x kCurveHeight PNG to path, replacing it whole.
// Throws std::runtime_error when SDL cannot draw or the file cannot be written.
void drawCurve(const std::vector<CurvePoint>& points, const std::vector<CurvePoint>& behind,
               const std::string& behindLabel, const std::string& fontDir, const std::string& path);

} // namespace stagekit
