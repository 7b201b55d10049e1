#include "InputRecorder.h"

#include "host/Keys.h"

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

std::string fingerCommand(const char* verb, const floe::Vec2& at) {
    return std::string(verb) + " " + scriptNumber(at.x) + " " + scriptNumber(at.y);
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

void InputRecorder::place(const Line& line) {
    const long at = std::max(line.frame, mCursor);
    if (at > mCursor)
        write("wait " + std::to_string(at - mCursor) + "\n");
    write(line.command + "\n");
    mCursor = at + line.frames;
}

void InputRecorder::settle(long frame, bool all) {
    if (mTap) {
        // A tap holds the script for both its frames: only when nothing else happened in the second
        // does it replay the same; otherwise the press and the release are written as they were.
        if (frame >= mTap->frame + 2) {
            place({mTap->frame, tapCommand(mTap->at), 2});
            mTap.reset();
        } else if (all) {
            place({mTap->frame, fingerCommand("down", mTap->at), 0});
            place({mTap->frame + 1, fingerCommand("up", mTap->at), 0});
            mTap.reset();
        }
    }
    if (mPress && (all || frame >= mPress->frame + 2)) {
        place({mPress->frame, fingerCommand("down", mPress->at), 0});
        mPress.reset();
    }
    if (mMove && (all || frame > mMove->frame)) {
        place({mMove->frame, fingerCommand("move", mMove->at), 0});
        mMove.reset();
    }
}

void InputRecorder::emit(const Line& line) {
    settle(line.frame, true);
    place(line);
}

void InputRecorder::setFrame(long frame) {
    mFrame = frame;
    settle(frame, false);
}

void InputRecorder::comment(const std::string& text) {
    write("# " + text + "\n");
}

void InputRecorder::key(floe::KeyCode key) {
    emit({mFrame, "key " + hostcore::keyName(key), 0});
}

void InputRecorder::screenshot(const std::string& path) {
    emit({mFrame, "screenshot " + path, 0});
}

void InputRecorder::resize(int width, int height) {
    emit({mFrame, "resize " + std::to_string(width) + " " + std::to_string(height), 0});
}

void InputRecorder::finish() {
    // A finger still down stays down: the run ended without it lifting, and so does the replay.
    emit({mFrame, "quit", 0});
}

void InputRecorder::gestureStarted(const std::string& command, size_t steps) {
    if (!command.empty())
        emit({mFrame, command, long(steps)});
}

void InputRecorder::mouseDown(const floe::Vec2& design) {
    settle(mFrame, true);
    mMouseDown = true;
    mPress = Touch{mFrame, design};
}

void InputRecorder::mouseMoved(const floe::Vec2& design) {
    // Later motion in the same frame replaces the earlier: one move a frame.
    if (!mMove || mMove->frame != mFrame)
        settle(mFrame, true);
    mMove = Touch{mFrame, design};
}

void InputRecorder::mouseUp(const floe::Vec2& design) {
    if (!mMouseDown)
        return;
    mMouseDown = false;
    if (mPress && mFrame == mPress->frame + 1 && design == mPress->at) {
        mTap = mPress;
        mPress.reset();
        return;
    }
    emit({mFrame, fingerCommand("up", design), 0});
}

void InputRecorder::mouseCancelled() {
    if (!mMouseDown)
        return;
    mMouseDown = false;
    emit({mFrame, "cancel", 0});
}

} // namespace desktop
