/*
 * Builds a node from an animation file and keeps its child sprites in line with the player. create
 * loads the data and passes it to initWith, which makes the player, one sprite per object and a
 * record of the bitmap each sprite was given; sprites, records and display states share the
 * object's index. After that, update advances the clock and copies the states to the sprites, and
 * visit copies them again, so a change made between the two still shows in the same drawing.
 */
#include "lwf/LWFNode.h"

#include "engine/scene/Sprite.h"

#include <cmath>
#include <cstdio>

namespace floe::lwf {

LWFNode* LWFNode::create(const std::string& path, void* userData, TextureNameHandler textureNames,
                         std::string* error) {
    std::string problem;
    std::unique_ptr<Data> data = loadData(path, textureNames, problem);
    if (!data) {
        std::fprintf(stderr, "lwf: %s\n", problem.c_str());
        if (error)
            *error = problem;
        return nullptr;
    }
    LWFNode* node = new LWFNode();
    // textureNames can be moved only here, since loadData above still needs it.
    if (!node->initWith(std::move(data), path, userData, std::move(textureNames))) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

bool LWFNode::initWith(std::unique_ptr<Data> data, const std::string& path, void* userData,
                       TextureNameHandler textureNames) {
    if (!Node::init())
        return false;
    mLWF = std::make_unique<LWF>(std::move(data));
    mPath = path;
    mUserData = userData;
    mTextureNames = std::move(textureNames);
    const Data& d = mLWF->GetData();
    setContentSize(Size(d.width, d.height));
    for (size_t i = 0; i < d.root.objects.size(); ++i) {
        Sprite* sprite = Sprite::create();
        const Texture& texture = d.textures[d.root.objects[i].texture];
        // Stage anchors count from the top; the engine's from the bottom.
        sprite->setAnchorPoint(Vec2(texture.anchorX, 1.0f - texture.anchorY));
        // The index doubles as the drawing order, matching the back-to-front order of the data.
        addChild(sprite, static_cast<int>(i));
        mSprites.push_back(sprite);
    }
    mShownBitmap.assign(mSprites.size(), std::string());
    syncSprites();
    return true;
}

std::string LWFNode::pathOf(const std::string& bitmapFile) const {
    return mTextureNames ? mTextureNames(bitmapFile) : bitmapPathBeside(mPath, bitmapFile);
}

void LWFNode::syncSprites() {
    const std::vector<DisplayState> states = mLWF->GetDisplayStates();
    for (size_t i = 0; i < mSprites.size(); ++i) {
        Sprite* sprite = mSprites[i];
        const DisplayState& s = states[i];
        sprite->setVisible(s.visible);
        // A hidden sprite keeps its old texture and placement; they are brought up to date when it
        // shows again.
        if (!s.visible)
            continue;
        const std::string& bitmap = mLWF->GetBitmapFile(s.texture);
        if (bitmap != mShownBitmap[i]) {
            // A bitmap that cannot be loaded leaves the sprite empty; the texture cache says why.
            if (!sprite->setTexture(pathOf(bitmap)))
                sprite->setTexture(static_cast<Texture2D*>(nullptr));
            // Recorded even after a failed load, so a bad bitmap is not tried again every frame,
            // only once the name changes.
            mShownBitmap[i] = bitmap;
        }
        sprite->setPosition(s.x, s.y);
        sprite->setScale(s.scaleX, s.scaleY);
        sprite->setRotation(s.rotation);
        // stateOf clamps alpha to 0..1, so the result fits a byte: 0.5 gives 127.5, rounded to
        // 128.
        sprite->setOpacity(static_cast<uint8_t>(std::lround(s.alpha * 255.0f)));
    }
}

void LWFNode::onEnter() {
    Node::onEnter();
    // Scheduled on every entry: a removal with cleanup drops the update.
    scheduleUpdate();
}

void LWFNode::update(float dt) {
    RefPtr<LWFNode> keepAlive(this); // an event handler may let go of this node
    mLWF->Exec(dt);
    syncSprites();
}

void LWFNode::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (isVisible())
        syncSprites();
    Node::visit(renderer, parentToWorld);
}

} // namespace floe::lwf
