/*
 * Keeps one process-wide Service with three layers of key/value pairs: the defaults, the last
 * fetched set, and the active set that lookups try first. Fetch publishes a pending future and
 * hands runFetch to a worker thread or a slot between frames; readAndParse then parks the parsed
 * values until ActivateFetched moves them into the active layer. One mutex guards these values and
 * a second one the list of workers. Futures are completed with the values' mutex released.
 */
#include "firebase/RemoteConfig.h"

#include "engine/core/FileUtils.h"
#include "engine/core/TaskRunner.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

namespace firebase::remote_config {

namespace {

struct FetchedValues {
    std::map<std::string, std::string> values;
    uint64_t time = 0;
};

class Service {
public:
    // Workers use the members below, so they must end before those are destroyed; destroying a
    // std::thread that is still joinable would also end the process.
    ~Service() { joinWorkers(); }

    std::mutex mutex;
    std::map<std::string, std::string> defaults;
    std::map<std::string, std::string> active;
    bool hasFetched = false; // a successful fetch not yet activated
    FetchedValues fetched;
    ConfigInfo info;
    Future<void> lastFetch;

    void addWorker(std::thread worker) {
        std::lock_guard lock(workersMutex);
        workers.push_back(std::move(worker));
    }
    void joinWorkers() {
        std::vector<std::thread> running;
        {
            // The list is swapped out so that the joins run without workersMutex held. A second
            // call finds it empty and joins nothing.
            std::lock_guard lock(workersMutex);
            running.swap(workers);
        }
        for (auto& worker : running) {
            if (worker.joinable())
                worker.join();
        }
    }

private:
    std::mutex workersMutex;
    std::vector<std::thread> workers;
};

Service& service() {
    static Service s;
    return s;
}

uint64_t nowMillis() {
    using namespace std::chrono;
    return static_cast<uint64_t>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

// Reads and parses the file; runs on the fetch's worker thread.
void readAndParse(Future<void> future, const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        {
            // The lock ends with this block, before Complete: a completion callback may call
            // GetString or ActivateFetched, which take the same non-recursive mutex.
            std::lock_guard lock(service().mutex);
            service().info.last_fetch_status = kLastFetchStatusFailure;
        }
        future.Complete(kFetchErrorNoConfig, "no remote configuration at " + path);
        return;
    }
    std::ostringstream text;
    text << in.rdbuf();

    std::map<std::string, std::string> values;
    std::string error;
    if (!ParseConfig(text.str(), values, error)) {
        const std::string message = path + ": " + error + "; keeping the current values";
        std::fprintf(stderr, "remote config: %s\n", message.c_str());
        {
            std::lock_guard lock(service().mutex);
            service().info.last_fetch_status = kLastFetchStatusFailure;
        }
        future.Complete(kFetchErrorMalformed, message);
        return;
    }
    {
        // Stored before the future completes, so a completion callback can activate the values at
        // once. A fetched set that was never activated is replaced here.
        std::lock_guard lock(service().mutex);
        service().fetched = FetchedValues{std::move(values), nowMillis()};
        service().hasFetched = true;
        service().info.last_fetch_status = kLastFetchStatusSuccess;
    }
    future.Complete(kFetchErrorNone, "");
}

// Nothing may escape a worker thread (it would end the process): whatever goes wrong is a failed
// fetch, and the values in use stay as they are.
void runFetch(Future<void> future, std::string path) {
    try {
        readAndParse(future, path);
    } catch (const std::exception& e) {
        const std::string message = path + ": " + e.what() + "; keeping the current values";
        std::fprintf(stderr, "remote config: %s\n", message.c_str());
        {
            std::lock_guard lock(service().mutex);
            service().info.last_fetch_status = kLastFetchStatusFailure;
        }
        // Skipped when readAndParse had already completed the future before the exception came, so
        // that no result is given twice.
        if (future.status() == kFutureStatusPending)
            future.Complete(kFetchErrorMalformed, message);
    }
}

} // namespace

// Works on a local map and moves it to values only at the end, so on failure the caller's map is
// untouched. One unsuitable member rejects the whole text: {"a":"x","b":null} gives an error and
// not even a.
bool ParseConfig(const std::string& text, std::map<std::string, std::string>& values, std::string& error) {
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        // Not only syntax: a number out of range ({"a":1e400}) is an out_of_range error.
        error = e.what();
        return false;
    }
    if (!document.is_object()) {
        error = "expected one JSON object of key/value pairs, found " + std::string(document.type_name());
        return false;
    }
    std::map<std::string, std::string> parsed;
    for (const auto& [key, value] : document.items()) {
        // Texts are taken with get, as dump would keep their JSON quotes. Numbers are written anew
        // by dump, so 1.50 becomes "1.5".
        if (value.is_string())
            parsed[key] = value.get<std::string>();
        else if (value.is_number() || value.is_boolean())
            parsed[key] = value.dump();
        else {
            error = "the value of \"" + key + "\" is " + std::string(value.type_name()) +
                    "; expected a text, a number or true/false";
            return false;
        }
    }
    values = std::move(parsed);
    return true;
}

InitResult Initialize(const App&) {
    service();
    return kInitResultSuccess;
}

void Terminate() {
    // Joined before the mutex is taken: a running fetch needs that mutex to store its result, so
    // waiting with it held would deadlock.
    service().joinWorkers();
    std::lock_guard lock(service().mutex);
    Service& s = service();
    s.defaults.clear();
    s.active.clear();
    s.hasFetched = false;
    s.fetched = {};
    s.info = {};
    s.lastFetch.Release();
}

// Replaces the whole set instead of merging into it, so a null array just clears it. Entries with
// a null key are skipped, a null value becomes "", and the later of two equal keys wins.
void SetDefaults(const ConfigKeyValue* defaults, size_t numberOfDefaults) {
    std::lock_guard lock(service().mutex);
    service().defaults.clear();
    for (size_t i = 0; defaults && i < numberOfDefaults; ++i) {
        if (defaults[i].key)
            service().defaults[defaults[i].key] = defaults[i].value ? defaults[i].value : "";
    }
}

std::vector<std::string> GetKeys() {
    std::lock_guard lock(service().mutex);
    // A map used as a sorted set: a key with both a default and an active value is listed once.
    std::map<std::string, bool> keys;
    for (const auto& [key, value] : service().defaults)
        keys[key] = true;
    for (const auto& [key, value] : service().active)
        keys[key] = true;
    std::vector<std::string> list;
    for (const auto& [key, present] : keys)
        list.push_back(key);
    return list;
}

std::string GetString(const char* key) {
    if (!key)
        return {};
    std::lock_guard lock(service().mutex);
    // Presence decides, not content: with the default "1" and an active "" for the same key, the
    // result is "".
    if (auto it = service().active.find(key); it != service().active.end())
        return it->second;
    if (auto it = service().defaults.find(key); it != service().defaults.end())
        return it->second;
    return {};
}

Future<void> Fetch(uint64_t) {
    Future<void> future = FutureBase::MakePending();
    {
        // Recorded before the worker starts; otherwise a quick fetch could set its final status
        // and then have it overwritten with pending.
        std::lock_guard lock(service().mutex);
        service().lastFetch = future;
        service().info.last_fetch_status = kLastFetchStatusPending;
    }
    const std::string path = floe::FileUtils::getInstance().getWritablePath() + kRemoteConfigFileName;
    // Without threads the fetch comes between frames, so its future still completes after Fetch.
    if (floe::TaskRunner::usesFrameSlices())
        floe::TaskRunner::startWhole([future, path] { runFetch(future, path); });
    else
        service().addWorker(std::thread(runFetch, future, path));
    return future;
}

// The handle shares its state with the one Fetch returned. Before the first fetch, and after
// Terminate, it has no state.
Future<void> FetchLastResult() {
    std::lock_guard lock(service().mutex);
    return service().lastFetch;
}

bool ActivateFetched() {
    std::lock_guard lock(service().mutex);
    Service& s = service();
    if (!s.hasFetched)
        return false;
    // The active set is replaced as a whole. If it held a and b and the new fetch has only a, then
    // b falls back to its default.
    s.active = std::move(s.fetched.values);
    // The time moves only on activation, so GetInfo gives the age of the values in use, not of a
    // set still waiting.
    s.info.fetch_time = s.fetched.time;
    s.hasFetched = false;
    s.fetched = {};
    return true;
}

ConfigInfo GetInfo() {
    std::lock_guard lock(service().mutex);
    return service().info;
}

} // namespace firebase::remote_config
