// Every asset the pipeline lists loads through the real engine on SDL: pictures with real pixels,
// sheets with the frames the game names, fonts that draw a label, sounds that decode. A broken
// file fails with its name.

#include "asset_loader.h"
#include "asset_manifest.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;
using asset_test::AssetProblem;

// Sorting makes the comparison independent of report order, since frames and sounds are checked
// after the other kinds. Duplicates are kept, so an asset reported twice breaks an expected list
// that names it once.
std::vector<std::string> namesOf(const std::vector<AssetProblem>& problems) {
    std::vector<std::string> names;
    for (const AssetProblem& p : problems)
        names.push_back(p.asset);
    std::sort(names.begin(), names.end());
    return names;
}

std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Creates missing parent folders and replaces old content. An empty text leaves a file of zero
// bytes, which exists but has nothing to decode.
void writeText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// One hidden offscreen window with a software renderer for the whole suite, as a headless run has.
class AssetLoadTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The last argument 0 keeps a driver already set in the environment. Both variables have
        // to be in place before SDL starts the subsystem that reads them: video just below, audio
        // when the loader opens its device.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        // The software renderer draws through the window's surface; the hint keeps SDL from
        // backing that surface with 3D acceleration.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        // A failed assertion leaves only this function, with sRenderer still null; the check in
        // SetUp then stops a test before it hands a null renderer to the loader.
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        sWindow = SDL_CreateWindow("assets", 0, 0, 360, 640, SDL_WINDOW_HIDDEN);
        ASSERT_NE(sWindow, nullptr) << SDL_GetError();
        sRenderer = SDL_CreateRenderer(sWindow, -1, SDL_RENDERER_SOFTWARE);
        ASSERT_NE(sRenderer, nullptr) << SDL_GetError();
    }
    // Setup may have stopped half-way, so each pointer is tested. The renderer goes before the
    // window it draws to, and the nulls let a repeated run of the suite start clean.
    static void TearDownTestSuite() {
        if (sRenderer)
            SDL_DestroyRenderer(sRenderer);
        if (sWindow)
            SDL_DestroyWindow(sWindow);
        sRenderer = nullptr;
        sWindow = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    void SetUp() override { ASSERT_NE(sRenderer, nullptr); }

    // mTemp stays empty in a test that never asked for a root, and then nothing is removed. The
    // error_code form keeps a failed removal from throwing out of the teardown.
    void TearDown() override {
        std::error_code ec;
        if (!mTemp.empty())
            fs::remove_all(mTemp, ec);
    }

    // A fresh asset root of its own.
    const fs::path& tempRoot() {
        // The random suffix keeps runs that share the temporary directory apart. The returned
        // reference is to mTemp itself, which copyAssets also uses, so this has to be called
        // before copyAssets.
        std::random_device rd;
        mTemp = fs::temp_directory_path() / ("corvalisse_assets_" + std::to_string(rd()));
        fs::create_directories(mTemp);
        return mTemp;
    }

    // Copies committed assets into the temporary root, keeping their paths.
    void copyAssets(const std::vector<std::string>& paths) {
        // The tests damage these copies, never the committed files. copy_file throws when the
        // source is missing or the target already exists, so a path may be listed only once.
        for (const std::string& rel : paths) {
            fs::create_directories((mTemp / rel).parent_path());
            fs::copy_file(fs::path(CORVALISSE_ASSETS_DIR) / rel, mTemp / rel);
        }
    }

    static inline SDL_Window* sWindow = nullptr;
    static inline SDL_Renderer* sRenderer = nullptr;
    fs::path mTemp;
};

TEST_F(AssetLoadTest, EveryListedAssetLoads) {
    const asset_test::Manifest manifest =
        asset_test::readManifest(std::string(CORVALISSE_SOURCE_DIR) + "/tools/assets/manifest.tsv");
    // A bad manifest line fails the test but does not end it: the entries that could be read are
    // still loaded below.
    for (const std::string& error : manifest.errors)
        ADD_FAILURE() << error;
    std::set<std::string> kinds;
    for (const auto& entry : manifest.entries)
        kinds.insert(entry.kind);
    // An exact match of the sets keeps an empty or shortened manifest from passing merely because
    // it gave the loader nothing to reject.
    EXPECT_EQ(kinds, (std::set<std::string>{"png", "plist", "frame", "font", "sound", "page"}))
        << "the manifest lists no asset of some kind";

    for (const AssetProblem& problem :
         asset_test::loadAssets(sRenderer, CORVALISSE_ASSETS_DIR, manifest.entries))
        ADD_FAILURE() << problem;
}

TEST_F(AssetLoadTest, BrokenFilesAreReportedByNameAndNothingElse) {
    const fs::path& root = tempRoot();
    const std::string sheet = "image/game_main/field_object/field_object.plist";
    copyAssets({"image/game_main/ui/btn_hint.png", "image/common/dialog/btn_close.png",
                "image/game_main/field_object/field_object.png", sheet, "fonts/KFhimaji.otf",
                "audio/se/btn.mp3", "audio/se/jump.mp3"});

    // A picture cut off half-way, a frame renamed in its sheet, a sound with no bytes at all.
    const fs::path truncated = root / "image/game_main/ui/btn_hint.png";
    // The file still exists with half its bytes, so it has to fail while being decoded, not while
    // being looked up.
    fs::resize_file(truncated, fs::file_size(truncated) / 2);
    std::string plist = readText(root / sheet);
    const std::string key = "<key>game_apple.png</key>";
    // Without this guard a sheet that no longer holds the key would make replace throw for a
    // position of npos.
    ASSERT_NE(plist.find(key), std::string::npos);
    // Only the key changes, so the sheet still loads and game_clod.png is still found in it;
    // game_apple.png alone goes missing.
    plist.replace(plist.find(key), key.size(), "<key>game_apple_old.png</key>");
    writeText(root / sheet, plist);
    writeText(root / "audio/se/btn.mp3", "");

    writeText(root / "manifest.tsv", "# kind\tpath\tsheet\n"
                                     "png\timage/game_main/ui/btn_hint.png\t\n"
                                     "png\timage/common/dialog/btn_close.png\t\n"
                                     "png\timage/game_main/field_object/field_object.png\t\n"
                                     "plist\t" +
                                         sheet +
                                         "\t\n"
                                         "frame\tgame_apple.png\t" +
                                         sheet +
                                         "\n"
                                         "frame\tgame_clod.png\t" +
                                         sheet +
                                         "\n"
                                         "font\tfonts/KFhimaji.otf\t\n"
                                         "sound\taudio/se/btn.mp3\t\n"
                                         "sound\taudio/se/jump.mp3\t\n");
    const asset_test::Manifest manifest = asset_test::readManifest((root / "manifest.tsv").string());
    ASSERT_TRUE(manifest.errors.empty()) << manifest.errors.front();
    // Three pictures, one sheet, two frames, one font and two sounds make nine; the heading starts
    // with # and is skipped.
    ASSERT_EQ(manifest.entries.size(), 9u);

    const std::vector<AssetProblem> problems =
        asset_test::loadAssets(sRenderer, root.string(), manifest.entries);
    for (const AssetProblem& problem : problems)
        std::cout << "  reported: " << problem << "\n";
    // Equality checks both directions: the three damaged assets must be named, and the six healthy
    // ones, among them the altered sheet itself, must not be.
    EXPECT_EQ(namesOf(problems), (std::vector<std::string>{"audio/se/btn.mp3", "game_apple.png",
                                                           "image/game_main/ui/btn_hint.png"}));
}

TEST_F(AssetLoadTest, MissingAndBlankAssetsAreReported) {
    // Files that are not there at all, a picture of nothing but transparent pixels and a frame
    // whose rectangle covers only transparent pixels of its sheet.
    const fs::path& root = tempRoot();
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, 16, 8, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(sheet, nullptr);
    SDL_FillRect(sheet, nullptr, SDL_MapRGBA(sheet->format, 0, 0, 0, 0));
    // Of the 16 x 8 sheet only columns 0 to 7 get opaque ink; columns 8 to 15 keep alpha 0.
    const SDL_Rect inked{0, 0, 8, 8};
    SDL_FillRect(sheet, &inked, SDL_MapRGBA(sheet->format, 200, 30, 30, 255));
    ASSERT_EQ(IMG_SavePNG(sheet, (root / "sheet.png").string().c_str()), 0) << IMG_GetError();
    // The surface is reused once sheet.png is saved: wiping it again gives a blank.png whose 128
    // pixels are all transparent.
    SDL_FillRect(sheet, nullptr, SDL_MapRGBA(sheet->format, 0, 0, 0, 0));
    ASSERT_EQ(IMG_SavePNG(sheet, (root / "blank.png").string().c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(sheet);
    // Only the name and the rectangle vary; offset, rotation and source size are fixed, so each
    // frame has to be 8 x 8.
    auto frame = [](const char* name, const char* rect) {
        return std::string("<key>") + name + "</key><dict><key>frame</key><string>" + rect +
               "</string><key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
               "<key>sourceSize</key><string>{8,8}</string></dict>";
    };
    // inked.png covers the painted left half and empty.png, starting at x = 8, the transparent
    // right half. One sheet thus gives a frame that passes and one that fails.
    writeText(root / "sheet.plist",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
              "<key>frames</key><dict>" +
                  frame("inked.png", "{{0,0},{8,8}}") + frame("empty.png", "{{8,0},{8,8}}") +
                  "</dict><key>metadata</key><dict><key>format</key><integer>2</integer>"
                  "<key>textureFileName</key><string>sheet.png</string></dict></dict></plist>");

    // The entries are built directly, so this test does not depend on the manifest parser.
    const std::vector<asset_test::ManifestEntry> entries = {
        {"png", "sheet.png", ""},
        {"png", "blank.png", ""},
        {"png", "gone.png", ""},
        {"plist", "sheet.plist", ""},
        {"plist", "gone.plist", ""},
        {"frame", "inked.png", "sheet.plist"},
        {"frame", "empty.png", "sheet.plist"},
        {"frame", "lost.png", "gone.plist"},
        {"font", "fonts/gone.otf", ""},
        {"sound", "audio/gone.mp3", ""},
    };
    const std::vector<AssetProblem> problems = asset_test::loadAssets(sRenderer, root.string(), entries);
    for (const AssetProblem& problem : problems)
        std::cout << "  reported: " << problem << "\n";
    // Seven of the ten entries fail; sheet.png, sheet.plist and inked.png pass. gone.plist is
    // named for itself and lost.png separately, because a frame fails with its sheet.
    EXPECT_EQ(namesOf(problems),
              (std::vector<std::string>{"audio/gone.mp3", "blank.png", "empty.png", "fonts/gone.otf",
                                        "gone.plist", "gone.png", "lost.png"}));
}

// The text holds a comment, a blank, two good entries and five faulty ones: an unknown kind, a
// frame without a sheet, an empty path, a sheet on a sound and a fourth field. The second good
// entry ends in a carriage return, which must not end up in its sheet name.
TEST(AssetManifest, LinesThatCannotBeReadAreErrorsNotSkipped) {
    const asset_test::Manifest manifest = asset_test::parseManifest("# comment\tline\n"
                                                                    "\n"
                                                                    "png\timage/a.png\t\n"
                                                                    "frame\tb.png\timage/b.plist\r\n"
                                                                    "picture\timage/c.png\t\n"
                                                                    "frame\td.png\t\n"
                                                                    "png\t\t\n"
                                                                    "sound\taudio/e.mp3\timage/b.plist\n"
                                                                    "font\tfonts/f.otf\t\textra\n");
    ASSERT_EQ(manifest.entries.size(), 2u);
    EXPECT_EQ(manifest.entries[0].path, "image/a.png");
    EXPECT_EQ(manifest.entries[1].sheet, "image/b.plist");
    ASSERT_EQ(manifest.errors.size(), 5u);
    // Errors keep the order of the text, so the first belongs to its fifth line. The number in
    // each message shows that comments and blanks are counted too.
    for (int line = 5; line <= 9; ++line)
        EXPECT_NE(manifest.errors[size_t(line - 5)].find("line " + std::to_string(line)), std::string::npos)
            << manifest.errors[size_t(line - 5)];
}

} // namespace
