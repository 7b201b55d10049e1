#pragma once
// What an animation file holds once loaded: the stage, the textures (bitmaps by name), the string
// table and the root movie's timeline. Plain data; LWF plays it. The format is described in FORMAT.md.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace floe::lwf {

// The highest frame rate a file may ask for.
constexpr float kMaxFrameRate = 1000.0f;

// How a property moves from one key frame to the next; set on the earlier key.
enum class Ease { Linear, Hold, In, Out, InOut };

struct Keyframe {
    int frame = 0;
    float x = 0.0f; // stage points, origin top-left, y down
    float y = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    float rotation = 0.0f; // degrees, clockwise
    float alpha = 1.0f;    // 0..1
    Ease ease = Ease::Linear;
};

struct Texture {
    std::string filename;   // the texture's name, without ".png"
    int bitmapStringId = 0; // index in the string table of the bitmap file it draws (filename + ".png")
    float anchorX = 0.5f;   // fraction of the bitmap, from its left
    float anchorY = 0.5f;   // fraction of the bitmap, from its top
};

// One bitmap on the timeline: hidden before its first key frame, then interpolated between keys and
// held at its last key until the movie ends.
struct Object {
    std::string name; // optional, for messages
    int texture = 0;  // index into Data::textures
    std::vector<Keyframe> keys;
};

struct Event {
    int frame = 0;
    int nameStringId = 0;
};

struct MovieData {
    std::string name = "_root";
    int frameCount = 1;
    bool loop = false;
    std::vector<Object> objects; // in drawing order, back to front
    std::vector<Event> events;   // sorted by frame, file order within a frame
};

struct Data {
    float width = 0.0f;
    float height = 0.0f;
    float frameRate = 60.0f;
    std::vector<Texture> textures;
    // Every name the file uses (bitmap files, event names). Bitmaps are drawn from whatever string
    // their texture's entry holds at the time, so replacing an entry swaps the picture.
    std::vector<std::string> strings;
    std::unordered_map<std::string, int> stringMap;
    MovieData root;

    // The index of `s` in the string table, adding it when new.
    int intern(const std::string& s);
    // The index of a texture by name; -1 when there is none.
    int findTexture(const std::string& filename) const;
};

// Parses the text of an animation file. nullptr with `error` set when the text is not a valid file.
std::unique_ptr<Data> parseData(const std::string& text, std::string& error);

} // namespace floe::lwf
