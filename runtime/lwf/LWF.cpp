#include "lwf/LWF.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace floe::lwf {

namespace {

// Frame periods are compared with a little slack so that, e.g., two 1/60 s steps reliably make one
// 1/30 s frame despite rounding.
constexpr double kTimeSlack = 1e-6;

float ease(Ease kind, float t) {
    switch (kind) {
    case Ease::Linear:
        return t;
    case Ease::Hold:
        return 0.0f;
    case Ease::In:
        return t * t;
    case Ease::Out:
        return 1.0f - (1.0f - t) * (1.0f - t);
    case Ease::InOut:
        return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
    }
    return t;
}

float mix(float a, float b, float t) {
    return a + (b - a) * t;
}

} // namespace

const std::string& Movie::getName() const {
    return mLWF->GetData().root.name;
}

int Movie::getTotalFrames() const {
    return mLWF->GetData().root.frameCount;
}

LWF::LWF(std::unique_ptr<Data> data) : mData(std::move(data)), mRoot(this) {}

void LWF::FitForHeight(float width, float height) {
    mScale = height / mData->height;
    mOffsetX = (width - mData->width * mScale) / 2.0f;
}

Movie* LWF::GetMovie(const std::string& instanceName) {
    return instanceName == mData->root.name ? &mRoot : nullptr;
}

bool LWF::PlayMovie(const std::string& instanceName) {
    Movie* movie = GetMovie(instanceName);
    if (!movie)
        return false;
    movie->mPlaying = true;
    return true;
}

bool LWF::StopMovie(const std::string& instanceName) {
    Movie* movie = GetMovie(instanceName);
    if (!movie)
        return false;
    movie->mPlaying = false;
    movie->mElapsed = 0.0;
    return true;
}

int LWF::AddEventHandler(const std::string& eventName, EventHandler handler) {
    const int id = mNextHandlerId++;
    mHandlers[eventName].push_back({id, std::move(handler)});
    return id;
}

bool LWF::RemoveEventHandler(const std::string& eventName, int handlerId) {
    auto found = mHandlers.find(eventName);
    if (found == mHandlers.end())
        return false;
    auto& list = found->second;
    auto it = std::find_if(list.begin(), list.end(), [&](const Handler& h) { return h.id == handlerId; });
    if (it == list.end())
        return false;
    list.erase(it);
    if (list.empty())
        mHandlers.erase(found);
    return true;
}

size_t LWF::CountEventHandlers(const std::string& eventName) const {
    auto found = mHandlers.find(eventName);
    return found == mHandlers.end() ? 0 : found->second.size();
}

void LWF::dispatch(const std::string& eventName) {
    auto found = mHandlers.find(eventName);
    if (found == mHandlers.end())
        return;
    // Handlers may add or remove handlers: walk a snapshot of the ids and look each one up again.
    std::vector<int> ids;
    for (const Handler& h : found->second)
        ids.push_back(h.id);
    for (int id : ids) {
        auto list = mHandlers.find(eventName);
        if (list == mHandlers.end())
            return;
        auto it = std::find_if(list->second.begin(), list->second.end(),
                               [&](const Handler& h) { return h.id == id; });
        if (it == list->second.end())
            continue;
        EventHandler fn = it->fn; // a copy: the handler may remove itself while it runs
        fn(&mRoot, nullptr);
    }
}

void LWF::enterFrame(int frame) {
    mRoot.mCurrentFrame = frame;
    mRoot.mEntered = true;
    // Copy the names first: a handler may change the string table.
    std::vector<std::string> names;
    const auto& events = mData->root.events; // sorted by frame
    auto first = std::lower_bound(events.begin(), events.end(), frame,
                                  [](const Event& e, int f) { return e.frame < f; });
    for (auto it = first; it != events.end() && it->frame == frame; ++it)
        names.push_back(mData->strings[it->nameStringId]);
    for (const std::string& name : names)
        dispatch(name);
}

int LWF::nextEventFrameAfter(int frame) const {
    const auto& events = mData->root.events; // sorted by frame
    auto next = std::upper_bound(events.begin(), events.end(), frame,
                                 [](int f, const Event& e) { return f < e.frame; });
    return next == events.end() ? std::numeric_limits<int>::max() : next->frame;
}

// The frames the clock makes due are walked by their events, not one by one: a long update, or a
// high frame rate, costs what the events it fires cost, never the number of frames it spans.
void LWF::Exec(float dt) {
    Movie& movie = mRoot;
    if (!movie.mPlaying)
        return;
    if (!movie.mEntered) {
        enterFrame(movie.mCurrentFrame);
        return;
    }
    const double period = 1.0 / mData->frameRate;
    movie.mElapsed += dt;
    if (!(movie.mElapsed + kTimeSlack >= period)) // also false for a NaN clock
        return;
    const double dueFrames = std::floor((movie.mElapsed + kTimeSlack) / period);
    // What is left of a period, exactly (a hair below zero within the slack is kept, not lost).
    movie.mElapsed = std::fmod(movie.mElapsed + kTimeSlack, period) - kTimeSlack;
    // Beyond any movie's length; keeps the count exact in 64 bits.
    int64_t due = static_cast<int64_t>(std::min(dueFrames, 1e15));

    const int frameCount = mData->root.frameCount;
    const int last = frameCount - 1;
    while (due > 0 && movie.mPlaying) {
        const int current = movie.mCurrentFrame;
        if (current < last) {
            const int reach = static_cast<int>(std::min<int64_t>(last, current + due));
            const int next = nextEventFrameAfter(current);
            if (next <= reach) {
                due -= next - current;
                enterFrame(next);
            } else {
                due -= reach - current;
                movie.mCurrentFrame = reach;
            }
        } else if (mData->root.loop) {
            // Whole rounds nobody could see are skipped: the movie lands on the frame the clock
            // says, having fired each frame's events at most once more.
            if (due > frameCount)
                due = (due - 1) % frameCount + 1;
            --due;
            enterFrame(0);
        } else {
            movie.mPlaying = false;
            movie.mElapsed = 0.0;
        }
    }
}

DisplayState LWF::stateOf(const Object& object, int frame) const {
    DisplayState state;
    state.texture = object.texture;
    const std::vector<Keyframe>& keys = object.keys;
    if (frame < keys.front().frame)
        return state;

    // The last key at or before the frame, and how far the frame is towards the next key.
    size_t i = 0;
    while (i + 1 < keys.size() && keys[i + 1].frame <= frame)
        ++i;
    Keyframe now = keys[i];
    if (i + 1 < keys.size()) {
        const Keyframe& next = keys[i + 1];
        const float t = ease(now.ease, float(frame - now.frame) / float(next.frame - now.frame));
        now.x = mix(now.x, next.x, t);
        now.y = mix(now.y, next.y, t);
        now.scaleX = mix(now.scaleX, next.scaleX, t);
        now.scaleY = mix(now.scaleY, next.scaleY, t);
        now.rotation = mix(now.rotation, next.rotation, t);
        now.alpha = mix(now.alpha, next.alpha, t);
    }

    state.visible = true;
    state.x = mOffsetX + now.x * mScale;
    state.y = (mData->height - now.y) * mScale;
    state.scaleX = now.scaleX * mScale;
    state.scaleY = now.scaleY * mScale;
    state.rotation = now.rotation;
    state.alpha = std::clamp(now.alpha, 0.0f, 1.0f);
    return state;
}

std::vector<DisplayState> LWF::GetDisplayStates() const {
    std::vector<DisplayState> states;
    states.reserve(mData->root.objects.size());
    for (const Object& object : mData->root.objects)
        states.push_back(stateOf(object, mRoot.mCurrentFrame));
    return states;
}

const std::string& LWF::GetBitmapFile(int texture) const {
    return mData->strings[mData->textures[texture].bitmapStringId];
}

} // namespace floe::lwf
