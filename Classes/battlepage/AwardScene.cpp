#include "AwardScene.h"

#include "AudioManager.h"
#include "CCBReader/CCBAnimationManager.h"
#include "CCDirector.h"
#include "CallbackTable.h"
#include "CardAttributeUnit.h"
#include "Notification.h"
#include "NotificationIds.h"
#include "NotificationManager.h"
#include "SceneManager.h"
#include "TaskModel.h"
#include "actions/CCFadeIn.h"
#include "actions/CCFadeOut.h"
#include "actions/CCRepeatForever.h"
#include "actions/CCRotateBy.h"
#include "actions/CCSequence.h"
#include "label_nodes/CCLabelTTF.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "tools/CCBLoading.h"
#include "tools/CCCustomUtils.h"
#include "tools/CCSceneBase.h"
#include "touch_dispatcher/CCTouchDispatcher.h"

#include <string>

using namespace engine;
using namespace engine::extension;

namespace {

const char* kAwardSheet = "ui_awardpage.plist";
enum RootChild { kPanel = 1, kDescription = 2, kMark = 3, kTouchTip = 11, kLight = 12 };
enum PanelChild {
    kName = 1,
    kValue = 2,
    kSecondValue = 3,
    kFirstStar = 4,
    kPicture = 9,
    kSecondValueBg = 12,
    kAttributeIcon = 20
};
const int kStars = 5;

void setText(CCNode* parent, int tag, const std::string& text) {
    if (CCLabelTTF* label = parent ? dynamic_cast<CCLabelTTF*>(parent->getChildByTag(tag)) : nullptr)
        label->setString(text.c_str());
}

const char* markOf(int type) {
    if (type >= 1 && type <= 4) return "award_mark_gain_equipment.png";
    if (type == 5 || type == 6 || type == 101 || type == 102) return "award_mark_gain_item.png";
    return "award_mark_gain_knight.png";
}

void setFrame(CCNode* node, const std::string& frameName) {
    CCSprite* sprite = dynamic_cast<CCSprite*>(node);
    CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frameName.c_str());
    if (sprite && frame) sprite->setDisplayFrame(frame);
}

}  // namespace

AwardScene::AwardScene()
    : BasePage("AwardScene", layoutFile(), {},
               CallbackTable<AwardScene>({}, {}, {{"playAwardMusic", &AwardScene::playAwardMusic}})) {}

CCScene* AwardScene::scene() {
    AwardScene* page = create();
    if (!page) return nullptr;
    CCSceneBase* scene = CCSceneBase::create("AwardScene");
    scene->addChild(page, 10, 1);
    return scene;
}

AwardScene::~AwardScene() {
    CC_SAFE_RELEASE(m_pAnimationManager);
    CCCustomUtils::sharedCustomUtils()->removeSpriteFramesFromFileLater(kAwardSheet);
}

CCNode* AwardScene::readLayout(const char* layout) { return createNodeFromCCBI(layout, this, &m_pAnimationManager); }

bool AwardScene::onLoaded() {
    const TaskModel::AwardData* award =
        dynamic_cast<TaskModel::AwardData*>(SceneManager::getInstance()->getSceneParam1());
    if (!award) return true;
    CCNode* panel = getRootNode()->getChildByTag(kPanel);
    if (panel) {
        setText(panel, kName, award->name);
        setText(panel, kValue, award->valueText);
        setText(panel, kSecondValue, award->secondValueText);
        for (int i = 0; i < kStars; ++i) {
            if (CCNode* star = panel->getChildByTag(kFirstStar + i)) star->setVisible(i < award->star);
        }
        if (CCNode* icon = panel->getChildByTag(kAttributeIcon)) {
            icon->setVisible(!award->attributeIcon.empty());
            if (!award->attributeIcon.empty()) setFrame(icon, award->attributeIcon);
        }
        if (CCNode* background = panel->getChildByTag(kSecondValueBg))
            background->setVisible(!award->secondValueText.empty());
        if (CCSprite* card = dynamic_cast<CCSprite*>(panel->getChildByTag(kPicture))) {
            const std::string file = CardAttributeUnit::getCardBgByStar(award->star) + ".mine";
            card->initWithFile(file.c_str());
            if (CCSprite* picture = CCSprite::create(award->picture.c_str())) {
                // A picture smaller than its background stands in the middle of the background's rim.
                const CCSize rim = card->getContentSize(), drawn = picture->getContentSize();
                picture->setAnchorPoint(CCPoint(0, 0));
                picture->setPosition(CCPoint((rim.width - drawn.width) / 2, (rim.height - drawn.height) / 2));
                card->addChild(picture);
            }
        }
    }
    setText(getRootNode()->getChildByTag(kDescription), 1, award->description);
    setFrame(getRootNode()->getChildByTag(kMark), markOf(award->type));
    if (m_pAnimationManager)
        m_pAnimationManager->runAnimationsForSequenceNamed(award->star < kBoxStars ? "play_without_box" : "start_box");
    return true;
}

void AwardScene::playAwardMusic(CCNode*) { AudioManager::getInstance()->playMusic(kAwardMusic); }

void AwardScene::onEnter() {
    BasePage::onEnter();
    if (m_pAnimationManager) m_pAnimationManager->setDelegate(this);
}

void AwardScene::onExit() {
    if (m_pAnimationManager) m_pAnimationManager->setDelegate(nullptr);
    CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
    BasePage::onExit();
    stopAllActions();
}

void AwardScene::completedAnimationSequenceNamed(const char* name) {
    const std::string sequence = name ? name : "";
    if (sequence != "play_without_box" && sequence != "play_with_box") return;
    if (!m_touchOn) CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, 0, true);
    if (CCNode* tip = getRootNode()->getChildByTag(kTouchTip)) {
        tip->setScale(1);
        tip->runAction(
            CCRepeatForever::create(CCSequence::create(CCFadeOut::create(0.5f), CCFadeIn::create(0.5f), nullptr)));
    }
    m_touchOn = true;
    if (sequence != "play_with_box") return;
    CCNode* holder = getRootNode()->getChildByTag(kLight);
    CCNode* inner = holder ? holder->getChildByTag(1) : nullptr;
    CCNode* light = inner ? inner->getChildByTag(1) : nullptr;
    if (light) light->runAction(CCRepeatForever::create(CCRotateBy::create(20, 360)));
}

bool AwardScene::ccTouchBegan(CCTouch*, CCEvent*) { return true; }

void AwardScene::ccTouchEnded(CCTouch*, CCEvent*) {
    if (!m_touchOn) return;
    stopAllActions();
    m_touchOn = false;
    CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
    Notification::post<kCloseAwardScene>();
}
