#include "SelectedHeroAnimation.h"

#include <cstdio>
#include <string>

#include "CCBReader/CCBAnimationManager.h"
#include "CCDirector.h"
#include "CardAttributeUnit.h"
#include "ConfigDataManager.h"
#include "CoreTableRecords.h"
#include "Notification.h"
#include "NotificationIds.h"
#include "NotificationManager.h"
#include "SceneManager.h"
#include "actions/CCFadeOut.h"
#include "actions/CCRepeatForever.h"
#include "actions/CCSequence.h"
#include "cocoa/CCBool.h"
#include "cocoa/CCInteger.h"
#include "label_nodes/CCLabelTTF.h"
#include "sprite_nodes/CCSprite.h"
#include "tools/CCBLoading.h"
#include "tools/CCCustomUtils.h"
#include "touch_dispatcher/CCTouchDispatcher.h"

using namespace engine;
using namespace engine::extension;

namespace {

// The class named in the log line of a mistyped member.
const char kOwner[] = "SelectedHeroAnamation";

const char* const kLayoutFile = "ui_ccb/select_hero_anim.ccbi";
const char* const kLoginSheet = "ui_login.plist";
const char* const kStartSequence = "start";
const char* const kStarsSequence = "stars";
const int kLayoutZOrder = 10;
const int kStarCount = 5;
const int kAttackRangeTag = 3;
const int kDefendRangeTag = 4;

int scaled(float coefficient, int value) { return static_cast<int>((coefficient + 1000.0f) * value / 1000.0f); }

}  // namespace

SelectedHeroAnamation::SelectedHeroAnamation()
    : BasePage(kOwner, kLayoutFile,
               {{"m_pAvatar", &m_pAvatar},
                {"m_pAvatarBg", &m_pAvatarBg},
                {"m_pStarNode", &m_pStarNode},
                PageMember::optional("m_pTouchAnyWhere", &m_pTouchAnyWhere),
                PageMember::optional("m_pHeroName", &m_pHeroName),
                PageMember::optional("m_pHeroDesc", &m_pHeroDesc),
                PageMember::optional("m_pValueNode", &m_pValueNode)}) {}

SelectedHeroAnamation::~SelectedHeroAnamation() { CC_SAFE_RELEASE(m_pAnimationManager); }

CCNode* SelectedHeroAnamation::readLayout(const char* layout) {
    return createNodeFromCCBI(layout, this, &m_pAnimationManager);
}

int SelectedHeroAnamation::rootZOrder() const { return kLayoutZOrder; }

bool SelectedHeroAnamation::onLoaded() {
    SceneManager* scenes = SceneManager::getInstance();
    CCInteger* heroId = dynamic_cast<CCInteger*>(scenes->getSceneParam1());
    if (!heroId) return false;
    if (CCBool* keep = dynamic_cast<CCBool*>(scenes->getSceneParam2())) m_bKeepLoginSheet = keep->getValue();
    m_pHeroCfg = ConfigDataManager::getInstance()->getHeroCfg(static_cast<unsigned>(heroId->getValue()));
    if (!m_pHeroCfg) return false;

    showHero();
    showRanges();
    setTouchMode(kCCTouchesOneByOne);
    return true;
}

void SelectedHeroAnamation::showHero() {
    char background[64];
    std::snprintf(background, sizeof background, "%s.mine",
                  CardAttributeUnit::getCardBgByStar(m_pHeroCfg->star).c_str());
    m_pAvatarBg->initWithFile(background);
    m_pAvatar->initWithFile(m_pHeroCfg->pic_path.c_str());
    for (int i = 1; i <= kStarCount; ++i) {
        if (CCNode* star = m_pStarNode->getChildByTag(i)) star->setVisible(i <= m_pHeroCfg->star);
    }
    if (m_pHeroName) m_pHeroName->setString(m_pHeroCfg->name.c_str());
    if (m_pHeroDesc) m_pHeroDesc->setString(m_pHeroCfg->comment.c_str());
}

std::string SelectedHeroAnamation::rangeText(float coefficient, int low, int high) {
    char text[32];
    std::snprintf(text, sizeof text, "%d-%d", scaled(coefficient, low), scaled(coefficient, high));
    return text;
}

void SelectedHeroAnamation::showRanges() {
    if (!m_pValueNode) return;
    const HeroCfg& hero = *m_pHeroCfg;
    const struct {
        int tag;
        int low, high;
    } ranges[] = {{kAttackRangeTag, hero.init_min_attack, hero.init_max_attack},
                  {kDefendRangeTag, hero.init_min_defend, hero.init_max_defend}};
    for (const auto& range : ranges) {
        if (CCLabelTTF* label = dynamic_cast<CCLabelTTF*>(m_pValueNode->getChildByTag(range.tag)))
            label->setString(rangeText(hero.coefficient, range.low, range.high).c_str());
    }
}

void SelectedHeroAnamation::onEnter() {
    BasePage::onEnter();
    m_pAnimationManager->setDelegate(this);
    m_pAnimationManager->runAnimationsForSequenceNamed(kStartSequence);
}

void SelectedHeroAnamation::completedAnimationSequenceNamed(const char* name) {
    if (!name || std::string(name) != kStarsSequence) return;
    if (m_pTouchAnyWhere) {
        m_pTouchAnyWhere->setVisible(true);
        CCFadeOut* fade = CCFadeOut::create(1.0f);
        m_pTouchAnyWhere->runAction(CCRepeatForever::create(CCSequence::createWithTwoActions(fade, fade->reverse())));
    }
    setTouchEnabled(true);
}

bool SelectedHeroAnamation::ccTouchBegan(CCTouch*, CCEvent*) { return true; }

void SelectedHeroAnamation::ccTouchEnded(CCTouch*, CCEvent*) {
    setTouchEnabled(false);
    Notification::post<kOpenHomePage>();
}

void SelectedHeroAnamation::onExit() {
    BasePage::onExit();
    CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
    m_pAnimationManager->setDelegate(nullptr);
    stopAllActions();
    if (!m_bKeepLoginSheet) CCCustomUtils::sharedCustomUtils()->removeSpriteFramesFromFileLater(kLoginSheet);
}
