#pragma once
// The title: makes sure the game database is complete (building it on a worker thread with a
// loading counter when it is not), then waits for a tap anywhere to enter the stage select. Also
// offers sharing and, in Hong Kong Chinese, the privacy policy.

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "localize/LocalizeManager.h"

#include <functional>
#include <memory>
#include <string>

namespace floe {
class Scene;
}
class Mask;
class RepairNotice;
class TouchLayer;
class TouchSprite;

class SceneTitle : public floe::Layer {
public:
    enum eSTATE {
        READY = 0,    // nothing to build (initial)
        BUILDING = 1, // the database build is running
        BUILT = 2,    // ready after a build
        LEAVING = 3,  // on the way to the stage select
        FAILED = 4,   // the data cannot be used: the error screen has taken over
    };

    // The loading label lingers this long at n / n before the tap label takes its place.
    static constexpr float kReadyDelay = 0.2f;

    static floe::Scene* createScene();
    static SceneTitle* create();
    ~SceneTitle() override;

    bool init() override;
    void onEnterTransitionDidFinish() override;
    void update(float dt) override;
    void onVisibleSizeChanged() override;

    void prepareDownload(int total);
    void completeOneDownload();
    void completeAllDownload();
    void updateLoadingLabel();
    void replaceToStageSelect();

    int getState() const { return _state; }
    int getFrameCount() const { return _frameCount; }
    int getDoneCount() const { return _doneCount; }
    int getTotalCount() const { return _totalCount; }
    const std::string& getLoadingText() const { return _loadingText; }
    LocalizeManager::LocalizeLabel* getTapLabel() const { return _tapLabel; }
    LocalizeManager::LocalizeLabel* getLoadingLabel() const { return _loadingLabel; }
    // nullptr once removed.
    Mask* getMask() const { return _mask; }
    TouchLayer* getTouchLayer() const { return _touchLayer; }
    TouchSprite* getShareButton() const { return _shareButton; }
    // nullptr outside Hong Kong Chinese.
    TouchSprite* getPrivacyButton() const { return _privacyButton; }
    // The notice after a repaired database; nullptr when there is none (or it was closed).
    RepairNotice* getRepairNotice() const { return _repairNotice; }

protected:
    SceneTitle() = default;

private:
    void startDatabaseBuild();
    // Runs body; a data problem it raises goes to the error screen (then false).
    bool runGuarded(const std::function<void()>& body);
    void showDataError(int kind, const std::string& file, const std::string& detail);
    // The message catalogue, the tap label and, once after a repair, the repair notice.
    void showTapToStart();
    void showRepairNotice(bool progressKept, const std::string& asidePath,
                          const std::vector<std::string>& lostTables = {});
    void closeRepairNotice();
    void onTapToStart();
    // Everything the title places by the visible size: at creation and after a resize.
    void placeForVisibleSize();
    void onShare();
    void onPrivacyPolicy();

    int _state = READY;
    int _frameCount = 0;
    int _doneCount = 0;
    int _totalCount = 0;
    std::string _loadingText = "Loading";
    LocalizeManager::LocalizeLabel* _tapLabel = nullptr;
    LocalizeManager::LocalizeLabel* _loadingLabel = nullptr;
    Mask* _mask = nullptr;
    TouchLayer* _touchLayer = nullptr;
    TouchSprite* _shareButton = nullptr;
    TouchSprite* _privacyButton = nullptr;
    RepairNotice* _repairNotice = nullptr;
    TouchLayer* _repairCloser = nullptr;
    floe::Sprite* _picture = nullptr;
    // The build's progress reaches the main thread after this layer may be gone (the build keeps
    // running whatever happens to the scene): posted functions check the token first.
    std::shared_ptr<char> _aliveToken = std::make_shared<char>();
};
