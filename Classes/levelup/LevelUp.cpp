#include "LevelUp.h"

#include "CallbackTable.h"
#include "ISharePlatform.h"
#include "Notification.h"
#include "NotificationIds.h"
#include "SocialShareDialog.h"
#include "SocialShareModel.h"
#include "AudioManager.h"
#include "CCBReader/CCBAnimationManager.h"
#include "ConfigDataManager.h"
#include "CoreTableRecords.h"
#include "DataManager.h"
#include "IRoleBonuses.h"
#include "MessageTips.h"
#include "NotificationManager.h"
#include "QorvLanguage.h"
#include "RoleInfo.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItem.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "tools/CCBLoading.h"
#include "tools/CCCustomUtils.h"
#include "tools/CCLabelAtlasExt.h"
#include "tools/CCSceneBase.h"

#include <string>

using namespace engine;
using namespace engine::extension;

namespace {

bool g_levelUpPending = false;

const char* kSceneName = "leveluppage";
const int kPageTag = 1;
const int kPageZOrder = 10;
const int kOldValueTag = 3;
const int kArrowTag = 4;
const int kNewValueTag = 5;
const char* kBlueArrow = "level_up_arrow_blue.png";
const char* kLevelDigits = "mainresource/battle/win_0_9.png.mine";
const unsigned kLevelTipsText = 99909;
const unsigned kUnavailableText = 43123;
const int kLevelUpMusic = 11;
const char* kLevelUpSheet = "ui_levelup.plist";

void showNumber(CCNode* row, int tag, int value) {
    if (CCLabelTTF* label = dynamic_cast<CCLabelTTF*>(row->getChildByTag(tag)))
        label->setString(std::to_string(value).c_str());
}

int physicalExtra() {
    const IRoleBonuses* bonuses = RoleInfo::bonuses();
    return bonuses ? bonuses->getPhysicalExtra(DataManager::getInstance()->getRoleInfo().vip) : 0;
}

// The platform SDK is present and offers sharing.
bool isSharingAvailable() {
    ISharePlatform* platform = SocialShareModel::platform();
    return platform && platform->isShareAvailable();
}

}  // namespace

void LevelUp::setLevelUpPending(bool pending) { g_levelUpPending = pending; }

bool LevelUp::isLevelUpPending() { return g_levelUpPending; }

CCScene* LevelUp::scene() {
    LevelUp* page = create();
    if (!page) return nullptr;
    CCSceneBase* scene = CCSceneBase::create(kSceneName);
    scene->addChild(page, kPageZOrder, kPageTag);
    return scene;
}

LevelUp::LevelUp()
    : BasePage("LevelUp", layoutFile(),
               {{"levelNode", &m_pLevelNode},
                {"levelRef", &m_pLevelRef},
                {"attackNode", &m_pAttackNode},
                {"defenseNode", &m_pDefenseNode},
                {"energyNode", &m_pEnergyNode},
                {"physicalNode", &m_pPhysicalNode},
                PageMember::optional("lineupNode", &m_pLineupNode),
                PageMember::optional("comment", &m_pComment),
                PageMember::optional("backlight", &m_pBacklight),
                PageMember::optional("m_pLevelTips", &m_pLevelTips),
                PageMember::optional("m_pCloseBtn", &m_pCloseBtn),
                PageMember::optional("m_pShareBtn", &m_pShareBtn)},
               CallbackTable<LevelUp>({{"onClose", &LevelUp::onClose}, {"onSendWeibo", &LevelUp::onSendWeibo}})) {}

LevelUp::~LevelUp() {
    CC_SAFE_RELEASE(m_pAnimationManager);
    CCCustomUtils::sharedCustomUtils()->removeSpriteFramesFromFileLater(kLevelUpSheet);
    Notification::postLater<kLevelUpGone>();
}

CCNode* LevelUp::readLayout(const char* layout) { return createNodeFromCCBI(layout, this, &m_pAnimationManager); }

bool LevelUp::onLoaded() {
    const int level = DataManager::getInstance()->getRoleInfo().level;
    fillAttributes(level);
    showLevelNumber(level);
    showMilestoneTips(level);
    arrangeButtons();
    setTouchEnabled(true);
    setTouchMode(kCCTouchesOneByOne);
    g_levelUpPending = false;
    return true;
}

void LevelUp::setAttributeRow(CCNode* row, int oldValue, int newValue) {
    if (!row) return;
    showNumber(row, kOldValueTag, oldValue);
    showNumber(row, kNewValueTag, newValue);
    if (oldValue < newValue) return;
    CCSprite* arrow = dynamic_cast<CCSprite*>(row->getChildByTag(kArrowTag));
    CCSpriteFrame* blue = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(kBlueArrow);
    if (arrow && blue) arrow->setDisplayFrame(blue);
}

void LevelUp::fillAttributes(int level) {
    // The first level has no row below it: its old values count as 0.
    ConfigDataManager* config = ConfigDataManager::getInstance();
    static const RoleCfg kNoRow;
    const RoleCfg* now = config->getRoleCfg(unsigned(level));
    const RoleCfg* before = level > 1 ? config->getRoleCfg(unsigned(level - 1)) : nullptr;
    if (!now) now = &kNoRow;
    if (!before) before = &kNoRow;
    const int extra = physicalExtra();
    setAttributeRow(m_pAttackNode, before->attack, now->attack);
    setAttributeRow(m_pDefenseNode, before->defend, now->defend);
    setAttributeRow(m_pEnergyNode, before->max_energy, now->max_energy);
    setAttributeRow(m_pPhysicalNode, before->max_physical + extra, now->max_physical + extra);
    setAttributeRow(m_pLineupNode, before->max_slot_size, now->max_slot_size);
}

void LevelUp::showLevelNumber(int level) {
    const std::string digits = std::to_string(level);
    CCLabelAtlasExt* number = CCLabelAtlasExt::create(digits.c_str(), kLevelDigits, '0', 10);
    if (!number) return;
    number->setPosition(m_pLevelRef->getPosition());
    number->setAnchorPoint(m_pLevelRef->getAnchorPoint());
    const int tag = m_pLevelRef->getTag();
    m_pLevelRef->removeFromParentAndCleanup(true);
    m_pLevelNode->addChild(number, 0, tag);
}

void LevelUp::showMilestoneTips(int level) {
    if (!m_pLevelTips) return;
    m_pLevelTips->setVisible(level < kMilestoneLevel);
    if (level < kMilestoneLevel)
        m_pLevelTips->setString(
            QorvLanguage::getInstance()->getTextWithNumbers(kLevelTipsText, 1, {kMilestoneLevel - level}).c_str());
}

void LevelUp::arrangeButtons() {
    const bool sharing = isSharingAvailable();
    if (m_pShareBtn) m_pShareBtn->setVisible(sharing);
    if (!sharing && m_pCloseBtn && m_pCloseBtn->getParent())
        m_pCloseBtn->setPositionX(m_pCloseBtn->getParent()->getContentSize().width / 2);
}

void LevelUp::onEnter() {
    BasePage::onEnter();
    if (m_pAnimationManager) m_pAnimationManager->setDelegate(this);
    AudioManager::getInstance()->playMusic(kLevelUpMusic);
}

void LevelUp::onExit() {
    BasePage::onExit();
    if (m_pAnimationManager) m_pAnimationManager->setDelegate(nullptr);
}

bool LevelUp::ccTouchBegan(CCTouch*, CCEvent*) { return true; }

void LevelUp::ccTouchEnded(CCTouch*, CCEvent*) {
    setTouchEnabled(false);
    Notification::post<kCloseLevelUpPage>();
}

void LevelUp::completedAnimationSequenceNamed(const char*) {}

void LevelUp::onClose(CCObject*) { Notification::post<kCloseLevelUpPage>(); }

void LevelUp::onSendWeibo(CCObject*) {
    if (isSharingAvailable()) {
        SocialShareDialog::open();
        return;
    }
    showMessageTips(QorvLanguage::getInstance()->getText(kUnavailableText).c_str());
}
