#pragma once
// What a touch callback is told besides the touch: which phase, and the node of the listener
// being called.

namespace floe {

class Node;

class Event {
public:
    enum class Code { BEGAN, MOVED, ENDED, CANCELLED };

    Event(Code code, Node* currentTarget) : mCode(code), mCurrentTarget(currentTarget) {}
    Code getEventCode() const { return mCode; }
    Node* getCurrentTarget() const { return mCurrentTarget; }

private:
    Code mCode;
    Node* mCurrentTarget;
};

} // namespace floe
