#pragma once
// Reference counting for engine objects.
//
// Objects start with a count of one, owned by whoever called `new`. The `create()` factories hand
// that first reference to the auto-release pool, which drops it after the current frame; whoever
// wants to keep the object retains it (a parent retains its children, an action manager its actions,
// a RefPtr member its target).

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace floe {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    // Drops one reference; deletes the object when none is left.
    void release();
    // Schedules one release for the end of the current frame.
    Ref* autorelease();
    uint32_t getReferenceCount() const { return mReferenceCount; }

protected:
    Ref() = default;

private:
    uint32_t mReferenceCount = 1;
};

// Holds the references handed over by autorelease() until clear(), which the director calls once a
// frame has been drawn. Main thread only.
class AutoreleasePool {
public:
    static AutoreleasePool& getInstance();

    void addObject(Ref* object);
    // Releases every object once, in the order they were added. Objects autoreleased while the pool
    // drains are kept for the next drain.
    void clear();
    bool contains(const Ref* object) const;
    size_t size() const { return mObjects.size(); }

private:
    std::vector<Ref*> mObjects;
};

// An owning handle: retains what it points to, releases it when reset or destroyed.
template <class T> class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* p) : mPtr(p) {
        if (mPtr)
            mPtr->retain();
    }
    RefPtr(const RefPtr& o) : RefPtr(o.mPtr) {}
    RefPtr(RefPtr&& o) noexcept : mPtr(std::exchange(o.mPtr, nullptr)) {}
    template <class U> RefPtr(const RefPtr<U>& o) : RefPtr(o.get()) {}
    ~RefPtr() {
        if (mPtr)
            mPtr->release();
    }

    RefPtr& operator=(const RefPtr& o) {
        reset(o.mPtr);
        return *this;
    }
    RefPtr& operator=(RefPtr&& o) noexcept {
        if (this != &o) {
            T* old = std::exchange(mPtr, std::exchange(o.mPtr, nullptr));
            if (old)
                old->release();
        }
        return *this;
    }
    RefPtr& operator=(T* p) {
        reset(p);
        return *this;
    }

    void reset(T* p = nullptr) {
        if (p)
            p->retain();
        T* old = std::exchange(mPtr, p);
        if (old)
            old->release();
    }
    T* get() const { return mPtr; }
    T* operator->() const { return mPtr; }
    T& operator*() const { return *mPtr; }
    explicit operator bool() const { return mPtr != nullptr; }
    operator T*() const { return mPtr; }

private:
    T* mPtr = nullptr;
};

// The usual factory body: new, init, autorelease; nullptr (and the object deleted) when init fails.
template <class T, class... Args> T* createAutoreleased(T* object, Args&&... args) {
    bool ready = false;
    try {
        ready = object && object->init(std::forward<Args>(args)...);
    } catch (...) {
        delete object; // an init that throws (a file that cannot be loaded) leaks nothing
        throw;
    }
    if (ready) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}

} // namespace floe
