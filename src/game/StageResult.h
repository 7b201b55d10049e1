#pragma once
// What a clear earns and changes: the stage's new status, the section's apples, the stages and the
// section that open, the hint tickets, the stage the stage select shows next, the next stage of the
// section and the congratulation messages. Progress is written in one transaction, and only when the
// clear raises the stage's status, so every reward is given exactly once.
//
// The rewards are worked out inside that transaction, under the write lock, from what the database
// holds then, not from what it held when the play began: a second game running on the same file
// may have cleared other stages of the section (or this one) in the meantime, and its apples,
// opened stages and tickets must neither be lost nor given twice. A read that fails makes the clear
// one that was not saved, with no reports sent: an empty stage list read from a locked file must
// never pass for a completed section.

#include "data/SectionData.h"
#include "data/SectionUserData.h"
#include "data/StageData.h"
#include "data/StageUserData.h"

#include <string>
#include <vector>

class StageResult {
public:
    static constexpr int kFirstStageId = 1001;
    static constexpr int kFullSectionApples = 120;
    static constexpr int kApplesPerTicket = 50;

    struct Input {
        StageData::Stage stage;
        int count = 0;     // counted moves of the clear
        int oldApples = 0; // the section's apples when the play began
        int oldStatus = 0; // the stage's status when the play began
    };

    struct Outcome {
        int newStatus = StageUserData::CLEAR;
        std::vector<int> toOpen;
        int focusStage = -1;
        bool sectionAllClear = false;
        int oldApples = 0; // the section's apples the database held just before this clear
        int newApples = 0;
        int openSection = -1;
        int milestones = 0;
        int tickets = 0;
        bool written = false; // the clear raised the status, so progress was to be written
        bool saved = true;    // false when that write failed and was taken back whole

        bool hasNext = false;
        StageData::Stage nextStage;
        SectionUserData::SectionUser nextSectionUser;
        StageUserData::StageUser nextStageUser;

        std::vector<std::string> messages;

        bool reachedFullSection(int oldApples) const {
            return newApples == kFullSectionApples && oldApples != kFullSectionApples;
        }
    };

    // Works out and records a clear and sends its analytics reports.
    static Outcome record(const Input& input);
    // Clears whose reports are still on their way (they are sent from a worker of their own).
    static int reportsInFlight();

private:
    // What the database holds of the stage and its section when the clear is worked out.
    struct Held {
        int status = 0;
        int apples = 0;
    };
    static Held readHeld(const Input& input);
    static void workOut(const Input& input, const Held& held, Outcome& out);
    static void findStagesToOpen(const Input& input, const Held& held, Outcome& out);
    static void findSectionToOpen(const Input& input, const Held& held, Outcome& out);
    // Works the clear out and writes it in one transaction; false when that failed and was rolled
    // back.
    static bool write(const Input& input, Outcome& out);
    static void sendReports(const Input& input, const Outcome& out);
    static void findNextStage(const Input& input, Outcome& out);
    static void collectMessages(const Input& input, Outcome& out);
};
