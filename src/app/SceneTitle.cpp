#include "app/SceneTitle.h"

#include "app/AssetErrorScreen.h"
#include "app/RepairNotice.h"
#include "app/SceneUtil.h"
#include "app/SharedStage.h"
#include "app/StartupErrorLayer.h"
#include "audio/AudioManager.h"
#include "data/AppDataMaker.h"
#include "data/DataDirectory.h"
#include "data/DataError.h"
#include "data/DatabaseRepair.h"
#include "data/ItemUserData.h"
#include "data/SqliteManager.h"
#include "data/TextFormat.h"
#include "data/UserManager.h"
#include "engine/action/Actions.h"
#include "engine/core/BackgroundWork.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/core/TaskRunner.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "jni/UrlOpener.h"
#include "localize/MsgManager.h"
#include "localize/SystemTexts.h"
#include "platform/AdvertiseManager.h"
#include "platform/FirebaseManager.h"
#include "platform/FirebaseRemoteConfig.h"
#include "stage_select/SceneStageSelect.h"
#include "ui/Mask.h"
#include "ui/TouchLayer.h"
#include "ui/TouchSprite.h"
#include "ui/Util.h"

#include <cstdio>
#include <exception>
#include <functional>
#include <iterator>
#include <stdexcept>

namespace {

const floe::Color4B kTextColor(3, 120, 180, 255);
constexpr int kTapLabelSize = 50;
constexpr int kLoadingLabelSize = 36;
constexpr float kTapLabelY = 270;
constexpr float kLoadingLabelY = 266;
constexpr float kButtonY = 175;
constexpr float kButtonOffset = 82 + 15;
constexpr float kButtonScale = 1.2f;
constexpr int kMaskZOrder = 100;
constexpr int kNoticeZOrder = 90;
constexpr int kFramesPerDot = 60;

const char* const kLoadingTexts[] = {"Loading", "Loading.", "Loading..", "Loading..."};

// Runs fn on the main thread in a coming frame, unless the layer behind the token is gone by then.
void postToTitle(const std::weak_ptr<char>& token, std::function<void()> fn) {
    // The token is tested when the function runs, not when it is queued, because the layer can be
    // destroyed in between.
    floe::Director::getInstance().getScheduler().performFunctionInMainThread([token, fn = std::move(fn)] {
        if (!token.expired())
            fn();
    });
}

} // namespace

floe::Scene* SceneTitle::createScene() {
    floe::Scene* scene = floe::Scene::create();
    if (SceneTitle* layer = create())
        scene->addChild(layer);
    return scene;
}

SceneTitle* SceneTitle::create() {
    // Also deletes the layer when a picture or font of it cannot be loaded (floe::AssetError).
    return floe::createAutoreleased(new SceneTitle());
}

// Destroying the layer releases _aliveToken, the only strong reference, and from then on functions
// still queued by the worker do nothing.
SceneTitle::~SceneTitle() = default;

bool SceneTitle::init() {
    if (!floe::Layer::init())
        return false;

    // Coming back from the stage select, its music (the same track) goes on without a restart.
    AudioManager& audio = AudioManager::getInstance();
    if (audio.getCurrentBgm() != AudioManager::BGM_TITLE)
        audio.playBgm(AudioManager::BGM_TITLE);

    scheduleUpdate();

    LocalizeManager& localize = LocalizeManager::getInstance();

    _picture =
        floe::Sprite::create(localize.makeImageFileName("image/title/title.png", LocalizeManager::UNDECIDED));
    if (_picture)
        addChild(_picture);

    _tapLabel = localize.makeLabel("", kTapLabelSize, LocalizeManager::FONT);
    if (_tapLabel) {
        _tapLabel->setTextColor(kTextColor);
        _tapLabel->setVisible(false);
        _tapLabel->runAction(floe::RepeatForever::create(floe::Sequence::create(
            floe::FadeIn::create(0.4f), floe::DelayTime::create(0.8f), floe::FadeOut::create(0.4f))));
        addChild(_tapLabel);
    }

    _loadingText = kLoadingTexts[0];
    _loadingLabel = localize.makeLabel("Loading  0 / 0", kLoadingLabelSize, LocalizeManager::FONT);
    if (_loadingLabel) {
        _loadingLabel->setTextColor(kTextColor);
        _loadingLabel->setVisible(false);
        addChild(_loadingLabel);
    }

    _touchLayer = TouchLayer::create(Util::getDisplayVisibleSize(), floe::Vec2(0.5f, 0.5f), false);
    if (_touchLayer) {
        _touchLayer->addClickEvent([this](TouchNode*) { onTapToStart(); });
        // A key presses "tap to start" itself; while the label is hidden (the build runs) no key can.
        _touchLayer->setFocusArea(_tapLabel);
        _touchLayer->focusHint().rank = 1;
        addChild(_touchLayer);
    }

    _shareButton = TouchSprite::create(
        localize.makeImageFileName("image/title/btn_share_android.png", LocalizeManager::UNDECIDED), true);
    if (_shareButton) {
        _shareButton->addClickEvent([this](TouchNode*) { onShare(); });
        _shareButton->setScale(kButtonScale);
        addChild(_shareButton);
    }

    // The privacy page has a Chinese and an English part; the Japanese release shows no button.
    if (localize.getLocalizeType() == LocalizeManager::CHINESE_HK ||
        localize.getLocalizeType() == LocalizeManager::ENGLISH) {
        _privacyButton = TouchSprite::create(
            localize.makeImageFileName("image/title/btn_privacy_policy.png", LocalizeManager::UNDECIDED),
            true);
        if (_privacyButton) {
            _privacyButton->addClickEvent([this](TouchNode*) { onPrivacyPolicy(); });
            _privacyButton->setScale(kButtonScale);
            addChild(_privacyButton);
        }
    }
    placeForVisibleSize();

    // Nothing reacts before the entry transition is over.
    _mask = Mask::create();
    if (_mask)
        addChild(_mask, kMaskZOrder);
    return true;
}

void SceneTitle::placeForVisibleSize() {
    const floe::Size visible = Util::getDisplayVisibleSize();
    const floe::Vec2 centre = Util::getDisplayCenterPos();
    if (_picture)
        _picture->setPosition(centre);
    if (_tapLabel)
        _tapLabel->setPosition(centre.x, kTapLabelY);
    if (_loadingLabel)
        _loadingLabel->setPosition(centre.x, kLoadingLabelY);
    for (TouchLayer* cover : {_touchLayer, _repairCloser}) {
        if (cover) {
            cover->setAreaSize(visible);
            cover->setPosition(centre);
        }
    }
    // Alone, the share button stands where the pair would be centred.
    if (_shareButton)
        _shareButton->setPosition(centre.x - (_privacyButton ? kButtonOffset : 0), kButtonY);
    if (_privacyButton)
        _privacyButton->setPosition(centre.x + kButtonOffset, kButtonY);
}

void SceneTitle::onVisibleSizeChanged() {
    placeForVisibleSize();
}

void SceneTitle::onEnterTransitionDidFinish() {
    floe::Layer::onEnterTransitionDidFinish();
    if (_mask) {
        _mask->removeFromParent();
        _mask = nullptr;
    }
    // The data folder and the database file first: a folder that takes no writes or a damaged file
    // must be found before the version check reads either.
    bool ready = false;
    // The steps stop at the first exception. Returning here keeps a failed check from being taken
    // for an incomplete database, which would start a build on data that has just proved unusable.
    if (!runGuarded([&] {
            DataDirectory::requireWritable();
            DatabaseRepair::examine();
            ready = AppDataMaker::check();
        }))
        return;
    if (ready)
        showTapToStart();
    else
        startDatabaseBuild();
}

bool SceneTitle::runGuarded(const std::function<void()>& body) {
    try {
        body();
        return true;
    } catch (const DataError& e) {
        showDataError(e.kind(), e.file(), e.detail());
    } catch (const std::out_of_range&) {
        // A message the catalogue must hold is not there: the database lost its master data.
        showDataError(DataError::DATABASE, SqliteManager::getInstance().getDbPath(),
                      "the messages are missing");
    } catch (int) {
        // The database layer's own failure (a file that does not open, BEGIN or COMMIT refused).
        showDataError(DataError::DATABASE, SqliteManager::getInstance().getDbPath(),
                      "the database cannot be opened or written");
    }
    // Anything else is a fault of the game, not of the player's data: the director's failure
    // screen says so.
    return false;
}

void SceneTitle::showDataError(int kind, const std::string& file, const std::string& detail) {
    unscheduleUpdate();
    _state = FAILED;
    if (StartupErrorLayer* error = StartupErrorLayer::show()) {
        error->setProblem(AssetErrorScreen::causeOf(DataError::eKIND(kind)), file, detail);
        AssetErrorScreen::alertIfUnreadable(error);
    }
}

void SceneTitle::showTapToStart() {
    runGuarded([&] {
        // The catalogue lives in the database, complete only now.
        MsgManager::getInstance().init();
        if (_tapLabel) {
            _tapLabel->setString(MsgManager::getInstance().getMsg("tap_to_start"));
            _tapLabel->setVisible(true);
        }
        if (auto notice = DatabaseRepair::takeNotice())
            showRepairNotice(notice->keptRows > 0, notice->asidePath, notice->lostTables);
    });
}

void SceneTitle::showRepairNotice(bool progressKept, const std::string& asidePath,
                                  const std::vector<std::string>& lostTables) {
    _repairNotice = RepairNotice::create(progressKept, asidePath, lostTables);
    if (!_repairNotice)
        return;
    addChild(_repairNotice, kNoticeZOrder);
    // Over everything else: the first tap closes the notice and does nothing more.
    _repairCloser = TouchLayer::create(Util::getDisplayVisibleSize(), floe::Vec2(0.5f, 0.5f), true);
    if (_repairCloser) {
        _repairCloser->setPosition(Util::getDisplayCenterPos());
        _repairCloser->addClickEvent([this](TouchNode*) { closeRepairNotice(); });
        _repairCloser->setFocusArea(_repairNotice->getFrame());
        _repairCloser->focusHint().rank = 2;
        _repairCloser->focusHint().shortcuts = {floe::KeyCode::BACK};
        _repairNotice->addChild(_repairCloser);
    }
}

void SceneTitle::closeRepairNotice() {
    if (!_repairNotice)
        return;
    _repairNotice->removeFromParent();
    _repairNotice = nullptr;
    _repairCloser = nullptr;
}

void SceneTitle::startDatabaseBuild() {
    const std::weak_ptr<char> token = _aliveToken;
    // The worker is the only user of the database and the settings until it reports its last step;
    // it reaches this layer only through the main thread's queue.
    floe::BackgroundWork::begin();
    // A step at a time: on a thread of its own, or between frames in a page without threads.
    auto build = std::make_shared<AppDataMaker::Build>(
        [this, token](int total) { postToTitle(token, [this, total] { prepareDownload(total); }); },
        [this, token] {
            postToTitle(token, [this] {
                completeOneDownload();
                if (_doneCount == _totalCount)
                    completeAllDownload();
            });
        });
    floe::TaskRunner::start([this, token, build] {
        bool more = false;
        try {
            more = build->next();
        } catch (const DataError& e) {
            postToTitle(token, [this, kind = int(e.kind()), file = e.file(), detail = e.detail()] {
                showDataError(kind, file, detail);
            });
        } catch (int) {
            // BEGIN or COMMIT refused: the file is read-only or the disk is full.
            postToTitle(token, [this] {
                showDataError(DataError::DATABASE, SqliteManager::getInstance().getDbPath(),
                              "the database could not be written while it was built");
            });
        } catch (...) {
            // A fault of the game itself: the main thread's failure screen says so (a thread
            // must not end the process).
            postToTitle(token, [error = std::current_exception()] { std::rethrow_exception(error); });
        }
        // Ends after the last report is queued for the main thread.
        if (!more)
            floe::BackgroundWork::end();
        return more;
    });
    if (_tapLabel)
        _tapLabel->setVisible(false);
    if (_loadingLabel)
        _loadingLabel->setVisible(true);
    _state = BUILDING;
}

void SceneTitle::update(float dt) {
    floe::Layer::update(dt);
    if (_state != BUILDING)
        return;
    // Integer division gives the step: frame 130 gives 2 and so two dots, while frame 240 gives 4,
    // which wraps to no dots.
    _loadingText = kLoadingTexts[(_frameCount / kFramesPerDot) % 4];
    updateLoadingLabel();
    _frameCount += 1;
}

void SceneTitle::prepareDownload(int total) {
    _totalCount = total;
    updateLoadingLabel();
}

void SceneTitle::completeOneDownload() {
    _doneCount += 1;
    updateLoadingLabel();
}

void SceneTitle::completeAllDownload() {
    runAction(floe::Sequence::create(floe::DelayTime::create(kReadyDelay), floe::CallFunc::create([this] {
                                         if (_loadingLabel)
                                             _loadingLabel->setVisible(false);
                                         _state = BUILT;
                                         if (!SharedStage::startSoon([this] { replaceToStageSelect(); }))
                                             showTapToStart();
                                     })));
}

void SceneTitle::updateLoadingLabel() {
    if (_loadingLabel)
        _loadingLabel->setString(
            TextFormat::format("%s  %d / %d", _loadingText.c_str(), _doneCount, _totalCount));
}

// READY and BUILT let the tap through. LEAVING is not tested, because the touch layer that
// delivers the tap is removed right after the first one.
void SceneTitle::onTapToStart() {
    if (_state == BUILDING || _state == FAILED)
        return;
    replaceToStageSelect();
    // A second tap finds nothing to press.
    if (_touchLayer) {
        _touchLayer->removeFromParent();
        _touchLayer = nullptr;
    }
}

void SceneTitle::replaceToStageSelect() {
    UserManager::getInstance().init(UserManager::Data{ItemUserData::selectItemUserMap()});
    if (!SharedStage::openIfPending())
        SceneUtil::replaceScene(SceneStageSelect::createScene());
    _state = LEAVING;
}

void SceneTitle::onShare() {
    if (_state == BUILDING)
        return;
    FirebaseManager::LogEvent(FirebaseManager::Share);
    AdvertiseManager::shareApp();
}

void SceneTitle::onPrivacyPolicy() {
    if (_state == BUILDING)
        return;
    // The link is looked up at each tap, so the button uses whatever value the remote
    // configuration holds at that time.
    floe::UrlOpener::openURL(
        FirebaseRemoteConfig::getInstance().getValue(FirebaseRemoteConfig::KEY_PRIVACY_POLICY_LINK));
}
