#include "data/AppDataMaker.h"

#include "data/ItemUserData.h"
#include "data/SectionData.h"
#include "data/SectionUserData.h"
#include "data/SqlText.h"
#include "data/SqliteManager.h"
#include "data/StageData.h"
#include "data/StageUserData.h"
#include "data/UserDefaultManager.h"
#include "engine/core/FileUtils.h"
#include "engine/core/UserDefault.h"
#include "ui/StringUtil.h"

#include <algorithm>
#include <cstdio>
#include <set>

namespace {

const char* const kVersionFile = "init/version.txt";

// Versions whose scripts are committed but whose upgrade step has not run yet. Written before a
// build starts and emptied step by step, so a build killed after its last commit still runs the
// upgrade steps on the next start (the version markers alone would no longer list them).
const char* const kPendingUpgradeKey = "PendingUpgradeVersions";

std::vector<std::string> readPendingUpgrades() {
    return StringUtil::split(floe::UserDefault::getInstance().getStringForKey(kPendingUpgradeKey), ';');
}

void writePendingUpgrades(const std::vector<std::string>& versions) {
    std::string text;
    for (const auto& v : versions)
        text += v + ";";
    floe::UserDefault::getInstance().setStringForKey(kPendingUpgradeKey, text);
}

bool contains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

void dropPendingUpgrades(const std::vector<std::string>& versions) {
    auto pending = readPendingUpgrades();
    auto it =
        std::remove_if(pending.begin(), pending.end(), [&](const auto& v) { return contains(versions, v); });
    if (it == pending.end())
        return;
    pending.erase(it, pending.end());
    writePendingUpgrades(pending);
}

void createEmptyFileIfMissing(const std::string& path) {
    if (FILE* existing = std::fopen(path.c_str(), "rb")) {
        std::fclose(existing);
        return;
    }
    if (FILE* created = std::fopen(path.c_str(), "wb"))
        std::fclose(created);
}

} // namespace

std::vector<std::string> AppDataMaker::getVersionList() {
    std::string text = floe::FileUtils::getInstance().getStringFromFile(kVersionFile);
    StringUtil::erase(text, '\r');
    StringUtil::erase(text, '\n');
    std::vector<std::string> versions;
    for (auto& piece : StringUtil::split(text, ';'))
        if (!piece.empty())
            versions.push_back(std::move(piece));
    return versions;
}

bool AppDataMaker::check() {
    const auto versions = getVersionList();
    // Upgrade steps left over from a build that died after its last commit still need a build pass.
    return !versions.empty() && UserDefaultManager::getInstance().getIsInitVersion(versions.back()) &&
           readPendingUpgrades().empty();
}

void AppDataMaker::make(const std::function<void(int)>& prepare, const std::function<void()>& stepDone) {
    createEmptyFileIfMissing(SqliteManager::getInstance().getDbPath());

    const auto versions = getVersionList();
    const auto leftOver = readPendingUpgrades();
    std::vector<std::string> pending;
    std::vector<std::string> upgrades;
    for (const auto& version : versions) {
        const bool built = UserDefaultManager::getInstance().getIsInitVersion(version);
        if (!built)
            pending.push_back(version);
        if (!built || contains(leftOver, version))
            upgrades.push_back(version);
    }

    prepare(static_cast<int>(pending.size()) + 1);
    if (!pending.empty()) {
        writePendingUpgrades(upgrades);
        for (const auto& version : pending) {
            make(version);
            stepDone();
        }
    }
    if (!upgrades.empty())
        makeLast(upgrades);
    stepDone();
}

void AppDataMaker::runScripts(const std::string& version, const char* kind) {
    auto& files = floe::FileUtils::getInstance();
    for (int n = 0;; ++n) {
        const std::string path = SqlText::format("init/%s/%s_%d.sql", version.c_str(), kind, n);
        if (!files.isFileExist(path))
            return;
        // Scripts run as one text; line breaks become spaces, so scripts hold no "--" comments.
        std::string sql = files.getStringFromFile(path);
        StringUtil::replace(sql, "\r", " ");
        StringUtil::replace(sql, "\n", " ");
        SqliteManager::getInstance().create(sql);
    }
}

void AppDataMaker::make(const std::string& version) {
    auto& sqlite = SqliteManager::getInstance();
    try {
        sqlite.startTransactionWithOpen();
        runScripts(version, "ddl");
        runScripts(version, "dml");
        sqlite.commitTransactionWithClose();
    } catch (int) {
        // A transaction left open would keep the database locked for every other connection, and
        // every later write of the game would fail silently. Give it up and close the connection;
        // the version stays unmarked and is built again at the next start.
        if (sqlite.isExistsDb()) {
            sqlite3_exec(sqlite.getDb(), "ROLLBACK;", nullptr, nullptr, nullptr);
            try {
                sqlite.close();
            } catch (int) {
            }
        }
        throw;
    }
    UserDefaultManager::getInstance().setIsInitVersion(version);
}

void AppDataMaker::makeLast(const std::vector<std::string>& builtVersions) {
    auto& settings = UserDefaultManager::getInstance();
    auto step = [&](const char* version, const std::function<void()>& body) {
        if (contains(builtVersions, version))
            body();
    };
    step("1.0.0", [&] { settings.setInt(UserDefaultManager::FOCUS_STAGE_ID, 1001); });
    step("1.2.0", [] {
        grantTicketsForOpenedSections();
        // The only step that adds rather than sets: never run it twice.
        dropPendingUpgrades({"1.2.0"});
    });
    step("1.4.0", [&] { settings.setString(UserDefaultManager::HINT_REPAIR_START, "-1"); });
    step("1.4.3", [] { markMetKindsAsExplained(); });
    // The other steps only set values; running one again after a crash does no harm.
    dropPendingUpgrades(builtVersions);
}

// Hint tickets arrived with 1.2.0; a player who already played gets what opening sections and every
// 50 apples of a section would have earned.
void AppDataMaker::grantTicketsForOpenedSections() {
    const auto sections = SectionData::selectSectionList();
    std::vector<int> ids;
    for (const auto& section : sections)
        ids.push_back(section.sectionId);
    const auto users = SectionUserData::selectSectionUserMap(ids);
    int total = 0;
    for (const auto& section : sections) {
        auto it = users.find(section.sectionId);
        if (it == users.end())
            continue;
        if (section.sectionId != 1)
            total += 1;
        total += it->second.appleCount / 50;
    }
    ItemUserData::updateGetItem("hint_ticket", total);
}

// The explanations of square and obstacle kinds arrived with 1.4.3; a player should not be shown
// the explanation of a kind already met. Scanning from the newest section back finds the late kinds
// first and can stop as soon as every kind has been seen.
void AppDataMaker::markMetKindsAsExplained() {
    std::set<int> squares;
    std::set<int> barricades;
    auto everythingSeen = [&] {
        return squares.count(StageData::GROUND) && squares.count(StageData::ROCK) &&
               squares.count(StageData::CRACK) && squares.count(StageData::JUMP) &&
               barricades.count(StageData::CRAP) && barricades.count(StageData::ANIMAL);
    };

    auto sections = SectionData::selectSectionList();
    std::reverse(sections.begin(), sections.end());
    std::vector<int> sectionIds;
    for (const auto& section : sections)
        sectionIds.push_back(section.sectionId);
    const auto sectionUsers = SectionUserData::selectSectionUserMap(sectionIds);

    bool done = false;
    for (const auto& section : sections) {
        if (done)
            break;
        if (!sectionUsers.count(section.sectionId))
            continue;
        std::vector<int> stageIds;
        for (const auto& stage : StageData::selectStageList(section.sectionId))
            stageIds.push_back(stage.stageId);
        const auto stageUsers = StageUserData::selectStageUserMap(stageIds);
        // The map is ordered by stage id, which is the order the scan wants.
        for (const auto& [stageId, user] : stageUsers) {
            for (const auto& square : StageData::selectStageSquareList(stageId))
                squares.insert(square.type);
            for (const auto& barricade : StageData::selectStageBarricadeList(stageId))
                barricades.insert(barricade.type);
            if (everythingSeen()) {
                done = true;
                break;
            }
            if (section.sectionId == 1 && squares.count(StageData::GROUND) && squares.count(StageData::ROCK))
                break;
        }
    }

    auto& settings = UserDefaultManager::getInstance();
    for (int kind : squares)
        if (kind != StageData::GOAL)
            settings.setBool(UserDefaultManager::SQUARE_TUTORIAL_SHOWN, SqlText::format("%d", kind), true);
    for (int kind : barricades)
        settings.setBool(UserDefaultManager::BARRICADE_TUTORIAL_SHOWN, SqlText::format("%d", kind), true);
}
