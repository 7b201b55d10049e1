#pragma once
// What the editor's stage browser lists: every stage of the scripts with its rating and what
// `check` says against it. The stages are there at once; their ratings and problems are worked out
// on a thread of the catalog's own, stage by stage in the scripts' order, so the browser fills in
// while the designer works (the model's checks and the rating without its solve per piece, as
// `check` prints them; the real board's half of the check needs the engine's thread and is left to
// `check` and to saving).

#include "stagekit/StageDef.h"

#include <atomic>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace stagekit::editor {

struct CatalogEntry {
    StageDef def;
    bool rated = false;           // the rating and problems below are worked out
    std::optional<double> rating; // none: the solver gave up or the stage cannot be solved
    std::vector<std::string> problems;
};

class StageCatalog {
public:
    explicit StageCatalog(std::vector<StageDef> stages);
    // Stops the rating after the stage in hand and waits for it.
    ~StageCatalog();
    StageCatalog(const StageCatalog&) = delete;
    StageCatalog& operator=(const StageCatalog&) = delete;

    size_t size() const { return mEntries.size(); }
    CatalogEntry entry(size_t index) const;
    size_t rated() const { return mRated.load(); }
    // Blocks until every stage is rated (tests and scripted runs).
    void wait();

private:
    void rateAll();

    mutable std::mutex mMutex;
    std::vector<CatalogEntry> mEntries;
    std::atomic<size_t> mRated{0};
    std::atomic<bool> mStop{false};
    std::thread mThread;
};

} // namespace stagekit::editor
