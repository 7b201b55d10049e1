#include "game/StageResult.h"

#include "data/DataError.h"
#include "data/ItemUserData.h"
#include "data/SqliteManager.h"
#include "data/UserDefaultManager.h"
#include "data/UserManager.h"
#include "engine/core/TaskRunner.h"
#include "localize/MsgManager.h"
#include "localize/SystemTexts.h"
#include "platform/AnalyticsManager.h"
#include "platform/FirebaseManager.h"
#include "puzzle/MoveCount.h"

#include <algorithm>
#include <atomic>
#include <cstdio>

namespace {
const char* const kHintTicket = "hint_ticket";
std::atomic<int> reportWorkers{0};
} // namespace

int StageResult::reportsInFlight() {
    return reportWorkers;
}

StageResult::Outcome StageResult::record(const Input& input) {
    Outcome out;
    const bool perfect = MoveCount::isPerfectClear(input.count, input.stage.perfectCount);
    out.newStatus = perfect ? StageUserData::PERFECT : StageUserData::CLEAR;
    out.oldApples = input.oldApples;
    out.newApples = input.oldApples;

    if (input.oldStatus < out.newStatus && !write(input, out)) {
        // Nothing of this clear is kept, so nothing of what it would have earned is shown or sent.
        Outcome failed;
        failed.newStatus = out.newStatus;
        failed.oldApples = failed.newApples = input.oldApples;
        failed.written = true;
        failed.saved = false;
        out = failed;
    }
    // Each report's condition holds only on the clear that first reaches it, which is a written one.
    if (out.written && out.saved)
        sendReports(input, out);

    // The clear is kept whatever happens from here on; a read that fails only takes away what the
    // clear effect would show next.
    try {
        if (out.tickets >= 1 && out.saved)
            UserManager::getInstance().updateItem(ItemUserData::selectItemUser(kHintTicket));
        findNextStage(input, out);
    } catch (const DataError& e) {
        std::fprintf(stderr, "corvalisse: after the clear of stage %d: %s\n", input.stage.stageId, e.what());
        out.hasNext = false;
    }
    try {
        collectMessages(input, out);
    } catch (const DataError& e) {
        std::fprintf(stderr, "corvalisse: after the clear of stage %d: %s\n", input.stage.stageId, e.what());
    }
    return out;
}

StageResult::Held StageResult::readHeld(const Input& input) {
    Held held;
    const StageUserData::StageUser stage = StageUserData::selectStageUser(input.stage.stageId);
    // A stage that was played was open, row or not.
    held.status = std::max(stage.status, int(StageUserData::OPEN));
    SectionUserData::SectionUser section;
    if (SectionUserData::selectSectionUser(section, input.stage.sectionId))
        held.apples = section.appleCount;
    return held;
}

void StageResult::workOut(const Input& input, const Held& held, Outcome& out) {
    out.oldApples = held.apples;
    out.newApples = held.apples;
    if (held.status >= out.newStatus)
        return; // nothing to raise: this stage was cleared as well since the play began

    const bool perfect = out.newStatus == StageUserData::PERFECT;
    findStagesToOpen(input, held, out);

    // Two apples at most per stage: one for clearing it, one for clearing it perfectly.
    if (held.status == StageUserData::OPEN)
        out.newApples += perfect ? 2 : 1;
    else if (held.status == StageUserData::CLEAR)
        out.newApples += perfect ? 1 : 0;

    if (out.newApples != held.apples)
        findSectionToOpen(input, held, out);

    out.milestones = out.newApples / kApplesPerTicket - held.apples / kApplesPerTicket;
    out.tickets = out.milestones + (out.openSection >= 0 ? 1 : 0);
}

void StageResult::findStagesToOpen(const Input& input, const Held& held, Outcome& out) {
    if (held.status != StageUserData::OPEN)
        return; // only a first clear opens stages

    const int stageId = input.stage.stageId;
    if (stageId == kFirstStageId) {
        // The first stage opens the next three at once.
        out.toOpen = {1002, 1003, 1004};
        out.focusStage = 1002;
        out.sectionAllClear = false;
        return;
    }

    const std::vector<StageData::Stage> stages = StageData::selectStageList(input.stage.sectionId);
    std::vector<int> ids;
    ids.reserve(stages.size());
    for (const StageData::Stage& s : stages)
        ids.push_back(s.stageId);
    const std::map<int, StageUserData::StageUser> users = StageUserData::selectStageUserMap(ids);

    out.sectionAllClear = true;
    for (const StageData::Stage& s : stages) {
        const auto row = users.find(s.stageId);
        const bool hasRow = row != users.end();
        const int status = hasRow ? row->second.status : StageUserData::NONE;

        // Only the first stage without a row opens.
        if (!hasRow && out.toOpen.empty()) {
            out.toOpen.push_back(s.stageId);
            if (out.focusStage < 0)
                out.focusStage = s.stageId;
        }
        // Otherwise the stage select shows the first later stage still waiting to be cleared.
        if (out.focusStage < 0 && s.stageId > stageId && status == StageUserData::OPEN)
            out.focusStage = s.stageId;
        if (s.stageId != stageId && (!out.toOpen.empty() || !hasRow || status < StageUserData::CLEAR))
            out.sectionAllClear = false;
    }
}

void StageResult::findSectionToOpen(const Input& input, const Held& held, Outcome& out) {
    const SectionData::SectionOpen rule = SectionData::selectSectionOpen(input.stage.sectionId);
    if (!(held.apples < rule.requiredApples && rule.requiredApples <= out.newApples))
        return;
    out.openSection = rule.openSectionId;
    for (const SectionData::SectionOpenStage& row : SectionData::selectSectionOpenStage(out.openSection))
        out.toOpen.push_back(row.stageId);
}

bool StageResult::write(const Input& input, Outcome& out) {
    SqliteManager& db = SqliteManager::getInstance();
    // All of it or none of it: a statement that fails (a full disk, a locked or read-only file)
    // takes the whole clear back with it, so no reward is half given, and the player is told.
    const int failedBefore = db.getFailedWriteCount();
    try {
        // The write lock first, then the reads: what is read can no longer change before the commit.
        db.startWriteTransaction();
        const Held held = readHeld(input);
        workOut(input, held, out);
        if (held.status >= out.newStatus) {
            db.commitTransactionWithClose();
            return true; // another game cleared this stage as well: nothing is left to write
        }
        out.written = true;
        StageUserData::updateStageClaer(input.stage.stageId,
                                        StageUserData::eSTAGE_USER_STATUS(out.newStatus));
        if (!out.toOpen.empty())
            StageUserData::insertIgnoreList(out.toOpen, StageUserData::OPEN);
        if (out.openSection >= 0)
            SectionUserData::insertIgnore(out.openSection, SectionUserData::OPEN, 0);
        if (out.newApples != out.oldApples)
            SectionUserData::addSectionApples(input.stage.sectionId, out.newApples - out.oldApples);
        if (out.tickets >= 1)
            ItemUserData::updateGetItem(kHintTicket, out.tickets);
        if (db.getFailedWriteCount() != failedBefore)
            throw DataError(DataError::DATABASE, db.getDbPath(), "a statement of the clear failed");
        db.commitTransactionWithClose();
    } catch (int) {
        // BEGIN or COMMIT refused by the database layer.
        db.abandonTransaction();
        std::fprintf(stderr, "corvalisse: the clear of stage %d could not be saved in %s\n",
                     input.stage.stageId, db.getDbPath().c_str());
        return false;
    } catch (const DataError& e) {
        db.abandonTransaction();
        std::fprintf(stderr, "corvalisse: the clear of stage %d could not be saved in %s (%s)\n",
                     input.stage.stageId, db.getDbPath().c_str(), e.what());
        return false;
    }
    // The setting only after the commit: a kill in between must never leave the stage select
    // pointing at a stage the database does not hold open.
    if (out.focusStage >= 0)
        UserDefaultManager::getInstance().setInt(UserDefaultManager::FOCUS_STAGE_ID, out.focusStage);
    return true;
}

void StageResult::sendReports(const Input& input, const Outcome& out) {
    // The worker gets copies only: the play may be gone before it runs.
    const int sectionId = input.stage.sectionId;
    const int openSection = out.openSection;
    const bool sectionAllClear = out.sectionAllClear;
    const bool allPerfect = out.reachedFullSection(out.oldApples);
    reportWorkers += 1;
    floe::TaskRunner::startWhole([sectionId, openSection, sectionAllClear, allPerfect] {
        // A report that cannot go out is no reason to end the game.
        try {
            if (openSection >= 0)
                AnalyticsManager::sendOpenSection(openSection);
            if (sectionAllClear)
                AnalyticsManager::sendSectionAllClear(sectionId);
            if (allPerfect)
                AnalyticsManager::sendSectionAllPerfect(sectionId);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "corvalisse: a report was not sent: %s\n", e.what());
        } catch (...) {
            std::fprintf(stderr, "corvalisse: a report was not sent\n");
        }
        reportWorkers -= 1;
    });
    if (openSection >= 0)
        FirebaseManager::LogEvent(FirebaseManager::SectionUnlock, "openSectionId", openSection);
    if (sectionAllClear)
        FirebaseManager::LogEvent(FirebaseManager::SectionAllClear, "SecionaId", sectionId);
    if (allPerfect)
        FirebaseManager::LogEvent(FirebaseManager::SectionAllPerfect, "SecionaId", sectionId);
}

void StageResult::findNextStage(const Input& input, Outcome& out) {
    StageData::Stage next;
    out.hasNext = StageData::selectStage(next, input.stage.sectionId, input.stage.stageNo + 1);
    if (!out.hasNext)
        return;
    // Read after the writes, so the next stage shows as opened.
    out.nextStage = next;
    SectionUserData::selectSectionUser(out.nextSectionUser, input.stage.sectionId);
    out.nextStageUser = StageUserData::selectStageUser(next.stageId);
}

void StageResult::collectMessages(const Input&, Outcome& out) {
    if (!out.saved) {
        // Nothing of this clear is kept: it shows no rewards, only that it was not saved.
        out.messages.push_back(SystemTexts::clearNotSaved());
        return;
    }
    MsgManager& msg = MsgManager::getInstance();
    if (out.openSection >= 0) {
        char key[32];
        std::snprintf(key, sizeof key, "section_%d", out.openSection);
        const std::string name = msg.getMsg(key);
        out.messages.push_back(msg.getMsg("clear_msg", name.c_str(), 1));
    }
    if (out.milestones >= 1)
        out.messages.push_back(msg.getMsg(
            "clear_progress_msg", (out.newApples / kApplesPerTicket) * kApplesPerTicket, out.milestones));

    if (!out.toOpen.empty())
        return; // the congratulations wait for a clear that opens nothing

    UserDefaultManager& settings = UserDefaultManager::getInstance();
    const bool allPerfectWasShown = settings.getBool(UserDefaultManager::ALL_PERFECT_SHOWN);
    bool allPerfectJustShown = false;
    if (!allPerfectWasShown) {
        std::vector<int> ids;
        for (const SectionData::Section& section : SectionData::selectSectionList())
            ids.push_back(section.sectionId);
        const std::map<int, SectionUserData::SectionUser> rows = SectionUserData::selectSectionUserMap(ids);
        bool allFull = !rows.empty();
        for (const auto& [id, row] : rows)
            allFull = allFull && row.appleCount == kFullSectionApples;
        if (allFull) {
            out.messages.push_back(msg.getMsg("game_clear_all_perfect"));
            settings.setBool(UserDefaultManager::ALL_PERFECT_SHOWN, true);
            allPerfectJustShown = true;
        }
    }
    if (!allPerfectWasShown && !allPerfectJustShown &&
        !settings.getBool(UserDefaultManager::ALL_CLEAR_SHOWN) &&
        StageData::selectStageCount() ==
            StageUserData::selectStageUserStatusUpperCount(StageUserData::CLEAR)) {
        out.messages.push_back(msg.getMsg("game_clear_all_clear"));
        settings.setBool(UserDefaultManager::ALL_CLEAR_SHOWN, true);
    }
}
