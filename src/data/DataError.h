#pragma once
// A problem with the game's data that the game cannot repair by itself: which kind, which file and
// what exactly is wrong. The start-up shows it on the error screen (in the player's language, from
// the kind) and on stderr (the English what()).

#include <stdexcept>
#include <string>

class DataError : public std::runtime_error {
public:
    enum eKIND {
        VERSION_FILE,    // the version file is missing or cannot be read as a list of versions
        MISSING_SCRIPTS, // a listed version has no scripts
        SCRIPT_FAILED,   // a statement of a data script failed; the version was not built
        DATABASE,        // the game database cannot be opened, repaired or written
        DATA_DIRECTORY,  // the data folder cannot be created or written (read-only, full)
        LOCKED,          // another program holds the game database longer than the game waits for it
    };

    DataError(eKIND kind, std::string file, std::string detail)
        : std::runtime_error(file + ": " + detail), _kind(kind), _file(std::move(file)),
          _detail(std::move(detail)) {}

    eKIND kind() const { return _kind; }
    const std::string& file() const { return _file; }
    const std::string& detail() const { return _detail; }

private:
    eKIND _kind;
    std::string _file;
    std::string _detail;
};
