/*
 * Formats analytics events as JSON and appends them to a log file, one per line. The LogEvent
 * overloads all end in FormatEvent followed by append, on the calling thread. Initialize and
 * Terminate switch a flag that append checks under the same mutex that serialises its writes, so
 * Terminate waits for a write in progress.
 */
#include "firebase/Analytics.h"

#include "engine/core/FileUtils.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <nlohmann/json.hpp>

namespace firebase::analytics {

namespace {

// Guards `initialized` and keeps the writes of different threads from mixing.
std::mutex logMutex;
bool initialized = false;

void append(const std::string& line) {
    const std::string path = floe::FileUtils::getInstance().getWritablePath() + kEventLogFileName;
    std::lock_guard lock(logMutex);
    if (!initialized) {
        std::fprintf(stderr, "analytics: not initialized; dropped %s\n", line.c_str());
        return;
    }
    // Opened per event in append mode: the log survives a crash up to the last whole event, and
    // another writer (or a deleted file) never confuses us.
    std::FILE* file = std::fopen(path.c_str(), "ab");
    if (!file) {
        std::fprintf(stderr, "analytics: cannot open %s: %s; dropped %s\n", path.c_str(),
                     std::strerror(errno), line.c_str());
        return;
    }
    // Text and line end go out in a single write, so a line is not left waiting for its end.
    const std::string withEnd = line + "\n";
    const bool written = std::fwrite(withEnd.data(), 1, withEnd.size(), file) == withEnd.size();
    // fclose comes first so that the file is closed even after a short write. Its result counts
    // too, since buffered data may reach the disk only then.
    if (std::fclose(file) != 0 || !written)
        std::fprintf(stderr, "analytics: cannot write %s; dropped %s\n", path.c_str(), line.c_str());
}

} // namespace

void Initialize(const App&) {
    std::lock_guard lock(logMutex);
    initialized = true;
}

void Terminate() {
    std::lock_guard lock(logMutex);
    initialized = false;
}

// Null names become "", and a null array gives an empty object. A repeated parameter name keeps
// its first position but takes the last value: a=1, b=2, a=3 gives {"a":3,"b":2}.
std::string FormatEvent(const char* name, const Parameter* parameters, size_t numberOfParameters) {
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (size_t i = 0; parameters && i < numberOfParameters; ++i) {
        const Parameter& p = parameters[i];
        const std::string key = p.name ? p.name : "";
        std::visit([&](const auto& v) { values[key] = v; }, p.value);
    }
    nlohmann::ordered_json event;
    event["event"] = name ? name : "";
    event["parameters"] = std::move(values);
    // Invalid UTF-8 is replaced rather than thrown: an odd text must not lose the event.
    return event.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// Not LogEvent(name, nullptr, 0): that would pick the one-parameter text form.
void LogEvent(const char* name) {
    append(FormatEvent(name, nullptr, 0));
}

void LogEvent(const char* name, const Parameter* parameters, size_t numberOfParameters) {
    append(FormatEvent(name, parameters, numberOfParameters));
}

void LogEvent(const char* name, const char* parameterName, const char* parameterValue) {
    // A local is enough here and in the overloads below: the event is formatted and written before
    // the call returns.
    const Parameter p(parameterName, parameterValue);
    LogEvent(name, &p, 1);
}

void LogEvent(const char* name, const char* parameterName, double parameterValue) {
    const Parameter p(parameterName, parameterValue);
    LogEvent(name, &p, 1);
}

void LogEvent(const char* name, const char* parameterName, int64_t parameterValue) {
    const Parameter p(parameterName, parameterValue);
    LogEvent(name, &p, 1);
}

// Without this overload a plain int argument would be ambiguous, as it converts equally well to
// int64_t and double.
void LogEvent(const char* name, const char* parameterName, int parameterValue) {
    const Parameter p(parameterName, parameterValue);
    LogEvent(name, &p, 1);
}

} // namespace firebase::analytics
