#pragma once
// The stage select, between the title and play: one section at a time, with its header picture, its
// apples and its stages on pages of twelve buttons that slide sideways. Arrows at the top change
// section, arrows at the sides and a flick turn pages; an open stage's button starts it. Also home to
// the apple progress pictures, the hint-ticket regeneration and the guide character.

#include "data/SectionData.h"
#include "data/SectionUserData.h"
#include "data/StageData.h"
#include "data/StageUserData.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

#include <array>
#include <cstdint>
#include <map>
#include <vector>

namespace floe {
class Scene;
}
class AlertDialog;
class Fade;
class FlickLayer;
class Mask;
class StageCharacter;
class TouchSprite;

class SceneStageSelect : public floe::Layer {
public:
    // Stages on one page.
    static constexpr int kStagesPerPage = 12;
    // Seconds of a page slide.
    static constexpr float kPageSlideSeconds = 0.3f;
    // Seconds of each half of the black curtain of a section change.
    static constexpr float kSectionFadeSeconds = 0.3f;
    // A regeneration gives its ticket this many seconds after it started.
    static constexpr int64_t kHintRepairSeconds = 8 * 60 * 60;
    static constexpr int kHintRepairActionTag = 200;

    static floe::Scene* createScene();
    static SceneStageSelect* create();

    bool init() override;
    void onEnterTransitionDidFinish() override;
    void update(float dt) override;
    void onVisibleSizeChanged() override;

    void makeProgress(const floe::Size& size);
    // One step of the regeneration: `regenerated` becomes true when this step granted the ticket,
    // false when it showed the time left, and is left alone otherwise.
    void updateHintRepair(bool& regenerated);
    void makeCharacter(const floe::Size& size);
    void makeStageArrows();
    void makeFlickArea(const floe::Size& size);
    void makeSectionUi();
    void changeSection(int sectionIndex);
    void makePage(int pageNodeIndex, int pageIndex);
    void movePage(bool forward, int pageIndex);
    int getNowMaxPageIndex();
    int getFirstStagePageIndex(int sectionIndex);
    static int getStagePageIndex(const StageData::Stage& stage);

    // What the scene shows, for its owner's checks.
    int getSectionIndex() const { return _sectionIndex; }
    int getPageIndex() const { return _pageIndex; }
    bool isPageMoving() const { return _isPageMoving; }
    bool isTalkWaiting() const { return _isTalkWaiting; }
    floe::Node* getCurrentPageNode() const { return _pageNodes[_pageNodeIndex]; }
    floe::Node* getAreaNode() const { return _areaNode; }
    const std::vector<TouchSprite*>& getAreaArrows() const { return _areaArrows; }
    TouchSprite* getPageArrowLeft() const { return _pageArrowLeft; }
    TouchSprite* getPageArrowRight() const { return _pageArrowRight; }
    floe::Label* getCollectedAppleLabel() const { return _collectedAppleLabel; }
    floe::Label* getHintRepairLabel() const { return _hintRepairLabel; }
    // _appleProgress 1 to 5 at 0 to 4, then _appleComplete 1 and 2.
    std::array<floe::Sprite*, 7> getProgressSprites() const;
    StageCharacter* getCharacter() const { return _character; }
    AlertDialog* getMsgDialog() const { return _msgDialog; }
    Mask* getMask() const { return _mask; }

private:
    SceneStageSelect() = default;

    // Everything placed by the visible size: at creation and after the window changes shape.
    void placeForVisibleSize();
    void placeProgress(const floe::Size& size);
    void refreshPageArrows();
    void refreshProgress(int appleCount);
    void onSectionArrow(int targetIndex, bool toRight);
    void startStage(int sectionId, int position);
    void turnPage(bool forward);
    const SectionData::Section& shownSection() const { return _sections[_sectionIndex]; }
    int otherPageNodeIndex() const { return 1 - _pageNodeIndex; }

    float _updateTime = 0.0f;
    bool _isTalkWaiting = false;
    std::vector<SectionData::Section> _sections;
    std::map<int, SectionUserData::SectionUser> _sectionUsers;
    std::map<int, std::vector<StageData::Stage>> _stageListMap;
    std::map<int, std::map<int, StageUserData::StageUser>> _stageUserMap;
    floe::Node* _areaNode = nullptr;
    int _sectionIndex = 0;
    int _pageIndex = 0;
    bool _isPageMoving = false;
    int _pageNodeIndex = 0;
    std::array<floe::Node*, 2> _pageNodes{};
    std::vector<TouchSprite*> _areaArrows;
    floe::Label* _collectedAppleLabel = nullptr;
    std::array<floe::Sprite*, 5> _appleProgress{};
    std::array<floe::Sprite*, 2> _appleComplete{};
    TouchSprite* _pageArrowLeft = nullptr;
    TouchSprite* _pageArrowRight = nullptr;
    StageCharacter* _character = nullptr;
    AlertDialog* _msgDialog = nullptr;
    Mask* _mask = nullptr;
    Fade* _fade = nullptr;
    std::map<int, int> _pageMemory;
    floe::Label* _hintRepairLabel = nullptr;
    int64_t _hintRepairStart = -1;
    // Where the five apples and two badges rest; a refresh puts them back before replaying.
    std::array<floe::Vec2, 7> _progressHome{};
    float _characterCentreX = 0.0f;
    floe::Sprite* _background = nullptr;
    floe::Sprite* _headerBack = nullptr;
    floe::Sprite* _headerFront = nullptr;
    FlickLayer* _flickArea = nullptr;
};
