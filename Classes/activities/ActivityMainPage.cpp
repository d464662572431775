#include "ActivityMainPage.h"

#include "ActivityConfigTable.h"
#include "NotificationHandlers.h"
#include "ActivityContentRegistry.h"
#include "ActivityDataManager.h"
#include "ActivityMenuEntries.h"
#include "BaseActivityPage.h"
#include "GuardGodnessDataManager.h"
#include "LoadingPage.h"
#include "NotificationIds.h"
#include "RoleMoneyTreeDataManager.h"
#include "SceneManager.h"
#include "GuardGodnessSenders.h"
#include "WorldBossSenders.h"
#include "SevenGiftDataManager.h"
#include "TipsNum.h"
#include "TipsNumLoader.h"
#include "WorldBossBattleInfo.h"
#include "WorldBossManager.h"
#include "cocoa/CCArray.h"
#include "cocoa/CCInteger.h"
#include "com/ZintMenu.h"
#include "com/ZintTableView.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItemImage.h"
#include "sprite_nodes/CCSprite.h"
#include "tools/CCBLoading.h"
#include "tools/CCCustomUtils.h"
#include "tools/CCLabelTTFLoaderExt.h"

#include <cstdint>

using namespace engine;
using namespace engine::extension;
using namespace ActivityMenuEntries;

namespace {

const char kSceneName[] = "ActivityMainPage";
const char kOwner[] = "ActivityMainPage";
const char kLayout[] = "ui_ccb/activity.ccbi";
const char kTipsLayout[] = "ui_ccb/tipsnum.ccbi";
const char kSheet[] = "ui_activity.plist";
const char kSelectedFrame[] = "activity_selected_icon.png";
const char kNamePlateFrame[] = "activity_friend_name_bg.png";
const CCSize kCellSize(117, 115);
const int kLoadingSeconds = 15;
const float kNameFontSize = 20;

int intPayload(CCObject* payload, int fallback) {
    CCInteger* value = dynamic_cast<CCInteger*>(payload);
    return value ? value->getValue() : fallback;
}

LoadingPage* loading() { return LoadingPage::getInstance(); }

}  // namespace

ActivityMainPage::ActivityMainPage()
    : BasePage(kOwner, kLayout, {{"m_pTableMenuNode", &m_pTableMenuNode}, {"m_pContainer", &m_pContainer}}) {}

CCScene* ActivityMainPage::scene() { return BasePage::scene<ActivityMainPage>(kSceneName); }

ActivityMainPage::~ActivityMainPage() {
    CC_SAFE_RELEASE(m_pMenuArray);
    CC_SAFE_RELEASE(m_pSelectedSprite);
    CCCustomUtils::sharedCustomUtils()->removeSpriteFramesFromFileLater(kSheet);
}

bool ActivityMainPage::onLoaded() {
    SceneManager* scenes = SceneManager::getInstance();
    m_bTabGiven = dynamic_cast<CCInteger*>(scenes->getSceneParam2()) != nullptr;
    m_nPreselectedTag = intPayload(scenes->getSceneParam1(), -1);
    m_nTab =
        m_bTabGiven ? intPayload(scenes->getSceneParam2(), m_nTab) : ActivityMenuEntries::tabListing(m_nPreselectedTag);
    buildActivityMenus();
    reloadMenuTable();
    updateActivityBadges();
    if (dynamic_cast<CCInteger*>(scenes->getSceneParam1())) m_nSelectedTag = m_nSelectedType = m_nPreselectedTag;
    if (LoadingPage* page = loading()) page->show(kLoadingSeconds);
    return true;
}

void ActivityMainPage::onEnter() {
    BasePage::onEnter();
    m_notifications.start();
    updateGuardGodnessBadge();
    updateSevenDayBadge();
    updateWorldBossBadge(WorldBossManager::getInstance()->getWorldBossBattleInfo());
    if (m_bRequested) {
        if (LoadingPage* page = loading()) page->hide();
        return;
    }
    WorldBossSenders::sendGetWorldBossBattleInfo();
    GuardGodnessSenders::sendEnterGGBattleUI();
    requestServerActivities();
    m_bRequested = true;
}

void ActivityMainPage::onExit() {
    BasePage::onExit();
    m_notifications.stop();
}

NotificationHandlers<ActivityMainPage> ActivityMainPage::notifications() {
    return {on<kActivityStatesCounted>(&ActivityMainPage::onActivityStatesCounted),
            on<kActivityStatesChanged>(&ActivityMainPage::onActivityStatesCounted),
            on<kMoneyTreeWatered>(&ActivityMainPage::onActivityStatesCounted),
            on<kActivitiesListed>(&ActivityMainPage::onActivitiesListed),
            on<kSevenGiftsListed>(&ActivityMainPage::onSevenGiftsListed),
            on<kGuardGoddessInfo>(&ActivityMainPage::onGuardGoddessInfo),
            on<kWorldBossInfo>(&ActivityMainPage::onWorldBossInfo)};
}

void ActivityMainPage::onActivityStatesCounted() { updateActivityBadges(); }

void ActivityMainPage::onActivitiesListed() {
    if (LoadingPage* page = loading()) page->hide();
    // The server's activities are in now: an entry of theirs finds its tab.
    if (!m_bTabGiven) m_nTab = ActivityMenuEntries::tabListing(m_nPreselectedTag);
    buildActivityMenus();
    if (m_nSelectedTag <= 0) selectFirstActivity();
    reloadMenuTable();
    updateActivityBadges();
    showActivity(m_nSelectedType, false);
    updateGuardGodnessBadge();
    updateWorldBossBadge(WorldBossManager::getInstance()->getWorldBossBattleInfo());
    updateSevenDayBadge();
}

void ActivityMainPage::onSevenGiftsListed() { updateSevenDayBadge(); }

void ActivityMainPage::onGuardGoddessInfo(GuardGodnessBattleInfo* stage) {
    setBadge(kGuardGoddess, GuardGodnessDataManager::remainingCount(stage));
}

void ActivityMainPage::onWorldBossInfo(WorldBossBattleInfo* boss) { updateWorldBossBadge(boss); }

void ActivityMainPage::buildActivityMenus() {
    CC_SAFE_RELEASE(m_pMenuArray);
    m_pMenuArray = CCArray::create();
    m_pMenuArray->retain();
    for (const ActivityMenuEntry& entry : ActivityMenuEntries::list(m_nTab))
        addActivityMenu(entry.picture, entry.tag, entry.type, entry.name, entry.badge);
}

void ActivityMainPage::addActivityMenu(const std::string& picture, int tag, int type, const std::string& name,
                                       int badge) {
    std::string image = picture;
    if (image.find(".mine") == std::string::npos) image += ".mine";
    CCMenuItemImage* item = CCMenuItemImage::create(image.c_str(), image.c_str());
    if (!item) return;
    item->setTarget(this, menu_selector(ActivityMainPage::onActivityClicked));
    item->setAnchorPoint(CCPoint(0, 0));
    item->setTag(tag);
    item->setUserData(reinterpret_cast<void*>(intptr_t(type)));
    const CCSize size = item->getContentSize();

    ZintMenu* menu = ZintMenu::create(item, nullptr);
    menu->setContentSize(size);
    menu->setAnchorPoint(CCPoint(0, 0));
    menu->setPosition(CCPoint((kCellSize.width - size.width) * 0.5f, (kCellSize.height - size.height) * 0.5f));
    m_pMenuArray->addObject(menu);

    if (TipsNum* tips = dynamic_cast<TipsNum*>(
            createNodeFromCCBI(kTipsLayout, nullptr, nullptr, "TipsNum", TipsNumLoader::loader()))) {
        tips->setTag(kBadgeTag);
        tips->setPosition(CCPoint(tips->getPositionX(), size.height));
        tips->setAnchorPoint(CCPoint(0, 1));
        if (badge >= 0) {
            tips->setNumber(badge);
            tips->setVisible(badge > 0);
        }
        item->addChild(tips);
    }

    CCSprite* plate = CCSprite::createWithSpriteFrameName(kNamePlateFrame);
    if (!plate) return;
    const CCSize plateSize = plate->getContentSize();
    plate->setPosition(CCPoint(size.width * 0.5f, plateSize.height * 0.5f));
    item->addChild(plate);
    const std::string text = name.empty() ? ActivityConfigTable::getInstance()->getComment0ByType(type) : name;
    CCLabelTTF* label = CCLabelTTF::create(text.c_str(), CCLabelTTFLoaderExt::getDefaultFontName(), kNameFontSize);
    label->setHorizontalAlignment(kCCTextAlignmentCenter);
    label->setVerticalAlignment(kCCVerticalTextAlignmentCenter);
    label->setColor(ccColor3B{255, 255, 0});
    label->setPosition(CCPoint(plateSize.width * 0.5f, plateSize.height * 0.5f));
    plate->addChild(label);
}

void ActivityMainPage::reloadMenuTable() {
    if (m_pTableView) m_pTableView->removeFromParentAndCleanup(true);
    m_pTableView = ZintTableView::create(kCCScrollViewDirectionHorizontal, m_pTableMenuNode->getContentSize(),
                                         kCellSize, m_pMenuArray, kCCTableViewFillTopDown);
    if (!m_pTableView) return;
    m_pTableView->setPosition(CCPoint(0, 0));
    m_pTableMenuNode->addChild(m_pTableView, 1);
}

CCMenuItem* ActivityMainPage::getActivityMenuItem(int tag) const {
    const unsigned count = m_pMenuArray ? m_pMenuArray->count() : 0;
    for (unsigned i = 0; i < count; ++i) {
        CCNode* menu = static_cast<CCNode*>(m_pMenuArray->objectAtIndex(i));
        if (CCMenuItem* item = dynamic_cast<CCMenuItem*>(menu->getChildByTag(tag))) return item;
    }
    return nullptr;
}

void ActivityMainPage::markSelectedActivity() {
    CCMenuItem* item = getActivityMenuItem(m_nSelectedTag);
    if (!item) return;
    if (!m_pSelectedSprite) {
        m_pSelectedSprite = CCSprite::createWithSpriteFrameName(kSelectedFrame);
        if (!m_pSelectedSprite) return;
        m_pSelectedSprite->setAnchorPoint(CCPoint(0.5f, 0.5f));
        m_pSelectedSprite->retain();
    }
    m_pSelectedSprite->removeFromParentAndCleanup(false);
    const CCSize size = item->getContentSize();
    m_pSelectedSprite->setPosition(CCPoint(size.width * 0.5f, size.height * 0.5f));
    item->addChild(m_pSelectedSprite, -1);
}

void ActivityMainPage::selectFirstActivity() {
    if (!m_pMenuArray || m_pMenuArray->count() == 0) {
        m_nSelectedTag = -1;
        return;
    }
    CCNode* menu = static_cast<CCNode*>(m_pMenuArray->objectAtIndex(0));
    CCNode* item = menu->getChildrenCount() ? static_cast<CCNode*>(menu->getChildren()->objectAtIndex(0)) : nullptr;
    if (!item) return;
    m_nSelectedType = int(reinterpret_cast<intptr_t>(item->getUserData()));
    m_nSelectedTag = item->getTag();
}

void ActivityMainPage::removeCurrentPage() {
    if (m_pCurrentPage && m_pCurrentPage->getParent()) m_pCurrentPage->removeFromParentAndCleanup(true);
    m_pCurrentPage = nullptr;
}

void ActivityMainPage::onActivityClicked(CCObject* sender) {
    CCNode* item = dynamic_cast<CCNode*>(sender);
    if (!item) return;
    const int type = int(reinterpret_cast<intptr_t>(item->getUserData()));
    const int tag = item->getTag();
    if (tag == m_nSelectedTag && type != kSevenDayGift && type != kFirstCharge) return;
    removeCurrentPage();
    m_nSelectedTag = tag;
    m_nSelectedType = type;
    markSelectedActivity();
    showActivity(type, true);
}

void ActivityMainPage::showActivity(int type, bool fromTouch) {
    removeCurrentPage();
    markSelectedActivity();
    const ActivityContentRegistry* registry = ActivityContentRegistry::getInstance();
    if (registry->hasDialog(type)) {
        // A later list opens no second dialog over the one the first list opened.
        if (!fromTouch && m_bListDialogOpened) return;
        const bool opens =
            type != kSevenDayGift || fromTouch || SevenGiftDataManager::getInstance()->getReceivableCount() > 0;
        if (opens && registry->openDialog(type) && !fromTouch) m_bListDialogOpened = true;
        return;
    }
    m_pCurrentPage = registry->createPage(type, m_nSelectedTag);
    if (m_pCurrentPage) m_pContainer->addChild(m_pCurrentPage);
}

void ActivityMainPage::setBadge(int tag, int number) {
    CCMenuItem* item = getActivityMenuItem(tag);
    TipsNum* tips = item ? dynamic_cast<TipsNum*>(item->getChildByTag(kBadgeTag)) : nullptr;
    if (!tips) return;
    tips->setNumber(number);
    tips->setVisible(number > 0);
}

void ActivityMainPage::updateActivityBadges() {
    const ActivityConfigTable* table = ActivityConfigTable::getInstance();
    const ActivityDataManager* states = ActivityDataManager::getInstance();
    for (int type : table->getActivityTypes()) {
        const int number = type == kMoneyTree ? RoleMoneyTreeDataManager::getInstance()->getRemainWaterTimes()
                                              : states->countClaimableActivities(type, table->getTagByType(type));
        setBadge(type, number);
    }
}

void ActivityMainPage::updateGuardGodnessBadge() {
    setBadge(kGuardGoddess, GuardGodnessDataManager::getInstance()->getRemainingCount());
}

void ActivityMainPage::updateSevenDayBadge() {
    setBadge(kSevenDayGift, SevenGiftDataManager::getInstance()->getReceivableCount());
}

void ActivityMainPage::updateWorldBossBadge(const WorldBossBattleInfo* boss) {
    setBadge(kWorldBoss, boss && boss->isBattleOpen() ? 1 : 0);
}
