#pragma once
// The data scripts of a version among the assets, as the build runs them: "init/<version>/ddl_<n>.sql",
// then "init/<version>/dml_<n>.sql", n = 0, 1, 2, ... up to the first missing number.

#include <string>
#include <vector>

namespace DataScripts {

// The scripts of one kind ("ddl" or "dml") of a version, in the order they run.
std::vector<std::string> pathsOf(const std::string& version, const char* kind);
// Every script of a version: its ddl, then its dml.
std::vector<std::string> pathsOf(const std::string& version);

// A script as one text. Line breaks become spaces, so scripts hold no "--" comments.
std::string textOf(const std::string& path);

} // namespace DataScripts
