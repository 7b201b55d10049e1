/*
 * Finds a version's SQL scripts by probing numbered asset names until one is absent, and loads a
 * script's text with its line breaks flattened.
 */
#include "data/DataScripts.h"

#include "data/TextFormat.h"
#include "engine/core/FileUtils.h"
#include "ui/StringUtil.h"

namespace DataScripts {

std::vector<std::string> pathsOf(const std::string& version, const char* kind) {
    auto& files = floe::FileUtils::getInstance();
    std::vector<std::string> paths;
    for (int n = 0;; ++n) {
        std::string path = TextFormat::format("init/%s/%s_%d.sql", version.c_str(), kind, n);
        // A gap ends the list: with ddl_0 and ddl_2 but no ddl_1, only ddl_0 is returned; without
        // ddl_0 the list is empty.
        if (!files.isFileExist(path))
            return paths;
        paths.push_back(std::move(path));
    }
}

std::vector<std::string> pathsOf(const std::string& version) {
    std::vector<std::string> paths = pathsOf(version, "ddl");
    for (auto& path : pathsOf(version, "dml"))
        paths.push_back(std::move(path));
    return paths;
}

std::string textOf(const std::string& path) {
    std::string sql = floe::FileUtils::getInstance().getStringFromFile(path);
    StringUtil::replace(sql, "\r", " ");
    StringUtil::replace(sql, "\n", " ");
    return sql;
}

} // namespace DataScripts
