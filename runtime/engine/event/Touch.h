#pragma once
// One finger (here: the mouse, or a synthetic drag), in design coordinates with y growing up.

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace floe {

class Touch : public Ref {
public:
    Touch(int id, const Vec2& start) : mId(id), mStart(start), mPrevious(start), mLocation(start) {}

    int getID() const { return mId; }
    Vec2 getLocation() const { return mLocation; }
    Vec2 getPreviousLocation() const { return mPrevious; }
    Vec2 getStartLocation() const { return mStart; }
    // Movement since the previous location.
    Vec2 getDelta() const { return mLocation - mPrevious; }

    void moveTo(const Vec2& location) {
        mPrevious = mLocation;
        mLocation = location;
    }

private:
    int mId;
    Vec2 mStart;
    Vec2 mPrevious;
    Vec2 mLocation;
};

} // namespace floe
