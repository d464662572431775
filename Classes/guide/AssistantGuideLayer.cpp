#include "AssistantGuideLayer.h"

#include "CCDirector.h"
#include "GuideConfigTable.h"
#include "Notification.h"
#include "NotificationIds.h"
#include "NotificationManager.h"
#include "RoleSenders.h"
#include "TransparentMaskLayer.h"
#include "actions/CCCallFunc.h"
#include "actions/CCMoveBy.h"
#include "actions/CCMoveTo.h"
#include "actions/CCRepeatForever.h"
#include "actions/CCSequence.h"
#include "cocoa/CCInteger.h"
#include "label_nodes/CCLabelTTF.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "platform/CCLog.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "tools/CCBLoading.h"
#include "tools/CCCustomUtils.h"
#include "tools/CCDialogStack.h"

using namespace engine;

namespace {

const ccColor4B kVeil = {0, 0, 0, 50};
const int kLayerPriorityOffset = 5;
const int kSlideMaskPriorityOffset = 6;
const float kPortraitScale = 0.8f;
const float kSlideTime = 0.7f;
const float kArrowBobTime = 0.6f;
const float kArrowBob = 20.0f;
const float kLineDrop = 5.0f;
const float kMonsterArrowShift = 480.0f;
const int kOtherPortraitStep = 72;
const int kFirstSentGroup = 11;
const char* kAvatarFrame = "guide_fight_result_dialog_angle.png";
const char* kMonsterImage = "mainresource/pic/knight/94.png";
const char* kOtherMonsterImage = "mainresource/pic/knight/214.png";

int basePriority() { return CCDialogStack::sharedDialogStack()->m_nBaseTouchPriority; }

}  // namespace

AssistantGuideLayer* AssistantGuideLayer::create() {
    AssistantGuideLayer* layer = new AssistantGuideLayer();
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

AssistantGuideLayer::AssistantGuideLayer()
    : LayoutOwner("AssistantGuideLayer",
                  {{"m_pAvatar", &m_pAvatar},
                   {"m_pMonster", &m_pMonster},
                   {"m_pLabelMonster", &m_pLabelMonster},
                   {"m_pLabelAvatar", &m_pLabelAvatar},
                   {"m_pArrow", &m_pArrow},
                   {"m_pLine", &m_pLine}},
                  {}) {}

bool AssistantGuideLayer::init() {
    if (!CCLayerColor::initWithColor(kVeil)) return false;
    m_pRoot = createNodeFromCCBI(layoutFile(), this);
    if (!m_pRoot || !members().allBound(layoutFile())) {
        CCLogError("AssistantGuideLayer: %s lacks its portraits, texts, arrow or line", layoutFile());
        return false;
    }
    addChild(m_pRoot);
    setTouchEnabled(true);
    setTouchMode(kCCTouchesOneByOne);
    setTouchPriority(basePriority() - kLayerPriorityOffset);
    setScale(CCCustomUtils::getScreenFitScale());
    m_pMonster->setScale(kPortraitScale);
    m_pAvatar->setScale(kPortraitScale);
    m_arrowBase = m_pArrow->getPosition();
    return true;
}

void AssistantGuideLayer::showGuideStep(int step) {
    TransparentMaskLayer::getInstance()->hide();
    m_nStep = step;
    m_pRow = GuideConfigTable::getInstance()->getGuideCfgByStep(step);
    if (!m_pRow) return;
    m_pLabelAvatar->setVisible(false);
    m_pLabelMonster->setVisible(false);
    m_pAvatar->setVisible(false);
    m_pMonster->setVisible(false);
    if (m_pRow->guide_type == kAvatarGuideType) {
        showAvatar();
    } else {
        showMonster();
    }
    slideIn();
    m_pArrow->runAction(
        CCRepeatForever::create(CCSequence::create(CCMoveBy::create(kArrowBobTime, CCPoint(0, kArrowBob)),
                                                   CCMoveTo::create(kArrowBobTime, m_pArrow->getPosition()), nullptr)));

    CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
    if (!scene) return;
    scene->addChild(this, kZOrder);
    m_pSlideMask = TransparentMaskLayer::create();
    m_pSlideMask->setTouchPriority(basePriority() - kSlideMaskPriorityOffset);
    scene->addChild(m_pSlideMask, kZOrder);
    setTag(kLayerTag);
}

void AssistantGuideLayer::showAvatar() {
    m_pAvatar->setVisible(true);
    m_pLabelAvatar->setVisible(true);
    m_pLabelAvatar->setString(m_pRow->comment.c_str());
    CCLog("guide: %s", m_pRow->comment.c_str());
    m_pArrow->setPosition(m_arrowBase);
    m_pLine->setPosition(CCPoint(m_arrowBase.x, m_arrowBase.y - kLineDrop));
    if (CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(kAvatarFrame))
        m_pAvatar->setDisplayFrame(frame);
}

void AssistantGuideLayer::showMonster() {
    m_pLabelMonster->cleanup();
    m_pLabelMonster->setVisible(true);
    m_pMonster->setVisible(true);
    m_pLabelMonster->setString(m_pRow->comment.c_str());
    m_imageLoader.loadImage(m_nStep == kOtherPortraitStep ? kOtherMonsterImage : kMonsterImage, m_pMonster, true,
                            nullptr, nullptr);
    m_pArrow->setPosition(CCPoint(m_arrowBase.x - kMonsterArrowShift, m_arrowBase.y));
    const CCPoint arrow = m_pArrow->getPosition();
    m_pLine->setPosition(CCPoint(arrow.x, arrow.y - kLineDrop));
}

void AssistantGuideLayer::slideIn() {
    const CCPoint home = m_pRoot->getPosition();
    const float width = getContentSize().width;
    const float startX = m_pRow->guide_type == kAvatarGuideType ? width : -width;
    m_pRoot->setPosition(CCPoint(startX, home.y));
    m_pRoot->runAction(CCSequence::create(CCMoveTo::create(kSlideTime, home),
                                          CCCallFunc::create(this, callfunc_selector(AssistantGuideLayer::onSlideDone)),
                                          nullptr));
}

void AssistantGuideLayer::onSlideDone() {
    if (!m_pSlideMask) return;
    m_pSlideMask->removeFromParentAndCleanup(true);
    m_pSlideMask = nullptr;
}

bool AssistantGuideLayer::ccTouchBegan(CCTouch*, CCEvent*) { return true; }

void AssistantGuideLayer::ccTouchEnded(CCTouch*, CCEvent*) {
    // The touch dispatcher holds the layer until this touch is handled.
    const GuideCfg* row = m_pRow;
    removeFromParentAndCleanup(true);
    if (!row) return;
    if (row->is_submit) {
        const unsigned group = row->group >= kFirstSentGroup ? unsigned(row->group) : 0;
        RoleSenders::sendGuide(unsigned(row->id), group);
    } else {
        Notification::post<kGuideProgress>(nullptr, CCInteger::create(row->group));
    }
}
