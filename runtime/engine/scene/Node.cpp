/*
 * Keeps a tree of nodes in which a parent holds a reference on each child, while the pointer back
 * to the parent is plain and is cleared on removal or destruction. Transform setters only store
 * values; matrices are built on demand, walking up the parents for conversions and down the tree
 * in visit. Opacity and colour work the other way: displayed values are computed when something
 * changes and pushed down to the descendants. Entering and leaving pass from parent to child,
 * resuming or pausing the actions and timers that the Director's shared managers hold for each
 * node.
 */
#include "engine/scene/Node.h"

#include "engine/action/Action.h"
#include "engine/action/ActionManager.h"
#include "engine/core/Director.h"
#include "engine/core/Renderer.h"
#include "engine/core/Scheduler.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <cstdio>

namespace floe {

namespace {

// Arrival stamps for stable z-order ties; a reorder takes a fresh stamp so the child goes behind
// the others of its z-order.
uint64_t nextOrderOfArrival() {
    // One counter serves all nodes, so no two stamps are equal and the sort never meets a real
    // tie.
    static uint64_t counter = 0;
    return ++counter;
}

uint8_t multiplyChannel(uint8_t a, uint8_t b) {
    // The product is computed as int, so 255 * 255 does not overflow. The division rounds down,
    // and a factor of 255 leaves the other value unchanged.
    return static_cast<uint8_t>(a * b / 255);
}

// Children may add or remove siblings from their life-cycle callbacks: walk a retained snapshot
// and skip the ones that left meanwhile.
template <class Fn> void forEachChildSafely(const Node* parent, const std::vector<Node*>& children, Fn fn) {
    std::vector<RefPtr<Node>> snapshot(children.begin(), children.end());
    for (const RefPtr<Node>& child : snapshot)
        if (child->getParent() == parent)
            fn(child.get());
}

} // namespace

Node* Node::create() {
    return createAutoreleased(new Node);
}

Node::Node() : mOrderOfArrival(nextOrderOfArrival()) {}

bool Node::init() {
    return true;
}

Node::~Node() {
    // A child that someone else retains outlives this node, so its parent pointer is cleared
    // before the reference is dropped. Children get no exit callbacks here, unlike in removeChild.
    for (Node* child : mChildren) {
        child->mParent = nullptr;
        child->release();
    }
    mChildren.clear();
    Director& director = Director::getInstance();
    director.getScheduler().unscheduleAllForTarget(this);
    director.getEventDispatcher().removeEventListenersForTarget(this);
}

// --- transform ---------------------------------------------------------------------------------

void Node::setPosition(const Vec2& position) {
    mPosition = position;
}

void Node::setAnchorPoint(const Vec2& anchor) {
    mAnchorPoint = anchor;
}

Vec2 Node::getAnchorPointInPoints() const {
    return {mAnchorPoint.x * mContentSize.width, mAnchorPoint.y * mContentSize.height};
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    mIgnoreAnchorPointForPosition = ignore;
}

void Node::setContentSize(const Size& size) {
    mContentSize = size;
}

void Node::setScale(float scale) {
    // Goes through the virtual per-axis setters, so a subclass that overrides those sees uniform
    // scaling too.
    setScale(scale, scale);
}

void Node::setScale(float scaleX, float scaleY) {
    setScaleX(scaleX);
    setScaleY(scaleY);
}

void Node::setScaleX(float scaleX) {
    mScaleX = scaleX;
}
void Node::setScaleY(float scaleY) {
    mScaleY = scaleY;
}
void Node::setRotation(float degreesClockwise) {
    mRotation = degreesClockwise;
}

AffineTransform Node::getNodeToParentTransform() const {
    // Scale and rotation turn about the anchor; the position then places the anchor (or, when the
    // anchor is ignored for positioning, the untransformed origin).
    Vec2 anchor = getAnchorPointInPoints();
    // Adding the anchor here cancels the shift by -anchor at the end, so without scale or rotation
    // the node's origin lands exactly on mPosition.
    Vec2 placed = mIgnoreAnchorPointForPosition ? mPosition + anchor : mPosition;
    AffineTransform t = AffineTransform::translation(placed.x, placed.y);
    if (mRotation != 0.0f)
        t = t * AffineTransform::rotationClockwise(mRotation);
    if (mScaleX != 1.0f || mScaleY != 1.0f)
        t = t * AffineTransform::scaling(mScaleX, mScaleY);
    // The rightmost matrix applies first: shift the anchor to the origin, scale, rotate, then
    // place. With size 100 x 50, anchor (0.5, 0.5), scale 2 and position (200, 100), the corner
    // (0, 0) goes to (-50, -25), then (-100, -50), then (100, 50).
    return t * AffineTransform::translation(-anchor.x, -anchor.y);
}

// Each ancestor's matrix goes on the left, because it applies after those below it. Nothing is
// cached, so each call costs one matrix per level of depth.
AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    for (const Node* p = mParent; p; p = p->mParent)
        t = p->getNodeToParentTransform() * t;
    return t;
}

AffineTransform Node::getWorldToNodeTransform() const {
    return getNodeToWorldTransform().inverse();
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return getNodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

// Only this node's own content size counts; children reaching outside it do not widen the box.
Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().applyToRect(Rect(Vec2(), mContentSize));
}

// --- appearance --------------------------------------------------------------------------------

void Node::setVisible(bool visible) {
    mVisible = visible;
}

void Node::setOpacity(uint8_t opacity) {
    mOpacity = opacity;
    // A parent that does not cascade contributes 255, the neutral factor, whatever its own opacity
    // is.
    updateDisplayedOpacity(mParent && mParent->mCascadeOpacity ? mParent->mDisplayedOpacity : 255);
}

// At opacity 200 under a factor of 128 the node displays 200 * 128 / 255 = 100. The walk goes on
// to the children even without cascading, handing them 255.
void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
    mDisplayedOpacity = multiplyChannel(mOpacity, parentOpacity);
    uint8_t passDown = mCascadeOpacity ? mDisplayedOpacity : 255;
    for (Node* child : mChildren)
        child->updateDisplayedOpacity(passDown);
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    if (mCascadeOpacity == enabled)
        return;
    mCascadeOpacity = enabled;
    // The node's own displayed opacity stays the same; the call is needed to give the children
    // their new factor.
    updateDisplayedOpacity(mParent && mParent->mCascadeOpacity ? mParent->mDisplayedOpacity : 255);
}

void Node::setColor(const Color3B& color) {
    mColor = color;
    updateDisplayedColor(mParent && mParent->mCascadeColor ? mParent->mDisplayedColor : Color3B::WHITE);
}

// Works as updateDisplayedOpacity does, channel by channel, with white as the neutral factor.
void Node::updateDisplayedColor(const Color3B& parentColor) {
    mDisplayedColor = {multiplyChannel(mColor.r, parentColor.r), multiplyChannel(mColor.g, parentColor.g),
                       multiplyChannel(mColor.b, parentColor.b)};
    Color3B passDown = mCascadeColor ? mDisplayedColor : Color3B::WHITE;
    for (Node* child : mChildren)
        child->updateDisplayedColor(passDown);
}

void Node::setCascadeColorEnabled(bool enabled) {
    if (mCascadeColor == enabled)
        return;
    mCascadeColor = enabled;
    updateDisplayedColor(mParent && mParent->mCascadeColor ? mParent->mDisplayedColor : Color3B::WHITE);
}

// --- hierarchy ---------------------------------------------------------------------------------

void Node::addChild(Node* child) {
    // Keeps the z-order and tag the child already has. A null child is passed on too, so that the
    // three-argument overload alone reports it.
    if (child)
        addChild(child, child->mLocalZOrder, child->mTag);
    else
        addChild(child, 0, INVALID_TAG);
}

void Node::addChild(Node* child, int localZOrder) {
    addChild(child, localZOrder, child ? child->mTag : INVALID_TAG);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (!child) {
        std::fprintf(stderr, "Node::addChild: null child ignored\n");
        return;
    }
    if (child->mParent) {
        std::fprintf(stderr, "Node::addChild: the child already has a parent; ignored\n");
        return;
    }
    // The walk starts at this node, so adding a node to itself is caught as well. A cycle would
    // keep the loops over mParent from ending and the nodes retaining each other.
    for (const Node* p = this; p; p = p->mParent) {
        if (p == child) {
            std::fprintf(stderr, "Node::addChild: a node cannot be its own descendant; ignored\n");
            return;
        }
    }
    // This reference is given back in removeChild or in the parent's destructor.
    child->retain();
    child->mParent = this;
    child->mTag = tag;
    child->mLocalZOrder = localZOrder;
    child->mOrderOfArrival = nextOrderOfArrival();
    mChildren.push_back(child);
    mChildrenNeedSort = true;

    // Done before onEnter, so the child's callbacks already see the opacity and colour it will be
    // shown with.
    child->updateDisplayedOpacity(mCascadeOpacity ? mDisplayedOpacity : 255);
    child->updateDisplayedColor(mCascadeColor ? mDisplayedColor : Color3B::WHITE);

    // A child joining a running parent catches up on the callbacks it missed. Its own onEnter may
    // have moved it away, so parent and running state are checked again before the second one.
    if (mRunning) {
        child->onEnter();
        if (mTransitionFinished && child->mParent == this && child->mRunning)
            child->onEnterTransitionDidFinish();
    }
}

Node* Node::getChildByTag(int tag) const {
    // Untagged nodes carry INVALID_TAG, so searching for it would return an arbitrary untagged
    // child.
    if (tag == INVALID_TAG)
        return nullptr;
    for (Node* child : mChildren)
        if (child->mTag == tag)
            return child;
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : mChildren)
        if (child->mName == name)
            return child;
    return nullptr;
}

// The reference is to the live list: adding or removing a child while iterating over it
// invalidates the iterators. Copy it first if the loop may change the tree.
const std::vector<Node*>& Node::getChildren() const {
    sortChildrenIfNeeded();
    return mChildren;
}

// Sorting waits until the order is needed, so a run of adds costs one sort. Children with
// (z-order, stamp) of (0, 9), (-1, 12) and (0, 7) end up as (-1, 12), (0, 7), (0, 9).
void Node::sortChildrenIfNeeded() const {
    if (!mChildrenNeedSort)
        return;
    std::sort(mChildren.begin(), mChildren.end(), [](const Node* a, const Node* b) {
        if (a->mLocalZOrder != b->mLocalZOrder)
            return a->mLocalZOrder < b->mLocalZOrder;
        return a->mOrderOfArrival < b->mOrderOfArrival;
    });
    mChildrenNeedSort = false;
}

void Node::removeFromParent() {
    removeFromParentAndCleanup(true);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (mParent)
        mParent->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->mParent != this)
        return;
    // Keep the child alive through its exit callbacks even if they drop other references.
    RefPtr<Node> keep(child);
    // The exit callbacks run while the child is still attached, so they can still reach its parent
    // and scene.
    if (child->mRunning) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    // Without cleanup the actions and timers stay registered, paused by onExit, and resume when
    // the node enters again.
    if (cleanup)
        child->cleanup();
    if (child->mParent != this) // an exit callback already moved it
        return;
    auto it = std::find(mChildren.begin(), mChildren.end(), child);
    if (it != mChildren.end())
        mChildren.erase(it);
    child->mParent = nullptr;
    // With no parent left the factors return to neutral, so a detached node displays its own
    // opacity and colour.
    child->updateDisplayedOpacity(255);
    child->updateDisplayedColor(Color3B::WHITE);
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag))
        removeChild(child, cleanup);
}

void Node::removeAllChildren() {
    removeAllChildrenWithCleanup(true);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    std::vector<Node*> snapshot = mChildren;
    for (Node* child : snapshot)
        removeChild(child, cleanup); // ignores children that left meanwhile
}

void Node::setLocalZOrder(int z) {
    // An unchanged value returns before reorderChild, so the node keeps its place among equals.
    // Calling reorderChild directly with the same z-order does move it behind them.
    if (mLocalZOrder == z)
        return;
    if (mParent)
        mParent->reorderChild(this, z);
    else
        mLocalZOrder = z;
}

void Node::reorderChild(Node* child, int localZOrder) {
    if (!child || child->mParent != this)
        return;
    child->mLocalZOrder = localZOrder;
    child->mOrderOfArrival = nextOrderOfArrival();
    mChildrenNeedSort = true;
}

// Only a root that is a Scene counts: a detached subtree gives nullptr, and a scene asked for its
// own scene returns itself.
Node* Node::getScene() const {
    const Node* root = this;
    while (root->mParent)
        root = root->mParent;
    return dynamic_cast<const Scene*>(root) ? const_cast<Node*>(root) : nullptr;
}

// --- life cycle --------------------------------------------------------------------------------

void Node::onEnter() {
    // Set before the children are walked: one added by a callback is missing from the snapshot,
    // but addChild sees the flag and enters it. The mRunning test below keeps any child from
    // entering twice.
    mRunning = true;
    Director& director = Director::getInstance();
    director.getScheduler().resumeTarget(this);
    director.getActionManager().resumeTarget(this);
    forEachChildSafely(this, mChildren, [](Node* child) {
        if (!child->mRunning)
            child->onEnter();
    });
}

void Node::onEnterTransitionDidFinish() {
    // Set first for the same reason: a child added during the walk gets this callback from
    // addChild.
    mTransitionFinished = true;
    forEachChildSafely(this, mChildren, [](Node* child) {
        if (child->mRunning)
            child->onEnterTransitionDidFinish();
    });
}

void Node::onExitTransitionDidStart() {
    // Cleared first, so a child added while the exit is under way is not told that the entry
    // transition finished.
    mTransitionFinished = false;
    forEachChildSafely(this, mChildren, [](Node* child) { child->onExitTransitionDidStart(); });
}

void Node::onExit() {
    // Actions and timers are only paused here; cleanup is what drops them.
    mRunning = false;
    mTransitionFinished = false;
    Director& director = Director::getInstance();
    director.getScheduler().pauseTarget(this);
    director.getActionManager().pauseTarget(this);
    forEachChildSafely(this, mChildren, [](Node* child) {
        if (child->mRunning)
            child->onExit();
    });
}

void Node::visibleSizeChanged() {
    // The snapshot is taken after the hook returns, so children rebuilt in it are the ones told.
    onVisibleSizeChanged();
    forEachChildSafely(this, mChildren, [](Node* child) { child->visibleSizeChanged(); });
}

// Event listeners registered for the node go as well, and the whole subtree is treated alike. A
// node added again after this has to set up its actions, timers and listeners anew.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    Director::getInstance().getEventDispatcher().removeEventListenersForTarget(this);
    forEachChildSafely(this, mChildren, [](Node* child) { child->cleanup(); });
}

// --- actions -----------------------------------------------------------------------------------

Action* Node::runAction(Action* action) {
    if (!action)
        return nullptr;
    // On a node that is not running the action is added paused, and onEnter resumes it. The
    // scheduling calls below pass the same flag.
    Director::getInstance().getActionManager().addAction(action, this, !mRunning);
    return action;
}

void Node::stopAction(Action* action) {
    if (action)
        Director::getInstance().getActionManager().removeAction(action);
}

void Node::stopActionByTag(int tag) {
    if (tag != Action::INVALID_TAG)
        Director::getInstance().getActionManager().removeActionByTag(tag, this);
}

void Node::stopAllActions() {
    Director::getInstance().getActionManager().removeAllActionsFromTarget(this);
}

Action* Node::getActionByTag(int tag) const {
    if (tag == Action::INVALID_TAG)
        return nullptr;
    return Director::getInstance().getActionManager().getActionByTag(tag, this);
}

size_t Node::getNumberOfRunningActions() const {
    return Director::getInstance().getActionManager().getNumberOfRunningActionsInTarget(this);
}

// --- scheduler ---------------------------------------------------------------------------------

void Node::scheduleUpdate() {
    Director::getInstance().getScheduler().scheduleUpdate(this, !mRunning);
    mUpdateScheduled = true;
}

void Node::unscheduleUpdate() {
    Director::getInstance().getScheduler().unscheduleUpdate(this);
    mUpdateScheduled = false;
}

void Node::update(float) {}

void Node::scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key) {
    Director::getInstance().getScheduler().scheduleOnce(callback, this, delay, key, !mRunning);
}

void Node::unschedule(const std::string& key) {
    Director::getInstance().getScheduler().unschedule(key, this);
}

void Node::unscheduleAllCallbacks() {
    Director::getInstance().getScheduler().unscheduleAllForTarget(this);
    mUpdateScheduled = false;
}

// --- drawing -----------------------------------------------------------------------------------

void Node::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!mVisible)
        return;
    // The parent's matrix comes in ready multiplied, so a full draw builds one local matrix per
    // visible node instead of walking up from each.
    AffineTransform nodeToWorld = parentToWorld * getNodeToParentTransform();
    sortChildrenIfNeeded();
    // Indexes rather than iterators: drawing must not change the tree, but a stray change must not
    // leave this loop on a dangling iterator either.
    size_t i = 0;
    // The list is sorted, so negative z-orders come first and the index carries over to the second
    // loop. With z-orders -1, 0 and 2 this loop stops at index 1, the node draws itself, and the
    // last two follow.
    for (; i < mChildren.size() && mChildren[i]->mLocalZOrder < 0; ++i)
        mChildren[i]->visit(renderer, nodeToWorld);
    draw(renderer, nodeToWorld);
    for (; i < mChildren.size(); ++i)
        mChildren[i]->visit(renderer, nodeToWorld);
}

void Node::draw(Renderer&, const AffineTransform&) {}

} // namespace floe
