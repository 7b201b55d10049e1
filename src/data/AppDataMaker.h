#pragma once
// Builds and upgrades the game database from the SQL scripts among the assets.
//
// "init/version.txt" lists the data versions in build order, separated by ";". Each version has
// numbered scripts "init/<version>/ddl_<n>.sql" and "init/<version>/dml_<n>.sql", n = 0, 1, 2, ...
// up to the first missing number; a version's scripts all run in one transaction, and the
// version's marker (a setting) is written once that transaction has committed. After the missing
// versions are built, one-time upgrade steps adapt the player's progress and settings to them.
//
// The first build, into a database that holds nothing yet, does not wait for the disk at each
// version's commit: it syncs the file once, then records the versions in the ledger (see
// Build::recordCommitted). Builds into a database with anything in it sync at every commit.
//
// make(prepare, stepDone) runs on a worker thread while nothing else touches the database or the
// settings; its callbacks run on that worker thread. A Build is the same work a step at a time, for
// a caller that runs it between frames (floe::TaskRunner); its steps must all run on one thread.

#include "data/BuildLedger.h"
#include "data/SqliteManager.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class AppDataMaker {
public:
    // True when the database records every listed version as built and upgraded, the settings
    // hold every version's marker and no upgrade step is left over from an interrupted build:
    // nothing to do. Throws DataError for an unusable version file.
    static bool check();
    // The whole build: prepare(total steps) once, then stepDone() after each step.
    static void make(const std::function<void(int)>& prepare, const std::function<void()>& stepDone);
    // The whole build a step at a time: the plan (prepare is called), each missing version, then
    // the upgrade steps (the last stepDone). next() runs the next step; false once the build is
    // over. A step that throws ends the build, as make() would end.
    class Build {
    public:
        Build(std::function<void(int)> prepare, std::function<void()> stepDone);
        ~Build();
        Build(const Build&) = delete;
        Build& operator=(const Build&) = delete;
        bool next();

    private:
        enum class State { Planning, Versions, Over };
        void plan();
        void buildVersion(const std::string& version);
        void finish();
        void recordCommitted();

        std::function<void(int)> mPrepare;
        std::function<void()> mStepDone;
        State mState = State::Planning;
        std::vector<std::string> mPending;  // the versions to build, in order
        std::vector<std::string> mUpgrades; // the versions whose upgrade step runs at the end
        std::size_t mNext = 0;
        // A first build, into a database that holds nothing yet: its commits do not wait for the
        // disk, and the versions they built are recorded at the end.
        std::unique_ptr<SqliteManager::UnsyncedCommits> mUnsynced;
        std::vector<std::string> mCommitted;
    };

    // Builds one version: its scripts in one transaction, then its marker.
    static void make(const std::string& version);
    // The upgrade steps of the versions just built, in their fixed order.
    static void makeLast(const std::vector<std::string>& builtVersions);

    // The versions of the version file, in file order (see VersionFile). Throws DataError when
    // the file is missing or unusable.
    static std::vector<std::string> getVersionList();

private:
    static void runScripts(const std::string& version, const char* kind);
    // The version's scripts in one transaction, with its ledger row when recordBuilt.
    static void runVersion(const std::string& version, bool recordBuilt);
    // True when nothing is built and the file holds no table but the ledger: a first build.
    static bool holdsOnlyTheLedger(const BuildLedger::Entries& ledger);
    static void grantTicketsForOpenedSections();
    static int countTicketsOwed();
    static void markMetKindsAsExplained();
};
