#pragma once
// The engine node that draws an animation: one sprite per object of the root movie, moved, scaled,
// turned and faded every frame from the LWF's display states. The LWF advances in the node's
// update while the node is in the running scene.

#include "engine/scene/Node.h"
#include "lwf/LWF.h"
#include "lwf/Loader.h"

#include <memory>
#include <string>
#include <vector>

namespace floe {
class Sprite;
}

namespace floe::lwf {

class LWFNode : public Node {
public:
    // Loads the animation at an asset path. nullptr when it cannot be loaded; the reason goes to
    // stderr and to `error` when given. `textureNames` maps bitmap files to asset paths (default:
    // beside the animation file). `userData` is kept for the caller.
    static LWFNode* create(const std::string& path, void* userData = nullptr,
                           TextureNameHandler textureNames = nullptr, std::string* error = nullptr);

    LWF* lwf() const { return mLWF.get(); }
    void* getUserData() const { return mUserData; }
    // The sprite that draws object `index` of the root movie (drawing order).
    Sprite* getObjectSprite(size_t index) const { return mSprites.at(index); }

    // Puts the sprites in line with the LWF now (the node also does it every update and before
    // drawing).
    void syncSprites();

    void onEnter() override;
    void update(float dt) override;
    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;

private:
    LWFNode() = default;
    bool initWith(std::unique_ptr<Data> data, const std::string& path, void* userData,
                  TextureNameHandler textureNames);
    std::string pathOf(const std::string& bitmapFile) const;

    std::unique_ptr<LWF> mLWF;
    std::string mPath;
    void* mUserData = nullptr;
    TextureNameHandler mTextureNames;
    std::vector<Sprite*> mSprites;         // children, one per object
    std::vector<std::string> mShownBitmap; // per object: the bitmap file its sprite was given
};

} // namespace floe::lwf
