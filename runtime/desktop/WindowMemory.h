#pragma once
// The window's place and size between runs, kept in a small file of the host's own in the writable
// directory (beside the application's settings, never inside them):
//
//   x=120
//   y=80
//   width=450
//   height=800
//
// Written atomically when the window closes; a missing or damaged file just means "no memory".

#include <optional>
#include <string>

namespace desktop {

struct WindowGeometry {
    int x = 0, y = 0;
    int width = 0, height = 0;
    bool operator==(const WindowGeometry&) const = default;
};

constexpr const char* kWindowMemoryFile = "desktop-window.ini";

// nullopt when the file is missing or any of the four values is absent or unusable.
std::optional<WindowGeometry> loadWindowGeometry(const std::string& path);
bool saveWindowGeometry(const std::string& path, const WindowGeometry& geometry);

} // namespace desktop
