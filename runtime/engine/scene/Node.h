#pragma once
// The scene-graph node: transform, colour and opacity, children in z-order, life-cycle callbacks,
// and the entry points to actions and the scheduler.
//
// Conventions: y grows upwards; rotation is in degrees, clockwise positive; the anchor point is a
// fraction of the content size and is where position, rotation and scale apply. Children with a
// negative local z-order are drawn before their parent, the others after it; equal z-orders keep the
// order in which the children were added (or last reordered).

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace floe {

class Action;
class Renderer;

class Node : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    static Node* create();
    virtual bool init();
    ~Node() override;

    // --- transform -------------------------------------------------------------------------
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return mPosition; }
    void setPositionX(float x) { setPosition(Vec2(x, mPosition.y)); }
    void setPositionY(float y) { setPosition(Vec2(mPosition.x, y)); }
    float getPositionX() const { return mPosition.x; }
    float getPositionY() const { return mPosition.y; }

    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return mAnchorPoint; }
    Vec2 getAnchorPointInPoints() const;
    // When set, the position places the node's origin rather than its anchor (layers and scenes);
    // rotation and scale still turn about the anchor.
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return mIgnoreAnchorPointForPosition; }

    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return mContentSize; }

    void setScale(float scale);
    void setScale(float scaleX, float scaleY);
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    // The uniform scale; with differing x and y scales it returns the x scale.
    float getScale() const { return mScaleX; }
    float getScaleX() const { return mScaleX; }
    float getScaleY() const { return mScaleY; }

    virtual void setRotation(float degreesClockwise);
    float getRotation() const { return mRotation; }

    // Parent space <- node space.
    AffineTransform getNodeToParentTransform() const;
    // World (scene) space <- node space.
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // As above, with node coordinates measured from the anchor point.
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    // The content rectangle transformed into the parent's space (axis-aligned bounds).
    Rect getBoundingBox() const;

    // --- appearance ------------------------------------------------------------------------
    virtual void setVisible(bool visible);
    bool isVisible() const { return mVisible; }

    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return mOpacity; }
    // Own opacity times the parent's displayed opacity when the parent cascades (0-255 scale).
    uint8_t getDisplayedOpacity() const { return mDisplayedOpacity; }
    void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const { return mCascadeOpacity; }

    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return mColor; }
    const Color3B& getDisplayedColor() const { return mDisplayedColor; }
    void setCascadeColorEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return mCascadeColor; }

    // --- identity --------------------------------------------------------------------------
    void setTag(int tag) { mTag = tag; }
    int getTag() const { return mTag; }
    void setName(const std::string& name) { mName = name; }
    const std::string& getName() const { return mName; }

    // --- hierarchy -------------------------------------------------------------------------
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    // Children in drawing order (sorted by z-order, ties by arrival).
    const std::vector<Node*>& getChildren() const;
    size_t getChildrenCount() const { return mChildren.size(); }
    Node* getParent() const { return mParent; }

    // Removing stops the child's actions and timers (cleanup) unless asked not to.
    void removeFromParent();
    void removeFromParentAndCleanup(bool cleanup);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeAllChildren();
    void removeAllChildrenWithCleanup(bool cleanup);

    virtual void setLocalZOrder(int z);
    int getLocalZOrder() const { return mLocalZOrder; }
    // Changes a child's z-order; it goes behind the others of the same z-order.
    void reorderChild(Node* child, int localZOrder);

    // The scene this node belongs to, walking up the parents; nullptr when detached.
    Node* getScene() const;

    // --- life cycle ------------------------------------------------------------------------
    // Called when the node (or an ancestor) joins / leaves the running scene. Overrides must call
    // the base version, which forwards to the children and resumes / pauses actions and timers.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    bool isRunning() const { return mRunning; }
    // Stops all actions and timers of this node and its children.
    virtual void cleanup();

    // --- the visible area --------------------------------------------------------------------
    // The visible area changed size (a resized window, fullscreen). A node that placed or sized
    // itself by the visible size does so again for the new one, with the same result as being made
    // at that size: placing by the current size rather than by the change keeps a second call
    // harmless. Called on a parent before its children, so a parent may rebuild them first.
    virtual void onVisibleSizeChanged() {}
    // Tells this node and everything under it (the director calls it on the shown scenes).
    void visibleSizeChanged();

    // --- actions ---------------------------------------------------------------------------
    Action* runAction(Action* action);
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActions();
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // --- scheduler -------------------------------------------------------------------------
    // update(dt) every frame while the node is running.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt);
    // A one-shot timer: callback(dt) once, `delay` seconds after scheduling. A key already in use on
    // this node replaces the earlier timer.
    void scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    void unscheduleAllCallbacks();

    // --- drawing ---------------------------------------------------------------------------
    // Draws this node and its subtree: negative-z children, the node itself, the others.
    // Invisible nodes skip their whole subtree.
    virtual void visit(Renderer& renderer, const AffineTransform& parentToWorld);
    // Draws the node's own content with its node-to-world transform.
    virtual void draw(Renderer& renderer, const AffineTransform& nodeToWorld);

protected:
    Node();

    // Recomputes displayed opacity / colour from the parent and pushes them down cascading children.
    virtual void updateDisplayedOpacity(uint8_t parentOpacity);
    virtual void updateDisplayedColor(const Color3B& parentColor);
    void sortChildrenIfNeeded() const;

    Vec2 mPosition;
    Vec2 mAnchorPoint;
    Size mContentSize;
    float mScaleX = 1.0f;
    float mScaleY = 1.0f;
    float mRotation = 0.0f;
    bool mIgnoreAnchorPointForPosition = false;

    bool mVisible = true;
    uint8_t mOpacity = 255;
    uint8_t mDisplayedOpacity = 255;
    bool mCascadeOpacity = false;
    Color3B mColor;
    Color3B mDisplayedColor;
    bool mCascadeColor = false;

    int mTag = INVALID_TAG;
    std::string mName;
    int mLocalZOrder = 0;
    uint64_t mOrderOfArrival = 0;

    Node* mParent = nullptr;
    mutable std::vector<Node*> mChildren; // retained
    mutable bool mChildrenNeedSort = false;
    bool mRunning = false;
    // Between onEnterTransitionDidFinish and onExitTransitionDidStart: children added now get it too.
    bool mTransitionFinished = false;
    bool mUpdateScheduled = false;
};

} // namespace floe
