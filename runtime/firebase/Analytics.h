#pragma once
// Analytics events, desktop implementation: every event is appended as one JSON line to
// "analytics.log" in the writable directory, e.g.
//   {"event":"SectionUnlock","parameters":{"openSectionId":3}}
// Parameters keep the order they were given in; texts are escaped, so a parameter can never add
// fields or lines. Events logged before Initialize are dropped, as the service would.
//
// Thread-safe: events from several threads come out as whole lines.

#include "firebase/App.h"

#include <cstdint>
#include <string>
#include <variant>

namespace firebase::analytics {

inline constexpr const char* kEventLogFileName = "analytics.log";

struct Parameter {
    using Value = std::variant<int64_t, double, std::string>;

    Parameter(const char* parameterName, int parameterValue)
        : name(parameterName), value(static_cast<int64_t>(parameterValue)) {}
    Parameter(const char* parameterName, int64_t parameterValue)
        : name(parameterName), value(parameterValue) {}
    Parameter(const char* parameterName, double parameterValue)
        : name(parameterName), value(parameterValue) {}
    Parameter(const char* parameterName, const char* parameterValue)
        : name(parameterName), value(std::string(parameterValue ? parameterValue : "")) {}

    const char* name;
    Value value;
};

void Initialize(const App& app);
// Stops logging (events are dropped again until the next Initialize).
void Terminate();

void LogEvent(const char* name);
void LogEvent(const char* name, const Parameter* parameters, size_t numberOfParameters);
void LogEvent(const char* name, const char* parameterName, const char* parameterValue);
void LogEvent(const char* name, const char* parameterName, double parameterValue);
void LogEvent(const char* name, const char* parameterName, int64_t parameterValue);
void LogEvent(const char* name, const char* parameterName, int parameterValue);

// The JSON line (without its line end) that LogEvent writes for these arguments.
std::string FormatEvent(const char* name, const Parameter* parameters, size_t numberOfParameters);

} // namespace firebase::analytics
