/*
 * Holds a fixed set of stages and fills in their ratings and problems from one background thread.
 * The constructor stores the entries, notes duplicates and starts the thread last; callers then
 * read copies through entry() while rateAll() writes under the same mutex.
 */
#include "StageCatalog.h"

#include "stagekit/Checker.h"
#include "stagekit/Difficulty.h"

namespace stagekit::editor {

StageCatalog::StageCatalog(std::vector<StageDef> stages) {
    for (auto& def : stages) {
        mEntries.push_back({std::move(def), false, std::nullopt, {}});
    }
    // Twins are a matter of the whole set: found here, before any stage is rated.
    std::vector<StageDef> all;
    for (const auto& e : mEntries) {
        all.push_back(e.def);
    }
    for (const Problem& p : duplicateProblems(all)) {
        for (auto& e : mEntries) {
            if (e.def.stage.stageId == p.stageId) {
                e.problems.push_back(p.text);
            }
        }
    }
    // From here on the vector neither grows nor shrinks, so its size is read without the lock.
    mThread = std::thread([this] { rateAll(); });
}

StageCatalog::~StageCatalog() {
    mStop = true;
    if (mThread.joinable()) {
        mThread.join();
    }
}

CatalogEntry StageCatalog::entry(size_t index) const {
    const std::lock_guard lock(mMutex);
    return mEntries.at(index);
}

void StageCatalog::wait() {
    if (mThread.joinable()) {
        mThread.join();
    }
}

void StageCatalog::rateAll() {
    RateOptions rating;
    rating.pieces = false; // as `check` rates: the solve per piece is the slow part
    for (size_t i = 0; i < mEntries.size() && !mStop; ++i) {
        StageDef def;
        {
            const std::lock_guard lock(mMutex);
            // Copied so that the slow check and rating run unlocked and entry() is not held up.
            def = mEntries[i].def;
        }
        std::optional<double> rated;
        std::vector<std::string> problems;
        try {
            for (const Problem& p : checkStage(def, nullptr, CheckOptions{false, {}}).problems) {
                problems.push_back(p.text);
            }
            const Features f = rateStage(def, rating);
            if (f.solvable) {
                rated = f.rating;
            }
        } catch (const std::exception& e) {
            // A stage that throws still counts as rated, with no rating and the message added to
            // the problems found before it.
            problems.push_back(e.what());
        }
        const std::lock_guard lock(mMutex);
        CatalogEntry& e = mEntries[i];
        e.rated = true;
        e.rating = rated;
        // Goes in front of the duplicate problems the constructor put there.
        e.problems.insert(e.problems.begin(), problems.begin(), problems.end());
        ++mRated;
    }
}

} // namespace stagekit::editor
