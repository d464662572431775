#include "HomePage.h"

#include "ActivityConfigTable.h"
#include "NotificationHandlers.h"
#include "ActivityDataManager.h"
#include "ActivityStateTip.h"
#include "AwardModel.h"
#include "CCDirector.h"
#include "CallbackTable.h"
#include "CardAttributeUnit.h"
#include "CoreTableRecords.h"
#include "DataManager.h"
#include "ListPageSupport.h"
#include "DoubleExpRuleDialog.h"
#include "DynamicActivityInfo.h"
#include "DynamicActivityModel.h"
#include "FunctionSwitch.h"
#include "NodeCentre.h"
#include "Notification.h"
#include "NotificationIds.h"
#include "OnlineAward.h"
#include "GuardGodnessDataManager.h"
#include "GuideManager.h"
#include "HappyTableManager.h"
#include "KnightInfo.h"
#include "LineupHeadCell.h"
#include "ChatBubble.h"
#include "LocalSetting.h"
#include "LootDataManager.h"
#include "MailDataManager.h"
#include "MessageTips.h"
#include "MonthCardModel.h"
#include "NoticePadDialog.h"
#include "NoticePadModel.h"
#include "QorvLanguage.h"
#include "RankingActivityInfo.h"
#include "RankingActivityModel.h"
#include "SceneManager.h"
#include "GuardGodnessSenders.h"
#include "ItemSenders.h"
#include "SenderWrapper.h"
#include "brel.pb.h"
#include "RankActivitySenders.h"
#include "RewardSenders.h"
#include "RoleSenders.h"
#include "SeptSenders.h"
#include "WorldBossSenders.h"
#include "SeptDataManager.h"
#include "SevenDayAwardDialog.h"
#include "SevenGiftDataManager.h"
#include "SharedRecords.h"
#include "SlotInfo.h"
#include "SlotInfoList.h"
#include "TipsNum.h"
#include "TipsNumLoader.h"
#include "UserInfoLoader.h"
#include "WorldBossBattleInfo.h"
#include "WorldBossManager.h"
#include "actions/CCActionInstant.h"
#include "actions/CCCallFuncN.h"
#include "actions/CCDelayTime.h"
#include "actions/CCFadeIn.h"
#include "actions/CCFadeOut.h"
#include "actions/CCMoveTo.h"
#include "actions/CCRepeatForever.h"
#include "actions/CCRotateBy.h"
#include "actions/CCRotateTo.h"
#include "actions/CCScaleTo.h"
#include "actions/CCSequence.h"
#include "cocoa/CCArray.h"
#include "cocoa/CCBool.h"
#include "cocoa/CCInteger.h"
#include "cocoa/CCString.h"
#include "com/ZintMenu.h"
#include "com/ZintTableView.h"
#include "label_nodes/CCLabelTTF.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "menu_nodes/CCMenuItemImage.h"
#include "platform/CCLog.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteFrame.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "tools/CCAsynImageLoader.h"
#include "tools/CCBLoading.h"
#include "tools/CCLabelAtlasExt.h"
#include "tools/CCLabelTTFLoaderExt.h"
#include "tools/CCTableViewAction.h"
#include "tools/CCTableViewExt.h"

#include <cstdio>
#include <cstring>

using namespace engine;
using namespace engine::extension;

namespace {

// The class named in the log line of a mistyped member.
const char kOwner[] = "HomePage";

const char kLayout[] = "ui_ccb/homepage_new.ccbi";
const char kSheet[] = "ui_homepage.plist";
const char kTipsLayout[] = "ui_ccb/tipsnum.ccbi";
const char kBackground[] = "homepage_bg2.png.mine";
const char kHeadFrame[] = "home_head_cell.png";
const char kFunctionCellFrame[] = "homepage_icon_btn_strengthen.png";
const int kNoticePadLevel = 12;
const float kNoticePadDelay = 0.9f;
const int kSevenDayGiftLevel = 12;

// Language texts.
const unsigned kLockedSuffix = 10094;
const unsigned kPlunderDesc = 10095;
const unsigned kTroubleDesc = 10096;
const unsigned kNotOpenYet = 43123;
const unsigned kFamousGeneralLocked = 44016;
const unsigned kLootLocked = 99902;
const unsigned kCopyLocked = 99903;
const unsigned kArenaLocked = 99904;
const unsigned kSeptLocked = 99905;
const unsigned kBloodBattleLocked = 99906;
const unsigned kCompoundLocked = 99929;
const unsigned kRankLocked = 99930;

const int kWeakGuideCopyGroup = 16;
const int kGuideBloodBattle = 2;
const int kHomeTab = 4;

enum Tab { kNewZoneTab = 1, kRechargeTab = 2, kWelfareTab = 4 };

struct FunctionTitle {
    CCSprite* HomePage::*title;
    CCSprite* HomePage::*desc;
    int unlockLevel;
    const char* unlockedFrame;
    const char* lockedFrame;
    unsigned unlockedText;
};

// Unlock levels of the big buttons, by tag.
struct ButtonLock {
    int tag;
    int unlockLevel;
};
const ButtonLock kButtonLocks[] = {{HomePage::kCopyButtonTag, 20},
                                   {HomePage::kLootButtonTag, 5},
                                   {HomePage::kArenaButtonTag, 30},
                                   {HomePage::kBloodBattleButtonTag, 10}};

const CCPoint kLootHint(554, 429);
const CCPoint kCopyHint(215, 350);
const CCPoint kArenaHint(420, 320);

NotificationManager* hub() { return NotificationManager::getInstance(); }
const RoleInfo& role() { return DataManager::getInstance()->getRoleInfo(); }
int roleLevel() { return role().level; }
QorvLanguage* language() { return QorvLanguage::getInstance(); }

bool isGuideFinished() { return GuideManager::getInstance()->isFinished(); }
int currentGuideId() { return GuideManager::getInstance()->getCurrentGuideId(); }

// Mails still waiting for the player: states 1 and 2.
int countUnhandledMails() { return MailDataManager::getInstance()->countUnhandledMails(0); }

void setFrames(CCMenuItem* item, const char* frameName) {
    CCMenuItemImage* image = dynamic_cast<CCMenuItemImage*>(item);
    CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frameName);
    if (!image || !frame) return;
    image->setNormalSpriteFrame(frame);
    image->setSelectedSpriteFrame(frame);
}

CCActionInterval* spinForever() { return CCRepeatForever::create(CCRotateBy::create(2.0f, 360)); }

// The strips move their cells in and out of table cells without cleaning them up: a cell out of
// the tree would keep its fading light or hopping badge, and with it itself, for good.
void cleanupCells(CCArray* cells) {
    if (!cells) return;
    for (unsigned i = 0; i < cells->count(); ++i) static_cast<CCNode*>(cells->objectAtIndex(i))->cleanup();
}

}  // namespace

HomePage* HomePage::create() { return BasePage::create<HomePage>(); }

// A named page scene, so that the end of its entry is announced (the guide and the server notices
// start there) and the sheets of the page left behind are unloaded, as on every other page.
CCScene* HomePage::scene() { return ListPageSupport::scene<HomePage>("HomePage"); }

HomePage::HomePage()
    : BasePage(kOwner, kLayout,
               {{"m_pSpriteLootTitle", &m_pSpriteLootTitle},
                {"m_pSpriteLootDesc", &m_pSpriteLootDesc},
                {"m_pSpriteLoveTitle", &m_pSpriteLoveTitle},
                {"m_pSpriteLoveDesc", &m_pSpriteLoveDesc},
                {"m_pSpriteCopyTitle", &m_pSpriteCopyTitle},
                {"m_pSpriteCopyDesc", &m_pSpriteCopyDesc},
                {"m_pSpriteArenaTitle", &m_pSpriteArenaTitle},
                {"m_pSpriteArenaDesc", &m_pSpriteArenaDesc},
                {"m_pSpriteFamousGeneralTitle", &m_pSpriteFamousGeneralTitle},
                {"m_pSpriteFamousGeneralDesc", &m_pSpriteFamousGeneralDesc},
                {"m_pDoubleExpBtn", &m_pDoubleExpBtn},
                {"m_dailyLiveBtn", &m_dailyLiveBtn},
                {"m_pSpriteFirstRechargeEffect", &m_pSpriteFirstRechargeEffect},
                {"m_pSevendayGiftBtn", &m_pSevendayGiftBtn},
                {"m_pSpriteStrategyEffect", &m_pSpriteStrategyEffect},
                {"m_pActivityTips", &m_pActivityTips},
                {"m_pSpriteBG", &m_pSpriteBG},
                {"m_pSpriteArrow", &m_pSpriteArrow},
                {"m_pNewZoneActivityBtn", &m_pNewZoneActivityBtn},
                {"m_pRechangeActivityBtn", &m_pRechangeActivityBtn},
                {"m_pWelfareActivityBtn", &m_pWelfareActivityBtn},
                {"m_pHappyTableBtn", &m_pHappyTableBtn},
                {"m_pLabelTroubleDesc", &m_pLabelTroubleDesc},
                {"m_pLabelPlunderDesc", &m_pLabelPlunderDesc},
                {"m_pVIPBtn", &m_pVIPBtn},
                {"m_pNewActivityEffect1", &m_pNewActivityEffect1},
                {"m_pNewActivityEffect2", &m_pNewActivityEffect2},
                {"m_pRechargeEffectNode", &m_pRechargeEffectNode},
                {"m_pHappyTableNode", &m_pHappyTableNode},
                {"m_pSpriteRechangeFlag", &m_pSpriteRechangeFlag}},
               CallbackTable<HomePage>({{"onClickActivityBtn1", &HomePage::onClickActivityBtn1},
                                        {"onClickActivityBtn2", &HomePage::onClickActivityBtn2},
                                        {"onClickActivityBtn3", &HomePage::onClickActivityBtn3},
                                        {"onClickTreasureBoxBtn", &HomePage::onClickTreasureBoxBtn},
                                        {"onClickBBSBtn", &HomePage::onClickBBSBtn},
                                        {"onClickStrategyBtn", &HomePage::onClickStrategyBtn},
                                        {"onClickBloodBattleBtn", &HomePage::onClickBloodBattleBtn},
                                        {"onClickJianghuBtn", &HomePage::onClickJianghuBtn},
                                        {"onClickBattleBtn", &HomePage::onClickBattleBtn},
                                        {"onClickLootBtn", &HomePage::onClickLootBtn},
                                        {"onClickArenaBtn", &HomePage::onClickArenaBtn},
                                        {"onClickCopyBtn", &HomePage::onClickCopyBtn},
                                        {"onClickFamousGeneralBtn", &HomePage::onClickFamousGeneralBtn},
                                        {"onClickPickCardBtn", &HomePage::onClickPickCardBtn},
                                        {"onClickVIPBtn", &HomePage::onClickVIPBtn},
                                        {"onClickHappyTableBtn", &HomePage::onClickHappyTableBtn},
                                        {"onClickDoubleExpBtn", &HomePage::onClickDoubleExpBtn},
                                        {"onClickSevendayGiftBtn", &HomePage::onClickSevendayGiftBtn},
                                        {"onClickDailyLiveBtn", &HomePage::onClickDailyLiveBtn},
                                        {"onClickLeftArrowBtn", &HomePage::onClickLeftArrowBtn},
                                        {"onClickRightArrowBtn", &HomePage::onClickRightArrowBtn},
                                        {"onClickMenuLeftArrowBtn", &HomePage::onClickMenuLeftArrowBtn},
                                        {"onClickMenuRightArrowBtn", &HomePage::onClickMenuRightArrowBtn}})) {}

HomePage::~HomePage() {
    // A page made but never shown (a switch overtaken by the next one) still has the actions of its
    // init waiting on its nodes; they would keep those nodes for good.
    if (getRootNode()) getRootNode()->cleanup();
    cleanupCells(m_pFunctionButtons);
    cleanupCells(m_pHeadCells);
    CC_SAFE_RELEASE(m_pFunctionButtons);
    CC_SAFE_RELEASE(m_pHeadCells);
    CC_SAFE_RELEASE(m_pMailTips);
    CC_SAFE_RELEASE(m_pAwardTips);
    CC_SAFE_RELEASE(m_pSynthesisTips);
    CCSpriteFrameCache::sharedSpriteFrameCache()->removeSpriteFramesFromFile(kSheet);
    CC_SAFE_RELEASE(m_pImageLoader);
}

CCNode* HomePage::readLayout(const char* layout) {
    ChatBubble::registerLoader();
    ActivityStateTip::registerLoader();
    OnlineAward::registerLoader();
    return createNodeFromCCBI(layout, this, nullptr, "TipsNum", TipsNumLoader::loader(), "UserInfo",
                              UserInfoLoader::loader());
}

// The tagged children below are used as they stand: a layout without them makes no page.
bool HomePage::hasTaggedNodes() const {
    CCNode* root = getRootNode();
    return root->getChildByTag(kFunctionMenuTag) && root->getChildByTag(kHeadStripTag) &&
           root->getChildByTag(kHeadCellTemplateTag) && root->getChildByTag(kFunctionStripTag) &&
           dynamic_cast<TipsNum*>(root->getChildByTag(kSynthesisBadgeTag)) && root->getChildByTag(kGuideHintTag);
}

bool HomePage::onLoaded() {
    if (!hasTaggedNodes()) {
        CCLogError("HomePage: %s lacks one of its tagged nodes", kLayout);
        return false;
    }
    m_pFunctionButtons = CCArray::create();
    m_pFunctionButtons->retain();
    m_pImageLoader = new CCAsynImageLoader;

    updateFunctionButtonLocks();
    buildFunctionStrip();
    buildLineupHeads();
    setupGuideHint();
    setupChatBubble();
    m_pSynthesisTips = static_cast<TipsNum*>(getRootNode()->getChildByTag(kSynthesisBadgeTag));
    m_pSynthesisTips->retain();

    m_pActivityTips->setVisible(false);
    m_pActivityTips->removeFromParentAndCleanup(false);
    m_pWelfareActivityBtn->addChild(m_pActivityTips);
    m_pActivityTips->setPosition(CCPoint(60, 65));

    m_pSpriteBG->initWithFile(kBackground);
    m_pLabelPlunderDesc->setString(language()->getText(kPlunderDesc).c_str());
    m_pLabelTroubleDesc->setString(language()->getText(kTroubleDesc).c_str());
    setupActivityColumn();
    updateVipButton();
    return true;
}

void HomePage::setupGuideHint() {
    m_pGuideHint = getRootNode()->getChildByTag(kGuideHintTag);
    m_pGuideHint->runAction(CCRepeatForever::create(
        CCSequence::create(CCScaleTo::create(0.5f, 0.8f), CCScaleTo::create(0.5f, 1.0f), nullptr)));
    m_pGuideHint->pauseSchedulerAndActions();
    m_pGuideHint->setVisible(false);
}

void HomePage::setupActivityColumn() {
    CCMenuItem* column[4] = {m_pRechangeActivityBtn, m_pWelfareActivityBtn, m_pVIPBtn, m_dailyLiveBtn};
    for (int i = 0; i < 4; ++i) {
        m_pColumnButtons[i] = column[i];
        m_columnPositions[i] = column[i]->getPosition();
    }
    const CCPoint centre = centreOf(m_pRechangeActivityBtn);
    m_pRechargeEffectNode->removeFromParentAndCleanup(false);
    m_pRechargeEffectNode->ignoreAnchorPointForPosition(false);
    m_pRechargeEffectNode->setPosition(CCPoint(centre.x - 25, centre.y));
    m_pRechangeActivityBtn->addChild(m_pRechargeEffectNode);

    if (role().recharge_count != 0) {
        m_pSpriteRechangeFlag->setVisible(false);
        return;
    }
    m_pSpriteRechangeFlag->setVisible(true);
    m_pSpriteRechangeFlag->setPosition(CCPoint(centre.x + 25, centre.y + 10));
    m_pSpriteRechangeFlag->removeFromParentAndCleanup(false);
    m_pRechangeActivityBtn->addChild(m_pSpriteRechangeFlag, -1);
}

void HomePage::updateFunctionButtonLocks() {
    CCNode* menu = getRootNode()->getChildByTag(kFunctionMenuTag);
    for (const ButtonLock& lock : kButtonLocks)
        if (CCMenuItemSprite* item = dynamic_cast<CCMenuItemSprite*>(menu->getChildByTag(lock.tag)))
            setMenuItemLocked(item, roleLevel() >= lock.unlockLevel);
}

void HomePage::setMenuItemLocked(CCMenuItemSprite* item, bool unlocked) {
    CCSprite* normal = dynamic_cast<CCSprite*>(item->getNormalImage());
    CCSprite* source = dynamic_cast<CCSprite*>(unlocked ? item->getNormalImage() : item->getDisabledImage());
    if (normal && source) {
        const float scale = CCDirector::sharedDirector()->getContentScaleFactor();
        const CCRect rect = source->getTextureRect();
        const CCRect pixels(rect.origin.x * scale, rect.origin.y * scale, rect.size.width * scale,
                            rect.size.height * scale);
        CCSpriteFrame* frame = CCSpriteFrame::createWithTexture(
            normal->getTexture(), pixels, source->isTextureRectRotated(), CCPoint(0, 0), pixels.size);
        normal->setDisplayFrame(frame);
        if (CCSprite* selected = dynamic_cast<CCSprite*>(item->getSelectedImage())) selected->setDisplayFrame(frame);
    }
    item->setUserObject(CCBool::create(unlocked));
}

bool HomePage::isUnlocked(CCObject* sender) {
    CCNode* node = dynamic_cast<CCNode*>(sender);
    CCBool* unlocked = node ? dynamic_cast<CCBool*>(node->getUserObject()) : nullptr;
    return unlocked && unlocked->getValue();
}

void HomePage::updateFunctionTitles() {
    static const FunctionTitle kTitles[] = {
        {&HomePage::m_pSpriteLootTitle, &HomePage::m_pSpriteLootDesc, 5, "homepage_loot_title.png",
         "homepage_loot_title_disable.png", 99912},
        {&HomePage::m_pSpriteLoveTitle, &HomePage::m_pSpriteLoveDesc, 10, "homepage_qingyuan_title.png",
         "homepage_qingyuan_title_disable.png", 99915},
        {&HomePage::m_pSpriteCopyTitle, &HomePage::m_pSpriteCopyDesc, 20, "homepage_copy_title.png",
         "homepage_copy_title_disable.png", 920412},
        {&HomePage::m_pSpriteArenaTitle, &HomePage::m_pSpriteArenaDesc, 30, "homepage_arena_title.png",
         "homepage_arena_title_disable.png", 920415},
        {&HomePage::m_pSpriteFamousGeneralTitle, &HomePage::m_pSpriteFamousGeneralDesc, 25,
         "homepage_mingjiang_title.png", "homepage_mingjiang_title_disable.png", 920413},
    };
    for (const FunctionTitle& function : kTitles) {
        const bool unlocked = roleLevel() >= function.unlockLevel;
        CCSprite* desc = this->*function.desc;
        CCLabelTTF* label = dynamic_cast<CCLabelTTF*>(desc->getChildByTag(1));
        (this->*function.title)->initWithSpriteFrameName(unlocked ? function.unlockedFrame : function.lockedFrame);
        std::string text = language()->getText(function.unlockedText);
        if (!unlocked) {
            desc->setVisible(true);
            text = std::to_string(function.unlockLevel) + language()->getText(kLockedSuffix);
        }
        if (label) label->setString(text.c_str());
    }
}

void HomePage::showTextTip(unsigned text) { showMessageTips(language()->getText(text).c_str()); }

void HomePage::showLevelTip(int level, unsigned text) {
    showMessageTips((std::to_string(level) + language()->getText(text)).c_str());
}

void HomePage::stopGuideHint() {
    m_pGuideHint->stopAllActions();
    m_pGuideHint->setVisible(false);
}

void HomePage::onClickActivityBtn1(CCObject*) {
    Notification::post<kOpenActivityPage>(nullptr, nullptr, CCInteger::create(kNewZoneTab));
}
void HomePage::onClickActivityBtn2(CCObject*) {
    Notification::post<kOpenActivityPage>(nullptr, nullptr, CCInteger::create(kRechargeTab));
}
void HomePage::onClickActivityBtn3(CCObject*) {
    Notification::post<kOpenActivityPage>(nullptr, nullptr, CCInteger::create(kWelfareTab));
}
void HomePage::onClickTreasureBoxBtn(CCObject*) {
    Notification::post<kOpenActivityPage>(nullptr, CCInteger::create(3), CCInteger::create(kWelfareTab));
}
void HomePage::onClickBBSBtn(CCObject*) { showTextTip(kNotOpenYet); }
void HomePage::onClickStrategyBtn(CCObject*) { Notification::post<kOpenStrategyPage>(); }

void HomePage::onClickBloodBattleBtn(CCObject* sender) {
    if (FunctionSwitch::isDisabled(FunctionSwitch::kBeauty)) {
        showTextTip(kNotOpenYet);
    } else if (currentGuideId() == kGuideBloodBattle) {
        Notification::post<kGuideProgress>();
        Notification::post<kOpenBeautyPage>();
    } else if (isUnlocked(sender)) {
        Notification::post<kOpenBeautyPage>();
    } else {
        showLevelTip(10, kBloodBattleLocked);
    }
}

void HomePage::onClickJianghuBtn(CCObject*) {
    Notification::post<kGuideProgress>();
    Notification::post<kOpenTaskPage>(nullptr, CCInteger::create(0));
}

void HomePage::onClickBattleBtn(CCObject*) {
    SceneManager::getInstance()->popToRootScene();
    Notification::post<kOpenPlunderPage>();
}

void HomePage::onClickLootBtn(CCObject* sender) {
    Notification::post<kGuideProgress>();
    if (!isUnlocked(sender)) return showLevelTip(5, kLootLocked);
    LocalSetting::setBool(LocalSetting::kLoot, true);
    LocalSetting::flush();
    Notification::post<kOpenLootPage>();
    stopGuideHint();
}

void HomePage::onClickArenaBtn(CCObject* sender) {
    Notification::post<kGuideProgress>();
    if (!isUnlocked(sender)) return showLevelTip(30, kArenaLocked);
    LocalSetting::setBool(LocalSetting::kArena, true);
    LocalSetting::flush();
    Notification::post<kOpenArenaPage>();
    stopGuideHint();
}

void HomePage::onClickCopyBtn(CCObject* sender) {
    if (!isUnlocked(sender)) return showLevelTip(20, kCopyLocked);
    LocalSetting::setBool(LocalSetting::kCopy, true);
    LocalSetting::flush();
    stopGuideHint();
    if (isGuideFinished() && roleLevel() == 20)
        Notification::post<kStartWeakGuide>(nullptr, CCInteger::create(kWeakGuideCopyGroup));
    Notification::post<kOpenTaskMapPage>();
}

void HomePage::onClickFamousGeneralBtn(CCObject*) {
    if (roleLevel() > 24) return Notification::post<kOpenBloodBattlePage>();
    showLevelTip(25, kFamousGeneralLocked);
}

void HomePage::onClickPickCardBtn(CCObject*) { Notification::post<kOpenCardDrawPage>(); }
void HomePage::onClickVIPBtn(CCObject*) { Notification::post<kOpenVipPage>(); }
void HomePage::onClickHappyTableBtn(CCObject*) { Notification::post<kOpenRotaryTable>(); }

void HomePage::onClickDoubleExpBtn(CCObject*) {
    if (DoubleExpRuleDialog* rules = DoubleExpRuleDialog::createWithCCBI(DoubleExpRuleDialog::layoutFile()))
        rules->show();
}
void HomePage::onClickSevendayGiftBtn(CCObject*) { SevenDayAwardDialog::open(); }
namespace {
std::function<void()>& dailyLiveOpener() {
    static std::function<void()> opener;
    return opener;
}
}  // namespace

void HomePage::setDailyLiveOpener(std::function<void()> opener) { dailyLiveOpener() = std::move(opener); }

bool HomePage::hasDailyLiveOpener() { return bool(dailyLiveOpener()); }
void HomePage::onClickDailyLiveBtn(CCObject*) {
    if (dailyLiveOpener()) dailyLiveOpener()();
}
void HomePage::onClickLeftArrowBtn(CCObject* sender) { scrollHeads(sender, -1); }
void HomePage::onClickRightArrowBtn(CCObject* sender) { scrollHeads(sender, 1); }
void HomePage::onClickMenuLeftArrowBtn(CCObject* sender) { scrollFunctionStrip(sender, -1); }
void HomePage::onClickMenuRightArrowBtn(CCObject* sender) { scrollFunctionStrip(sender, 1); }

bool HomePage::guideHintPosition(int level, bool lootOpened, bool copyOpened, bool arenaOpened, CCPoint& position) {
    bool shown = false;
    if (!lootOpened && level > 4) shown = true, position = kLootHint;
    if (!copyOpened && level > 19) shown = true, position = kCopyHint;
    if (!arenaOpened && level > 29) shown = true, position = kArenaHint;
    return shown;
}

void HomePage::updateGuideHint() {
    CCPoint position;
    if (!guideHintPosition(roleLevel(), LocalSetting::getBool(LocalSetting::kLoot),
                           LocalSetting::getBool(LocalSetting::kCopy), LocalSetting::getBool(LocalSetting::kArena),
                           position))
        return;
    m_pGuideHint->setPosition(position);
    m_pGuideHint->setVisible(true);
    m_pGuideHint->resumeSchedulerAndActions();
}

void HomePage::updateArrow() {
    const int level = roleLevel();
    const bool shown = isGuideFinished() && level >= 5 && level <= 19;
    m_pSpriteArrow->setVisible(shown);
    m_pSpriteArrow->stopAllActions();
    if (!shown) return;
    const CCPoint home = m_pSpriteArrow->getPosition();
    m_pSpriteArrow->runAction(CCRepeatForever::create(CCSequence::create(
        CCMoveTo::create(1.0f, CCPoint(home.x, home.y + 20)), CCMoveTo::create(1.0f, home), nullptr)));
}

int HomePage::guardGoddessCalls() { return GuardGodnessDataManager::getInstance()->getRemainingCount(); }

int HomePage::worldBossCalls() { return WorldBossManager::getInstance()->isBattleOpen() ? 1 : 0; }

int HomePage::bossCalls() { return guardGoddessCalls() + worldBossCalls(); }

void HomePage::refreshBadges() {
    setActivityTipsCount(ActivityDataManager::getInstance()->refreshActivityStates(kHomeTab, 0) + guardGoddessCalls());
    setMailTipsCount(countUnhandledMails());
    setSynthesisTipsCount(LootDataManager::getInstance()->countFinishedSyntheses());
    setAwardTipsCount(AwardModel::getInstance()->getTipsCount());
}

void HomePage::requestActivityStates() {
    DynamicActivityModel::getInstance()->requestActivities();
    RankActivitySenders::sendGetRankActivity();
    SenderWrapper::getInstance()->send(brel::C2S_GetMonthCardConfig());
    RewardSenders::sendGetSevendayGiftList();
    GuardGodnessSenders::sendEnterGGBattleUI();
    WorldBossSenders::sendGetWorldBossBattleInfo();
}

void HomePage::onEnter() {
    BasePage::onEnter();
    refreshBadges();
    m_notifications.start();
    updateGuideHint();
    ItemSenders::sendGetSynthesis();
    RoleSenders::sendGetExtraServerStatus();
    requestActivityStates();
    updateFunctionTitles();
    scheduleNoticePad();
    showReceivableSevenDayGifts();
    updateArrow();
    updateActivityButtons();
    layoutActivityButtons();
    updateHappyTable(HappyTableManager::getInstance()->isOpen());
}

// The notice pad opens by itself once a run, a moment after the page, for a role past the guide and
// level 12.
void HomePage::scheduleNoticePad() {
    if (NoticePadModel::getInstance()->shown || !isGuideFinished() || roleLevel() <= kNoticePadLevel) return;
    schedule(schedule_selector(HomePage::onShowNoticePad), kNoticePadDelay);
}

// A young role past the guide is shown the seven-day gifts as long as one waits to be received.
void HomePage::showReceivableSevenDayGifts() {
    if (!isGuideFinished() || roleLevel() > kSevenDayGiftLevel) return;
    if (SevenGiftDataManager::getInstance()->getReceivableCount() > 0) SevenDayAwardDialog::open();
}

void HomePage::onShowNoticePad(float) {
    unschedule(schedule_selector(HomePage::onShowNoticePad));
    NoticePadDialog::showNoticePad();
}

void HomePage::onExit() {
    BasePage::onExit();
    m_notifications.stop();
}

NotificationHandlers<HomePage> HomePage::notifications() {
    return {on<kSynthesesChanged>(&HomePage::onSynthesesChanged),
            on<kCardEquipped>(&HomePage::onCardEquipped),
            on<kSlotsListed>(&HomePage::onCardEquipped),
            on<kActivityStatesCounted>(&HomePage::onActivityStatesCounted),
            on<kGuardGoddessInfo>(&HomePage::onGuardGoddessInfo),
            on<kWorldBossInfo>(&HomePage::onWorldBossInfo),
            on<kMailCountChanged>(&HomePage::onMailCountChanged),
            on<kAwardModulesListed>(&HomePage::onAwardModulesListed),
            on<kExtraServerStatus>(&HomePage::onExtraServerStatus),
            on<kSevenGiftsListed>(&HomePage::onSevenGiftsListed),
            on<kActivitiesListed>(&HomePage::onSevenGiftsListed),
            on<kMonthCardListed>(&HomePage::onSevenGiftsListed),
            on<kRankActivitiesListed>(&HomePage::onSevenGiftsListed),
            on<kActivityWindows>(&HomePage::onActivityWindows)};
}

void HomePage::onSynthesesChanged(LootDataManager* syntheses) {
    if (syntheses) setSynthesisTipsCount(syntheses->countFinishedSyntheses());
}

void HomePage::onCardEquipped() { buildLineupHeads(); }

void HomePage::onActivityStatesCounted(engine::CCInteger* first) {
    // The count told is of the tab the refresh was asked for (all tabs, or an activity's type
    // when one was taken): the welfare button's badge counts the home tab's.
    if (first) setActivityTipsCount(ActivityDataManager::getInstance()->claimableForTag(kHomeTab) + bossCalls());
}

void HomePage::onGuardGoddessInfo(GuardGodnessBattleInfo* stage) {
    setActivityTipsCount(ActivityDataManager::getInstance()->countClaimableForTag(kHomeTab) +
                         GuardGodnessDataManager::remainingCount(stage) + worldBossCalls());
}

void HomePage::onWorldBossInfo(WorldBossBattleInfo* boss) {
    setActivityTipsCount(ActivityDataManager::getInstance()->countClaimableForTag(kHomeTab) + guardGoddessCalls() +
                         (boss && boss->isBattleOpen() ? 1 : 0));
}

void HomePage::onMailCountChanged(SharedRecords<MailInfo>* mails) {
    if (mails) setMailTipsCount(MailDataManager::countUnhandled(mails->entries(), 0));
}

void HomePage::onAwardModulesListed() { setAwardTipsCount(AwardModel::getInstance()->getTipsCount()); }

void HomePage::onExtraServerStatus(engine::CCBool* shown) {
    if (shown) m_pDoubleExpBtn->setVisible(shown->getValue());
}

void HomePage::onSevenGiftsListed() { updateActivityButtons(); }

void HomePage::onActivityWindows() { updateHappyTable(HappyTableManager::getInstance()->isOpen()); }

// The function strip.

void HomePage::buildFunctionStrip() {
    struct Icon {
        const char* frame;
        int tag;
        SEL_MenuHandler selector;
    };
    const Icon icons[] = {
        {"homepage_icon_btn_achivement.png", 7, menu_selector(HomePage::onClickAchievementIcon)},
        {"homepage_icon_btn_strengthen.png", 1, menu_selector(HomePage::onClickStrengthenIcon)},
        {"homepage_icon_btn_reincarnate.png", 2, menu_selector(HomePage::onClickReincarnateIcon)},
        {"homepage_icon_btn_sept.png", 3, menu_selector(HomePage::onClickSeptIcon)},
        {"homepage_icon_btn_message.png", 4, menu_selector(HomePage::onClickMessageIcon)},
        {"homepage_vip.png", 12, menu_selector(HomePage::onClickVipIcon)},
        {"homepage_icon_btn_compound.png", 8, menu_selector(HomePage::onClickCompoundIcon)},
        {"homepage_icon_btn_godreincarnate.png", 13, menu_selector(HomePage::onClickGodReincarnateIcon)},
        {"homepage_icon_rank_btn.png", 11, menu_selector(HomePage::onClickRankIcon)},
        {"homepage_icon_btn_friend.png", 5, menu_selector(HomePage::onClickFriendIcon)},
        {"homepage_icon_btn_setup.png", 9, menu_selector(HomePage::onClickSetupIcon)},
    };
    for (const Icon& icon : icons) addFunctionButton(icon.frame, icon.tag, icon.selector);

    CCNode* container = getRootNode()->getChildByTag(kFunctionStripTag);
    CCSpriteFrame* cellFrame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(kFunctionCellFrame);
    const CCSize frameSize = cellFrame ? cellFrame->getOriginalSize() : CCSize(0, 0);
    ZintTableView* strip = ZintTableView::create(kCCScrollViewDirectionHorizontal, container->getContentSize(),
                                                 CCSize(frameSize.width + 2, frameSize.height), m_pFunctionButtons,
                                                 kCCTableViewFillTopDown);
    strip->setPosition(CCPoint(0, 0));
    container->addChild(strip, 1, kStripViewTag);
}

TipsNum* HomePage::createBadgeOn(CCNode* button) {
    TipsNum* badge =
        dynamic_cast<TipsNum*>(createNodeFromCCBI(kTipsLayout, nullptr, nullptr, "TipsNum", TipsNumLoader::loader()));
    if (!badge) return nullptr;
    badge->setNumber(0);  // nothing counted yet
    badge->setPositionY(button->getContentSize().height);
    badge->setAnchorPoint(CCPoint(0, 1));
    button->addChild(badge);
    badge->retain();
    return badge;
}

// The chat button stays from role level 3 on.
void HomePage::setupChatBubble() {
    ChatBubble* bubble = dynamic_cast<ChatBubble*>(getRootNode()->getChildByTag(kChatBubbleTag));
    if (!bubble) return;
    if (roleLevel() < kChatBubbleLevel)
        bubble->removeFromParentAndCleanup(true);
    else
        bubble->bindAnimationManager();
}

void HomePage::addFunctionButton(const char* frameName, int tag, SEL_MenuHandler selector) {
    CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frameName);
    CCMenuItemImage* item = CCMenuItemImage::create();
    if (frame) {
        item->setNormalSpriteFrame(frame);
        item->setSelectedSpriteFrame(frame);
    }
    item->setTarget(this, selector);
    item->setAnchorPoint(CCPoint(0, 0));
    item->setTag(tag);
    if (tag == 7 && !m_pAwardTips) m_pAwardTips = createBadgeOn(item);
    if (tag == 4 && !m_pMailTips) m_pMailTips = createBadgeOn(item);
    ZintMenu* menu = ZintMenu::create(item, nullptr);
    menu->setContentSize(item->getContentSize());
    menu->setAnchorPoint(CCPoint(0, 0));
    menu->setPosition(CCPoint(0, 0));
    m_pFunctionButtons->addObject(menu);
}

void HomePage::onClickAchievementIcon(CCObject*) {
    Notification::post<kGuideProgress>();
    Notification::post<kOpenAchievementPage>();
}
void HomePage::onClickStrengthenIcon(CCObject*) { Notification::post<kOpenStrengthenPage>(); }
void HomePage::onClickReincarnateIcon(CCObject*) { Notification::post<kOpenReincarnatePage>(); }

void HomePage::onClickSeptIcon(CCObject*) {
    if (roleLevel() < 40) return showLevelTip(40, kSeptLocked);
    if (SeptDataManager::getInstance()->hasSept()) return Notification::post<kOpenSeptMainPage>();
    Notification::post<kOpenSeptListPage>();
    SeptSenders::sendGetCreateSeptColdDownTime();
}

void HomePage::onClickMessageIcon(CCObject*) { Notification::post<kOpenMailPage>(); }
void HomePage::onClickVipIcon(CCObject*) { Notification::post<kOpenVipPage>(); }

void HomePage::onClickCompoundIcon(CCObject*) {
    if (roleLevel() < 20) return showLevelTip(20, kCompoundLocked);
    Notification::post<kOpenReincarnatePage>(nullptr, CCString::createWithFormat("%d:%d", 1, 0));
}

void HomePage::onClickGodReincarnateIcon(CCObject*) {
    Notification::post<kOpenReincarnatePage>(nullptr, nullptr, CCString::create("god"));
}

void HomePage::onClickRankIcon(CCObject*) {
    if (roleLevel() < 30) return showLevelTip(30, kRankLocked);
    Notification::post<kOpenRankPage>();
}

void HomePage::onClickFriendIcon(CCObject*) { Notification::post<kOpenFriendPage>(); }
void HomePage::onClickSetupIcon(CCObject*) { Notification::post<kOpenSettingsPage>(); }

// Scrolling: the arrow's menu sits in the node that holds the strip's container.

void HomePage::scrollStrip(CCObject* sender, int containerTag, int direction) {
    CCNode* arrow = dynamic_cast<CCNode*>(sender);
    CCNode* holder = arrow && arrow->getParent() ? arrow->getParent()->getParent() : nullptr;
    CCNode* container = holder ? holder->getChildByTag(containerTag) : nullptr;
    ZintTableView* strip = container ? dynamic_cast<ZintTableView*>(container->getChildByTag(kStripViewTag)) : nullptr;
    if (strip) CCTableViewExt::scrollByCells(strip->getTableView(), direction, true, 0.25f);
}

void HomePage::scrollHeads(CCObject* sender, int direction) { scrollStrip(sender, kHeadStripTag, direction); }
void HomePage::scrollFunctionStrip(CCObject* sender, int direction) {
    scrollStrip(sender, kFunctionStripTag, direction);
}

// The line-up heads.

void HomePage::buildLineupHeads() {
    CCNode* container = getRootNode()->getChildByTag(kHeadStripTag);
    if (!container) return;
    container->removeAllChildrenWithCleanup(true);
    cleanupCells(m_pHeadCells);
    CC_SAFE_RELEASE(m_pHeadCells);
    m_pHeadCells = CCArray::create();
    m_pHeadCells->retain();

    const std::vector<SlotInfo*>& slots = SlotInfoList::getInstance();
    const CCSize size = container->getContentSize();
    for (size_t i = 0; i < slots.size(); ++i) {
        if (!slots[i]) continue;
        KnightInfo* knight = DataManager::getInstance()->findEquippedKnightById(slots[i]->knight_id);
        addHeadCell(kHeadFrame, int(i) + 1, size, knight, false);
    }
    addHeadCell(kHeadFrame, int(slots.size()) + 1, size, nullptr, true);

    const CCSize templateSize = getRootNode()->getChildByTag(kHeadCellTemplateTag)->getContentSize();
    ZintTableView* strip = ZintTableView::create(kCCScrollViewDirectionHorizontal, size,
                                                 CCSize(templateSize.width + 2, templateSize.height), m_pHeadCells,
                                                 kCCTableViewFillTopDown);
    container->addChild(strip, 1, kStripViewTag);

    LineupHeadCell::blinkEmptySlots(m_pHeadCells);
    strip->getTableView()->runAction(CCTableViewAction::create(0.3f, 0.1f, 1));
}

void HomePage::addHeadCell(const char* frameName, int tag, const CCSize& cellSize, KnightInfo* knight, bool lock) {
    LineupHeadCell::append(m_pHeadCells, frameName, tag, cellSize, knight, lock, m_pImageLoader, this,
                           menu_selector(HomePage::onClickHeadCell));
}

void HomePage::onClickHeadCell(CCObject* sender) {
    CCNode* node = dynamic_cast<CCNode*>(sender);
    Notification::post<kOpenLineupPage>(nullptr, CCInteger::create(node ? node->getTag() - 1 : 0));
}

// The activity column.

namespace {

// The server's activities of this kind that are open now and belong to the tab.
template <class Activity>
int countOpenActivities(CCArray* activities, int tab) {
    int open = 0;
    CCObject* object = nullptr;
    CCARRAY_FOREACH(activities, object) {
        const Activity* activity = static_cast<const Activity*>(object);
        open += activity->isOpen() && int(activity->tag) == tab;
    }
    return open;
}

}  // namespace

int HomePage::countActivityTips(int tab) {
    const int level = roleLevel();
    const ActivityConfigTable* table = ActivityConfigTable::getInstance();
    int tips = 0;
    for (int type : table->getShownActivityTypes(unsigned(level)))
        tips += !ActivityDataManager::getInstance()->isActivityGroupFinished(type) && table->getTagByType(type) == tab;
    if (tab == kWelfareTab) tips += (level >= 15) + (level >= 35);
    if (tab == kRechargeTab) tips += role().recharge_count == 0;
    if (tab == kNewZoneTab) tips += !SevenGiftDataManager::getInstance()->isAllFinished();
    tips += countOpenActivities<DynamicActivityInfo>(DynamicActivityModel::getInstance()->getActivityArray(), tab);
    if (tab == kRechargeTab) tips += MonthCardModel::getInstance()->hasTip();
    tips += countOpenActivities<RankingActivityInfo>(RankingActivityModel::getInstance()->getActivityArray(), tab);
    return tips;
}

void HomePage::updateActivityButtons() {
    const bool welfare = countActivityTips(kWelfareTab) > 0;
    m_pWelfareActivityBtn->setVisible(welfare);
    m_pActivityTips->setVisible(welfare);
    const bool recharge = countActivityTips(kRechargeTab) > 0;
    m_pRechangeActivityBtn->setVisible(recharge);
    if (recharge) startRechargeEffect();
    const bool newZone = countActivityTips(kNewZoneTab) > 0;
    m_pNewZoneActivityBtn->setVisible(newZone);
    if (newZone) startNewActivityEffects();
    layoutActivityButtons();
}

CCPoint HomePage::columnRaise(bool newZoneVisible, bool rechargeVisible) {
    if (newZoneVisible) return CCPoint(0, rechargeVisible ? 0 : 120);
    return rechargeVisible ? CCPoint(80, 80) : CCPoint(0, 180);
}

void HomePage::layoutActivityButtons() {
    const CCPoint raise = columnRaise(m_pNewZoneActivityBtn->isVisible(), m_pRechangeActivityBtn->isVisible());
    if (m_pRechangeActivityBtn->isVisible())
        m_pColumnButtons[0]->setPosition(CCPoint(m_columnPositions[0].x, m_columnPositions[0].y + raise.x));
    for (int i = 1; i < 4; ++i)
        m_pColumnButtons[i]->setPosition(CCPoint(m_columnPositions[i].x, m_columnPositions[i].y + raise.y));
}

void HomePage::startRechargeEffect() {
    if (m_bRechargeEffectStarted) return;
    m_bRechargeEffectStarted = true;
    m_nPulseIndex = 2;
    if (CCNode* wheel = m_pRechargeEffectNode->getChildByTag(1)) wheel->runAction(spinForever());
    pulseRechargeEffect();
}

void HomePage::pulseRechargeEffect() {
    if (m_nPulseIndex > 4) m_nPulseIndex = 2;
    CCNode* pulse = m_pRechargeEffectNode->getChildByTag(m_nPulseIndex);
    if (!pulse) return;
    pulse->runAction(CCSequence::create(CCScaleTo::create(0.3f, 1.0f), CCScaleTo::create(0.3f, 0.0f),
                                        CCDelayTime::create(0.05f),
                                        CCCallFuncN::create(this, callfuncN_selector(HomePage::onPulseDone)), nullptr));
}

void HomePage::onPulseDone(CCNode*) {
    ++m_nPulseIndex;
    pulseRechargeEffect();
}

void HomePage::startNewActivityEffects() {
    if (m_bNewActivityEffectsStarted) return;
    m_bNewActivityEffectsStarted = true;
    m_pNewActivityEffect1->setVisible(true);
    m_pNewActivityEffect2->setVisible(true);
    m_pNewActivityEffect1->runAction(CCRepeatForever::create(
        CCSequence::create(CCRotateTo::create(1.5f, 180), CCRotateTo::create(1.5f, 0), nullptr)));
    m_pNewActivityEffect2->runAction(CCRepeatForever::create(
        CCSequence::create(CCRotateTo::create(1.5f, -180), CCRotateTo::create(1.5f, 0), nullptr)));
}

void HomePage::updateHappyTable(bool open) {
    m_pHappyTableNode->setVisible(open);
    m_pHappyTableBtn->stopAllActions();  // called again on each window change: one spin at a time
    if (open) m_pHappyTableBtn->runAction(spinForever());
}

void HomePage::updateVipButton() {
    const int vip = role().vip;
    if (vip < 1) return setFrames(m_pVIPBtn, "homepage_icon_vip_disable.png");
    setFrames(m_pVIPBtn, "homepage_icon_vip.png");
    CCSprite* title = CCSprite::createWithSpriteFrameName("homepage_vip_title.png");
    if (!title) return;
    title->setAnchorPoint(CCPoint(0, 0.5f));
    title->setPosition(CCPoint(0, 10));
    m_pVIPBtn->addChild(title);
    const std::string level = std::to_string(vip);
    if (CCLabelAtlasExt* number =
            CCLabelAtlasExt::create(level.c_str(), "mainresource/vip_homepage_numbers.png.mine", '0', 10)) {
        number->setAnchorPoint(CCPoint(0, 0.5f));
        number->setPosition(CCPoint(title->getPositionX() + title->getContentSize().width - 10, title->getPositionY()));
        m_pVIPBtn->addChild(number);
    }
}

// The badges.

void HomePage::setActivityTipsCount(int n) {
    const int total = n + SevenGiftDataManager::getInstance()->getReceivableCount();
    if (!m_pActivityTips) return;
    m_pActivityTips->setNumber(total);
    if (total <= 0) m_pActivityTips->setVisible(false);
}

namespace {

void setBadge(TipsNum* badge, int n) {
    if (!badge) return;
    badge->setNumber(n);
    badge->setVisible(n > 0);
}

}  // namespace

void HomePage::setMailTipsCount(int n) { setBadge(m_pMailTips, n); }
void HomePage::setAwardTipsCount(int n) { setBadge(m_pAwardTips, n); }
void HomePage::setSynthesisTipsCount(int n) { setBadge(m_pSynthesisTips, n); }
