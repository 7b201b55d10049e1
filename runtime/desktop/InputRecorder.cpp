#include "InputRecorder.h"

#include <algorithm>
#include <charconv>

namespace desktop {

std::string scriptNumber(float value) {
    char buffer[32];
    // The shortest text that reads back as the same float: a replay lands on the same point.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : "0";
}

std::string tapCommand(const floe::Vec2& at) {
    return "tap " + scriptNumber(at.x) + " " + scriptNumber(at.y);
}

std::string swipeCommand(const floe::Vec2& from, const floe::Vec2& to, long moves) {
    return "swipe " + scriptNumber(from.x) + " " + scriptNumber(from.y) + " " + scriptNumber(to.x) + " " +
           scriptNumber(to.y) + " " + std::to_string(moves);
}

bool InputRecorder::open(const std::string& path, const std::string& header, std::string& error) {
    mOut.open(path, std::ios::binary | std::ios::trunc);
    if (!mOut) {
        error = "cannot write the recording " + path;
        return false;
    }
    write(header);
    return true;
}

void InputRecorder::write(const std::string& text) {
    mText += text;
    if (mOut.is_open()) {
        mOut << text;
        mOut.flush();
    }
}

void InputRecorder::emit(const Line& line) {
    if (mMouseDown) {
        mHeld.push_back(line);
        return;
    }
    const long at = std::max(line.frame, mCursor);
    if (at > mCursor)
        write("wait " + std::to_string(at - mCursor) + "\n");
    write(line.command + "\n");
    mCursor = at + line.frames;
}

void InputRecorder::comment(const std::string& text) {
    write("# " + text + "\n");
}

void InputRecorder::backKey() {
    emit({mFrame, "key escape", 0});
}

void InputRecorder::screenshot(const std::string& path) {
    emit({mFrame, "screenshot " + path, 0});
}

void InputRecorder::finish() {
    if (mMouseDown)
        releaseMouse(mLastAt);
    emit({mFrame, "quit", 0});
}

void InputRecorder::gestureStarted(const std::string& command, size_t steps) {
    if (!command.empty())
        emit({mFrame, command, long(steps)});
}

void InputRecorder::mouseDown(const floe::Vec2& design) {
    mMouseDown = true;
    mDownFrame = mFrame;
    mDownAt = mLastAt = design;
}

void InputRecorder::mouseMoved(const floe::Vec2& design) {
    mLastAt = design;
}

void InputRecorder::mouseUp(const floe::Vec2& design) {
    if (mMouseDown)
        releaseMouse(design);
}

void InputRecorder::mouseCancelled() {
    // The script language has no cancel: the finger lifts where it was.
    if (mMouseDown)
        releaseMouse(mLastAt);
}

void InputRecorder::releaseMouse(const floe::Vec2& at) {
    mMouseDown = false;
    const long held = mFrame - mDownFrame; // frames from press to release
    Line gesture{mDownFrame, "", 0};
    if (held == 1 && at == mDownAt) {
        gesture.command = tapCommand(at);
        gesture.frames = 2;
    } else {
        const long moves = std::max(1L, held - 1);
        gesture.command = swipeCommand(mDownAt, at, moves);
        gesture.frames = moves + 2;
    }
    emit(gesture);
    std::vector<Line> held_lines;
    held_lines.swap(mHeld);
    for (const Line& line : held_lines)
        emit(line);
}

} // namespace desktop
