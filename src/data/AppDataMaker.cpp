#include "data/AppDataMaker.h"

#include "data/BuildLedger.h"
#include "data/DataError.h"
#include "data/DataScripts.h"
#include "data/DatabaseRepair.h"
#include "data/ItemUserData.h"
#include "data/SectionData.h"
#include "data/SectionUserData.h"
#include "data/SqliteManager.h"
#include "data/StageData.h"
#include "data/StageUserData.h"
#include "data/TextFormat.h"
#include "data/UserDefaultManager.h"
#include "data/VersionFile.h"
#include "engine/core/FileUtils.h"
#include "ui/StringUtil.h"

#include <algorithm>
#include <cstdio>
#include <set>

namespace {

const char* const kVersionFile = "init/version.txt";

// The setting "PendingUpgradeVersions" lists versions whose upgrade step is still to run. Written
// before a build starts and emptied step by step, so a build killed after its last commit still
// runs the upgrade steps on the next start.
std::vector<std::string> readPendingUpgrades() {
    return StringUtil::split(UserDefaultManager::getInstance().getPendingUpgradeVersions(), ';');
}

void writePendingUpgrades(const std::vector<std::string>& versions) {
    std::string text;
    for (const auto& v : versions)
        text += v + ";";
    UserDefaultManager::getInstance().setPendingUpgradeVersions(text);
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

// Pending names the version file does not list (an edited file, an older install) can never be
// upgraded: they would ask for a build on every start.
std::vector<std::string> listedPendingUpgrades(const std::vector<std::string>& versions) {
    std::vector<std::string> listed;
    for (const auto& v : readPendingUpgrades())
        if (contains(versions, v))
            listed.push_back(v);
    return listed;
}

void createEmptyFileIfMissing(const std::string& path) {
    if (FILE* existing = std::fopen(path.c_str(), "rb")) {
        std::fclose(existing);
        return;
    }
    if (FILE* created = std::fopen(path.c_str(), "wb"))
        std::fclose(created);
}

// Every listed version must come with its scripts: a name without them is a damaged install (or a
// damaged version file), never a version to mark as built.
void requireScripts(const std::vector<std::string>& versions) {
    for (const auto& version : versions)
        if (DataScripts::pathsOf(version).empty())
            throw DataError(DataError::MISSING_SCRIPTS, "init/" + version + "/",
                            "version " + version + " is listed in " + kVersionFile + " but has no scripts");
}

} // namespace

std::vector<std::string> AppDataMaker::getVersionList() {
    auto& files = floe::FileUtils::getInstance();
    if (!files.isFileExist(kVersionFile))
        throw DataError(DataError::VERSION_FILE, kVersionFile, "the file is missing");
    const VersionFile::Parsed parsed = VersionFile::parse(files.getStringFromFile(kVersionFile));
    if (!parsed.ok())
        throw DataError(DataError::VERSION_FILE, kVersionFile, parsed.error);
    return parsed.versions;
}

bool AppDataMaker::check() {
    const auto versions = getVersionList();
    // The database says what it holds; the settings say which settings-side steps have run.
    const auto ledger = BuildLedger::read();
    if (!ledger)
        return false;
    auto& settings = UserDefaultManager::getInstance();
    for (const auto& version : versions) {
        auto it = ledger->find(version);
        if (it == ledger->end() || !it->second || !settings.getIsInitVersion(version))
            return false;
    }
    // Upgrade steps left over from a build that died after its last commit still need a build pass;
    // names the version file does not list are dropped here, as no build would ever run them.
    const auto listed = listedPendingUpgrades(versions);
    if (listed != readPendingUpgrades())
        writePendingUpgrades(listed);
    return listed.empty();
}

void AppDataMaker::make(const std::function<void(int)>& prepare, const std::function<void()>& stepDone) {
    Build build(prepare, stepDone);
    while (build.next()) {
    }
}

AppDataMaker::Build::Build(std::function<void(int)> prepare, std::function<void()> stepDone)
    : mPrepare(std::move(prepare)), mStepDone(std::move(stepDone)) {}

AppDataMaker::Build::~Build() = default;

bool AppDataMaker::Build::next() {
    if (mState == State::Planning) {
        plan();
        return true;
    }
    if (mState == State::Versions && mNext < mPending.size()) {
        buildVersion(mPending[mNext]);
        mNext += 1;
        return true;
    }
    if (mState == State::Versions)
        finish();
    return false;
}

void AppDataMaker::Build::plan() {
    const auto versions = getVersionList();
    requireScripts(versions);
    createEmptyFileIfMissing(SqliteManager::getInstance().getDbPath());

    const auto ledger = BuildLedger::adopt(versions);
    const auto leftOver = listedPendingUpgrades(versions);
    auto& settings = UserDefaultManager::getInstance();
    for (const auto& version : versions) {
        auto it = ledger.find(version);
        const bool built = it != ledger.end();
        if (!built)
            mPending.push_back(version);
        // A version's upgrade step runs when its scripts run now, when the settings lost what the
        // step wrote, or when an earlier build died before the step.
        if (!built || !it->second || !settings.getIsInitVersion(version) || contains(leftOver, version))
            mUpgrades.push_back(version);
    }

    mPrepare(static_cast<int>(mPending.size()) + 1);
    if (!mUpgrades.empty() && mUpgrades != readPendingUpgrades())
        writePendingUpgrades(mUpgrades);
    // Made here, on the thread that goes on to step the build: the scope counts per thread.
    if (holdsOnlyTheLedger(ledger))
        mUnsynced = std::make_unique<SqliteManager::UnsyncedCommits>();
    mState = State::Versions;
}

// A database that holds nothing yet has nothing to lose to a system crash but this build, so its
// versions commit without waiting for the disk, each in its own transaction as always, and without
// their ledger rows. Then the file is synced once, and the rows follow in one ordinary transaction
// (recordCommitted). A killed process loses nothing committed, as before.
void AppDataMaker::Build::buildVersion(const std::string& version) {
    if (!mUnsynced) {
        make(version);
        mStepDone();
        return;
    }
    try {
        runVersion(version, false);
        mCommitted.push_back(version);
        mStepDone();
    } catch (...) {
        // The versions that did commit stay built, as they do in an ordinary build; the failure
        // that stopped the build is the one to report.
        mState = State::Over;
        mUnsynced.reset();
        try {
            recordCommitted();
        } catch (...) {
        }
        throw;
    }
}

void AppDataMaker::Build::finish() {
    mState = State::Over;
    if (mUnsynced) {
        mUnsynced.reset();
        recordCommitted();
    }
    auto& settings = UserDefaultManager::getInstance();
    // A database rebuilt after damage gets the player's rows back before any upgrade step reads them.
    DatabaseRepair::restoreSalvagedRows();
    for (const auto& version : mUpgrades)
        if (!settings.getIsInitVersion(version))
            settings.setIsInitVersion(version);
    if (!mUpgrades.empty())
        makeLast(mUpgrades);
    else if (!readPendingUpgrades().empty())
        writePendingUpgrades({});
    mStepDone();
}

// The ledger rows of a first build reach the disk only after everything they stand for, so a build
// cut short by a crash of the system is never taken for a whole one; it is found unrecorded (or
// damaged, and repaired) and run again, which the scripts allow. The version markers in the
// settings come last, after the rows, as a version's marker always follows its commit.
void AppDataMaker::Build::recordCommitted() {
    if (mCommitted.empty())
        return;
    auto& sqlite = SqliteManager::getInstance();
    // Before the rows' transaction even starts its journal: that journal keeps the schema as the
    // versions left it, and were their pages not on the disk yet, rolling it back after a crash
    // would point that schema at pages that never got there.
    sqlite.syncToDisk();
    sqlite.startWriteTransaction();
    try {
        for (const auto& version : mCommitted)
            BuildLedger::recordBuilt(version);
        sqlite.commitTransactionWithClose();
    } catch (...) {
        sqlite.abandonTransaction();
        throw;
    }
    for (const auto& version : mCommitted)
        UserDefaultManager::getInstance().setIsInitVersion(version);
}

void AppDataMaker::runScripts(const std::string& version, const char* kind) {
    auto& sqlite = SqliteManager::getInstance();
    for (const std::string& path : DataScripts::pathsOf(version, kind)) {
        if (auto failure = sqlite.runScript(DataScripts::textOf(path))) {
            // Another program's lock says nothing about the script: the install is fine.
            if (SqliteManager::isLockCode(failure->code))
                throw DataError(DataError::LOCKED, sqlite.getDbPath(),
                                "another program holds the game database (" + failure->message + ")");
            std::string statement = failure->statement;
            if (statement.size() > 160)
                statement = statement.substr(0, 157) + "...";
            throw DataError(DataError::SCRIPT_FAILED, path,
                            TextFormat::format("statement %d failed (%s): %s", failure->number,
                                               failure->message.c_str(), statement.c_str()));
        }
    }
}

void AppDataMaker::make(const std::string& version) {
    runVersion(version, true);
    UserDefaultManager::getInstance().setIsInitVersion(version);
}

void AppDataMaker::runVersion(const std::string& version, bool recordBuilt) {
    auto& sqlite = SqliteManager::getInstance();
    try {
        sqlite.startWriteTransaction();
        runScripts(version, "ddl");
        runScripts(version, "dml");
        if (recordBuilt)
            BuildLedger::recordBuilt(version);
        sqlite.commitTransactionWithClose();
    } catch (...) {
        // Nothing of a version that did not run whole stays: it is built again at the next start.
        sqlite.abandonTransaction();
        throw;
    }
}

bool AppDataMaker::holdsOnlyTheLedger(const BuildLedger::Entries& ledger) {
    if (!ledger.empty())
        return false;
    bool other = false;
    SqliteManager::getInstance().select(
        "select 1 from sqlite_master where type = 'table' and name <> 'data_version' limit 1;",
        [&](sqlite3_stmt* stmt) { other = sqlite3_step(stmt) == SQLITE_ROW; });
    return !other;
}

void AppDataMaker::makeLast(const std::vector<std::string>& builtVersions) {
    auto& settings = UserDefaultManager::getInstance();
    auto step = [&](const char* version, const std::function<void()>& body) {
        if (contains(builtVersions, version))
            body();
    };
    step("1.0.0", [&] { settings.setInt(UserDefaultManager::FOCUS_STAGE_ID, 1001); });
    step(BuildLedger::kTicketVersion, [] { grantTicketsForOpenedSections(); });
    step("1.4.0", [&] { settings.setString(UserDefaultManager::HINT_REPAIR_START, "-1"); });
    step("1.4.3", [] { markMetKindsAsExplained(); });
    // The other steps only set values; running one again after a crash does no harm.
    dropPendingUpgrades(builtVersions);
}

// Hint tickets arrived with 1.2.0; a player who already played gets what opening sections and every
// 50 apples of a section would have earned. The only step that adds rather than sets: it runs in one
// transaction with the ledger's record of it, so it is given exactly once.
void AppDataMaker::grantTicketsForOpenedSections() {
    auto& sqlite = SqliteManager::getInstance();
    const int failedBefore = sqlite.getFailedWriteCount();
    sqlite.startWriteTransaction();
    try {
        const auto ledger = BuildLedger::read();
        const bool granted =
            ledger && ledger->count(BuildLedger::kTicketVersion) && ledger->at(BuildLedger::kTicketVersion);
        if (!granted) {
            ItemUserData::updateGetItem("hint_ticket", countTicketsOwed());
            BuildLedger::recordUpgraded(BuildLedger::kTicketVersion);
        }
        // Recorded as given only together with the tickets themselves.
        if (sqlite.getFailedWriteCount() != failedBefore)
            throw DataError(DataError::DATABASE, sqlite.getDbPath(), "the hint tickets could not be written");
        sqlite.commitTransactionWithClose();
    } catch (...) {
        sqlite.abandonTransaction();
        throw;
    }
}

int AppDataMaker::countTicketsOwed() {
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
    return total;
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
            settings.setBool(UserDefaultManager::SQUARE_TUTORIAL_SHOWN, TextFormat::format("%d", kind), true);
    for (int kind : barricades)
        settings.setBool(UserDefaultManager::BARRICADE_TUTORIAL_SHOWN, TextFormat::format("%d", kind), true);
}
