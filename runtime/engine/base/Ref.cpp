/*
 * Counts references and deletes an object at zero. The pool stores plain pointers and owes one
 * release per entry, so an object added twice is released twice.
 */
#include "engine/base/Ref.h"

#include <algorithm>
#include <cassert>

namespace floe {

Ref::~Ref() = default;

void Ref::retain() {
    assert(mReferenceCount > 0);
    ++mReferenceCount;
}

void Ref::release() {
    assert(mReferenceCount > 0);
    if (--mReferenceCount == 0)
        delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::getInstance().addObject(this);
    return this;
}

AutoreleasePool& AutoreleasePool::getInstance() {
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::addObject(Ref* object) { mObjects.push_back(object); }

void AutoreleasePool::clear() {
    std::vector<Ref*> draining;
    // Destructors run below may autorelease more objects; growing the vector being walked would
    // invalidate the loop's iterators.
    draining.swap(mObjects);
    for (Ref* object : draining)
        object->release();
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(mObjects.begin(), mObjects.end(), object) != mObjects.end();
}

} // namespace floe
