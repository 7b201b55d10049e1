#pragma once
// Remote configuration, desktop implementation.
//
// Values start from the defaults the game sets. A fetch reads "remote_config.json" from the
// writable directory on a worker thread: one JSON object whose members are texts (numbers and
// true/false are taken as their text). The fetch completes on that worker thread; a missing file
// is a failed fetch, and a malformed one is a failed fetch with a message naming the file and the
// fault (also written to stderr). Fetched values take effect only on ActivateFetched, and then
// override the defaults key by key. A failed fetch changes nothing, and the file is never written.
//
// Thread-safe. Terminate waits for fetches still running.

#include "firebase/App.h"
#include "firebase/Future.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace firebase::remote_config {

inline constexpr const char* kRemoteConfigFileName = "remote_config.json";

struct ConfigKeyValue {
    const char* key;
    const char* value;
};

enum LastFetchStatus {
    kLastFetchStatusSuccess,
    kLastFetchStatusFailure,
    kLastFetchStatusPending,
};

struct ConfigInfo {
    uint64_t fetch_time = 0; // milliseconds since the epoch of the last successful fetch
    LastFetchStatus last_fetch_status = kLastFetchStatusPending;
};

// Error codes of a completed fetch.
enum FetchError {
    kFetchErrorNone = 0,
    kFetchErrorNoConfig = 1,  // no file to fetch from
    kFetchErrorMalformed = 2, // the file is not a valid configuration
};

InitResult Initialize(const App& app);
// Waits for running fetches, then forgets defaults, fetched and active values.
void Terminate();

void SetDefaults(const ConfigKeyValue* defaults, size_t numberOfDefaults);
// Every key that has a default or an active value, sorted.
std::vector<std::string> GetKeys();
// The active value, else the default, else "".
std::string GetString(const char* key);

// Starts a fetch. The cache age is accepted for the call's sake; the file is always read.
Future<void> Fetch(uint64_t cacheExpirationInSeconds);
Future<void> FetchLastResult();
// Makes the values of the last successful fetch active; false when there is nothing new.
bool ActivateFetched();
ConfigInfo GetInfo();

// The parsing the fetch does, on a text: the values, or false with a message in error.
bool ParseConfig(const std::string& text, std::map<std::string, std::string>& values, std::string& error);

} // namespace firebase::remote_config
