#pragma once
// A fresh install for play tests: null backend, the shipped assets, a database built from the
// shipped scripts (built once per test program and copied for each test), the item cache and the
// message catalogue loaded as the title scene leaves them, the 640 x 1136 design area, Japanese
// texts, and a recording audio engine.

#include "data/AppDataMaker.h"
#include "data/ItemUserData.h"
#include "data/UserManager.h"
#include "engine/backend/null/NullBackend.h"
#include "engine/core/AudioEngine.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/UserDefault.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture2D.h"
#include "localize/LocalizeManager.h"
#include "localize/MsgManager.h"
#include "puzzle/GameData.h"
#include "src/audio/RecordingAudioEngine.h"
#include "ui/NumNode.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <string>
#include <unistd.h>

namespace gametest {

// The shipped database, built once for the whole test program and removed when it exits.
class BuiltTemplate {
public:
    BuiltTemplate() {
        char pattern[] = "/tmp/corvalisse-game-template-XXXXXX";
        dir = mkdtemp(pattern);
        floe::FileUtils::getInstance().setAssetRoot(CORVALISSE_ASSETS_DIR);
        floe::FileUtils::getInstance().setWritablePath(dir);
        floe::UserDefault::getInstance().setFilePath(dir + "/UserDefault.xml");
        AppDataMaker::make([](int) {}, [] {});
    }
    ~BuiltTemplate() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::string dir;
};

inline const std::string& builtTemplateDir() {
    static const BuiltTemplate built;
    return built.dir;
}

class GameTest : public ::testing::Test {
protected:
    void SetUp() override {
        floe::installNullBackend();
        const std::string& source = builtTemplateDir();
        char pattern[] = "/tmp/corvalisse-game-XXXXXX";
        dir = mkdtemp(pattern);
        std::filesystem::copy(source, dir, std::filesystem::copy_options::recursive);
        floe::FileUtils::getInstance().setAssetRoot(CORVALISSE_ASSETS_DIR);
        floe::FileUtils::getInstance().setWritablePath(dir);
        floe::UserDefault::getInstance().setFilePath(dir + "/UserDefault.xml");

        auto recording = std::make_unique<RecordingAudioEngine>();
        audio = recording.get();
        floe::AudioEngine::install(std::move(recording));

        director().reset();
        director().setFrameSize(640, 1136);
        director().setDesignResolutionSize(640, 1136, floe::ResolutionPolicy::SHOW_ALL);
        LocalizeManager::getInstance().changeType(LocalizeManager::JAPANESE);
        MsgManager::getInstance().init();
        UserManager::getInstance().init(UserManager::Data{ItemUserData::selectItemUserMap()});
        GameData::isSimulate = false;
    }

    void TearDown() override {
        director().reset();
        floe::AutoreleasePool::getInstance().clear();
        floe::AudioEngine::install(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    static floe::Director& director() { return floe::Director::getInstance(); }

    // One value of the first column of the first row, read on a connection of its own.
    std::string queryOne(const std::string& sql) const {
        std::string value = "<no row>";
        sqlite3* db = nullptr;
        if (sqlite3_open((dir + "/corvalisse.db").c_str(), &db) == SQLITE_OK) {
            sqlite3_stmt* stmt = nullptr;
            if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK &&
                sqlite3_step(stmt) == SQLITE_ROW) {
                const unsigned char* text = sqlite3_column_text(stmt, 0);
                value = text ? reinterpret_cast<const char*>(text) : "NULL";
            }
            sqlite3_finalize(stmt);
        }
        sqlite3_close(db);
        return value;
    }
    int queryInt(const std::string& sql) const { return std::stoi(queryOne(sql)); }
    // Runs setup statements on a connection of its own; a failing statement fails the test.
    void exec(const std::string& sql) const {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((dir + "/corvalisse.db").c_str(), &db), SQLITE_OK);
        char* error = nullptr;
        const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
        const std::string message = error ? error : "";
        sqlite3_free(error);
        sqlite3_close(db);
        ASSERT_EQ(rc, SQLITE_OK) << message << " in " << sql;
    }

    std::string dir;
    RecordingAudioEngine* audio = nullptr;
};

// The number a NumNode draws, read back from its digit pictures (ones digit first); -1 when a
// picture is not a digit.
inline int shownNumber(const NumNode* node) {
    int value = 0;
    int scale = 1;
    for (floe::Node* child : node->getChildren()) {
        auto* sprite = dynamic_cast<floe::Sprite*>(child);
        if (!sprite || !sprite->getTexture())
            return -1;
        const std::string& path = sprite->getTexture()->getPath();
        const size_t dot = path.rfind(".png");
        if (dot == std::string::npos || dot == 0)
            return -1;
        const char digit = path[dot - 1];
        if (digit < '0' || digit > '9')
            return -1;
        value += (digit - '0') * scale;
        scale *= 10;
    }
    return value;
}

} // namespace gametest
