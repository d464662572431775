#include "ActivityMoneyTreePage.h"

#include "ActivityWaterEffect.h"
#include "NotificationHandlers.h"
#include "BuddyDataManager.h"
#include "BuddyInfo.h"
#include "CallbackTable.h"
#include "DataManager.h"
#include "GuideManager.h"
#include "LoadingPage.h"
#include "MessageTips.h"
#include "MoneyTreeFriendCell.h"
#include "Notification.h"
#include "NotificationIds.h"
#include "QorvLanguage.h"
#include "RoleInfo.h"
#include "RoleMoneyTreeDataManager.h"
#include "RoleMoneyTreeInfo.h"
#include "MoneyTreeSenders.h"
#include "RoleSenders.h"
#include "cocoa/CCDictionary.h"
#include "cocoa/CCInteger.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItem.h"
#include "sprite_nodes/CCSprite.h"
#include "tools/CCBLoading.h"
#include "tools/CCHtmlTTF.h"
#include "tools/CCLabelAtlasExt.h"
#include "tools/CCLabelTTFEx.h"
#include "tools/CCTableViewExt.h"
#include "tools/CCTimerLabelTTF.h"
#include "CCDirector.h"

#include <string>

using namespace engine;
using namespace engine::extension;

namespace {

const char kOwner[] = "ActivityMoneyTreePage";
const char kLayout[] = "ui_ccb/activity_money_tree.ccbi";
const char kCellLayout[] = "ui_ccb/moneytreefriendcell.ccbi";
const char kBigTree[] = "mainresource/activity/activity_money_tree_big.png";
const char kSmallTree[] = "mainresource/activity/activity_money_tree_small.png";
const char kCountMap[] = "mainresource/battle/skill_value_attack.png.mine";
const unsigned kCountMapStart = 37, kCountMapGlyphs = 21;
const CCSize kCellSize(120, 120);
const int kLoadingSeconds = 15;
const float kCountY = 260;
const CCPoint kTreePosition(250, 200);
const int kMoneyTreeGuideGroup = 11, kMoneyTreeGuideStep = 63, kMoneyTreeGuideLevel = 7;
const unsigned kLeftText = 32029, kPickedText = 32030, kFriendTreeText = 32031, kEarnedText = 32032, kRipeText = 32034,
               kOwnTreeText = 32035, kNoFriendText = 32036, kNoMoneyText = 32043;
const char kPlaceholder[] = "#1#";

uint32_t playerId() { return uint32_t(DataManager::getInstance()->getRoleInfo().id); }

std::string text(unsigned id) { return QorvLanguage::getInstance()->getText(id); }

// The text with its first "#1#" replaced; empty when it has none.
std::string filled(unsigned id, const std::string& value) {
    std::string words = text(id);
    const size_t at = words.find(kPlaceholder);
    if (at == std::string::npos) return "";
    return words.replace(at, sizeof kPlaceholder - 1, value);
}

int integerIn(CCDictionary* values, const char* key, bool& present) {
    CCInteger* value = values ? dynamic_cast<CCInteger*>(values->objectForKey(key)) : nullptr;
    present = value != nullptr;
    return value ? value->getValue() : 0;
}

}  // namespace

ActivityMoneyTreePage::ActivityMoneyTreePage()
    : BaseActivityPage(kOwner, kLayout,
                       {{"m_pFriendNodeList", &m_pFriendNodeList},
                        {"m_pLabelDesc", &m_pLabelDesc},
                        {"m_pLabelDesc1", &m_pLabelDesc1},
                        {"m_pLabelDesc2", &m_pLabelDesc2},
                        {"m_pLabelTimer", &m_pLabelTimer},
                        {"m_pLabelTreeName", &m_pLabelTreeName},
                        {"m_pWaterBtn", &m_pWaterBtn},
                        {"m_pPickGoldBtn", &m_pPickGoldBtn},
                        {"m_pBackBtn", &m_pBackBtn},
                        {"m_pWaterEffect", &m_pWaterEffect},
                        {"m_pAddFriendBtn", &m_pAddFriendBtn},
                        {"m_pLabelAddFriendDesc", &m_pLabelAddFriendDesc}},
                       CallbackTable<ActivityMoneyTreePage>(
                           {{"onClickWaterBtn", &ActivityMoneyTreePage::onClickWaterBtn},
                            {"onClickBackBtn", &ActivityMoneyTreePage::onClickBackBtn},
                            {"onClickPickGoldBtn", &ActivityMoneyTreePage::onClickPickGoldBtn},
                            {"onClickAddFriendBtn", &ActivityMoneyTreePage::onClickAddFriendBtn}})) {}

CCNode* ActivityMoneyTreePage::readLayout(const char* layout) {
    return createNodeFromCCBI(layout, this, nullptr, "ActivityWaterEffect", ActivityWaterEffectLoader::loader());
}

bool ActivityMoneyTreePage::onLoaded() {
    m_pLabelTimer->setVisible(false);
    createFriendTable();
    m_pWaterEffect->setVisible(false);
    m_pWaterEffect->attachAnimationManager();
    // Shown before the background is asked for: a background already in the cache arrives at once
    // and takes the loading page away with it.
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->show(kLoadingSeconds);
    const std::string background = "mainresource/activity/activity_" + std::to_string(kBackgroundNumber) + "_bg.png";
    m_imageLoader2.loadImage(
        background, m_pSpriteBG, true, this,
        static_cast<CCAsynImageLoader::SEL_ImageLoaded>(&ActivityMoneyTreePage::onBackgroundLoaded));
    m_pTreeSprite = CCSprite::create();
    m_pTreeSprite->setAnchorPoint(CCPoint(0.5f, 0));
    m_pTreeSprite->setPosition(kTreePosition);
    m_pSpriteBG->addChild(m_pTreeSprite);
    return true;
}

void ActivityMoneyTreePage::onBackgroundLoaded(const char*, CCObject*) {
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->hide();
}

void ActivityMoneyTreePage::createFriendTable() {
    m_pFriendTable = CCTableViewExt::create();
    m_pFriendTable->setDirection(kCCScrollViewDirectionVertical);
    m_pFriendTable->setVerticalFillOrder(kCCTableViewFillTopDown);
    m_pFriendTable->ignoreAnchorPointForPosition(false);
    m_pFriendTable->setAnchorPoint(CCPoint(0, 0));
    m_pFriendTable->setPosition(CCPoint(0, 0));
    m_pFriendTable->setViewSize(m_pFriendNodeList->getContentSize());
    m_pFriendNodeList->addChild(m_pFriendTable, 1);
    m_pFriendTable->m_tCellSize = kCellSize;
    m_pFriendTable->m_pExtDelegate = this;
    m_pFriendTable->setDelegate(this);
}

void ActivityMoneyTreePage::onEnter() {
    BaseActivityPage::onEnter();
    m_nShownRoleId = playerId();
    refreshTree();
    refreshFriends();
}

void ActivityMoneyTreePage::onEnterTransitionDidFinish() {
    BaseActivityPage::onEnterTransitionDidFinish();
    if (GuideManager::getInstance()->isFinished() &&
        DataManager::getInstance()->getRoleInfo().level == kMoneyTreeGuideLevel)
        Notification::postLater<kStartWeakGuide>(nullptr, CCInteger::create(kMoneyTreeGuideGroup));
}

CCTableViewItem* ActivityMoneyTreePage::createTableViewItem(CCTableViewExt*, unsigned int) {
    MoneyTreeFriendCell* cell = MoneyTreeFriendCell::createWithCCBI(kCellLayout);
    if (cell) cell->setImageLoader(&m_imageLoader2);
    return cell;
}

void ActivityMoneyTreePage::tableCellTouched(CCTableView*, CCTableViewCell* cell) {
    MoneyTreeFriendCell* friendCell = dynamic_cast<MoneyTreeFriendCell*>(cell);
    if (!friendCell) return;
    m_nShownRoleId = friendCell->getRoleId();
    MoneyTreeSenders::sendGetMoneyTreeInfo({m_nShownRoleId});
    refreshTree();
}

void ActivityMoneyTreePage::onClickWaterBtn(CCObject*) {
    MoneyTreeSenders::sendWaterMoneyTree(m_nShownRoleId);
    if (GuideManager::getInstance()->getCurrentGuideId() == kMoneyTreeGuideStep)
        RoleSenders::sendGuide(kMoneyTreeGuideStep, kMoneyTreeGuideGroup);
}

void ActivityMoneyTreePage::onClickBackBtn(CCObject*) {
    m_nShownRoleId = playerId();
    RoleMoneyTreeDataManager::getInstance()->requestMoneyTreeInfos();
    refreshTree();
}

void ActivityMoneyTreePage::onClickPickGoldBtn(CCObject*) { MoneyTreeSenders::sendGetMoneyTreeAward(); }

void ActivityMoneyTreePage::onClickAddFriendBtn(CCObject*) { Notification::post<kOpenFriendSearch>(); }

NotificationHandlers<ActivityMoneyTreePage> ActivityMoneyTreePage::notifications() {
    return {on<kMoneyTreesReported>(&ActivityMoneyTreePage::onMoneyTreesReported),
            on<kActivityFinished>(&ActivityMoneyTreePage::onActivityFinished),
            on<kMoneyTreeWatered>(&ActivityMoneyTreePage::onMoneyTreeWatered)};
}

void ActivityMoneyTreePage::onMoneyTreesReported() {
    refreshTree();
    refreshFriends();
}

void ActivityMoneyTreePage::onActivityFinished(engine::CCInteger* first) {
    onPickGoldResult(first);
    RoleMoneyTreeDataManager::getInstance()->requestMoneyTreeInfos();
}

void ActivityMoneyTreePage::onMoneyTreeWatered(engine::CCDictionary* first) {
    onWaterResult(first);
    RoleMoneyTreeDataManager::getInstance()->requestMoneyTreeInfos();
}

void ActivityMoneyTreePage::refreshTree() {
    const RoleMoneyTreeInfo* tree = RoleMoneyTreeDataManager::getInstance()->findMoneyTreeInfoByRoleId(m_nShownRoleId);
    if (!tree) return;
    showWaterCount(tree->getCurDayWaterCount());
    if (m_nShownRoleId == playerId())
        showOwnTree(*tree);
    else
        showFriendTree();
}

void ActivityMoneyTreePage::showWaterCount(int count) {
    if (m_pWaterCountLabel) m_pWaterCountLabel->removeFromParentAndCleanup(true);
    const std::string words = std::to_string(count) + "/" + std::to_string(kMaxWaters);
    m_pWaterCountLabel = CCLabelAtlasExt::create(words.c_str(), kCountMap, kCountMapStart, kCountMapGlyphs);
    if (!m_pWaterCountLabel) return;
    m_pWaterCountLabel->setAnchorPoint(CCPoint(0.5f, 0.5f));
    m_pWaterCountLabel->setPosition(CCPoint(CCDirector::sharedDirector()->getWinSize().width * 0.5f, kCountY));
    getRootNode()->addChild(m_pWaterCountLabel);
}

void ActivityMoneyTreePage::showTreePicture(int count) {
    m_pTreeSprite->removeAllChildrenWithCleanup(true);
    m_imageLoader2.loadImage(count >= kMaxWaters ? kBigTree : kSmallTree, m_pTreeSprite, true, nullptr, nullptr);
}

void ActivityMoneyTreePage::showOwnTree(const RoleMoneyTreeInfo& tree) {
    const int count = tree.getCurDayWaterCount();
    m_pLabelTreeName->setString(text(kOwnTreeText).c_str());
    m_pBackBtn->setVisible(false);
    showTreePicture(count);
    const bool full = count >= kMaxWaters;
    m_pWaterBtn->setVisible(!full);
    m_pPickGoldBtn->setVisible(full);
    if (m_pWaterCountLabel) m_pWaterCountLabel->setVisible(!full);
    if (!full) {
        m_pLabelDesc->setString(filled(kLeftText, std::to_string(kMaxWaters - count)).c_str());
        m_pLabelTimer->setVisible(false);
        m_pLabelDesc->setVisible(true);
        m_pLabelDesc1->setVisible(false);
        m_pLabelDesc2->setVisible(false);
        return;
    }
    const uint64_t seconds = tree.getAwardCountdown();
    if (seconds == 0) return showReadyToPick();
    m_pLabelTimer->setVisible(true);
    m_pLabelTimer->setCountdown(int(seconds));
    m_pLabelTimer->setFinishCallback(this, callfuncN_selector(ActivityMoneyTreePage::onPickCountdownFinished));
    m_pLabelDesc1->setVisible(true);
    m_pLabelDesc2->setVisible(false);
    m_pLabelDesc->setVisible(false);
}

void ActivityMoneyTreePage::showReadyToPick() {
    m_pLabelDesc2->setString(text(kRipeText).c_str());
    m_pLabelDesc2->setVisible(true);
    m_pLabelTimer->setVisible(false);
    m_pLabelDesc->setVisible(false);
    m_pLabelDesc1->setVisible(false);
}

void ActivityMoneyTreePage::onPickCountdownFinished(CCNode*) {
    if (m_nShownRoleId != playerId()) return;
    m_pWaterBtn->setVisible(false);
    m_pPickGoldBtn->setVisible(true);
    showReadyToPick();
}

void ActivityMoneyTreePage::showFriendTree() {
    BuddyDataManager::Entry buddy = BuddyDataManager::getInstance()->findBuddyById(int(m_nShownRoleId));
    const std::string name = buddy ? buddy->getName() : "";
    const RoleMoneyTreeInfo* tree = RoleMoneyTreeDataManager::getInstance()->findMoneyTreeInfoByRoleId(m_nShownRoleId);
    showTreePicture(tree ? tree->getCurDayWaterCount() : 0);
    m_pWaterBtn->setVisible(true);
    m_pBackBtn->setVisible(true);
    if (m_pWaterCountLabel) m_pWaterCountLabel->setVisible(true);
    m_pPickGoldBtn->setVisible(false);
    const std::string title = filled(kFriendTreeText, name);
    if (!title.empty()) m_pLabelTreeName->setString(title.c_str());
    m_pLabelDesc->setVisible(false);
    m_pLabelTimer->setVisible(false);
    m_pLabelDesc1->setVisible(false);
    m_pLabelDesc2->setVisible(false);
}

void ActivityMoneyTreePage::refreshFriends() {
    const size_t friends = BuddyDataManager::getInstance()->getBuddyCount();
    m_pFriendTable->m_uRowCount = unsigned(friends);
    if (!m_bTableReloaded) {
        m_pFriendTable->reloadData();
        m_bTableReloaded = true;
    }
    m_pAddFriendBtn->setVisible(friends == 0);
    m_pLabelAddFriendDesc->setVisible(friends == 0);
    if (friends == 0) m_pLabelAddFriendDesc->setString(text(kNoFriendText).c_str());
}

void ActivityMoneyTreePage::onPickGoldResult(CCObject* first) {
    CCInteger* ret = dynamic_cast<CCInteger*>(first);
    if (!ret) return;
    if (ret->getValue() != 0) return showErrorTips(ret->getValue());
    showMessageTips(text(kPickedText).c_str());
    refreshTree();
}

void ActivityMoneyTreePage::onWaterResult(CCObject* first) {
    CCDictionary* values = dynamic_cast<CCDictionary*>(first);
    bool present = false;
    const int roleId = integerIn(values, "role_id", present);
    if (!present || uint32_t(roleId) != m_nShownRoleId) return;
    m_pWaterEffect->setVisible(true);
    m_pWaterEffect->playAnimation("waterEffect", nullptr, nullptr);
    const int left = integerIn(values, "left_count", present);
    if (present) {
        RoleMoneyTreeDataManager::getInstance()->setWaterCount(m_nShownRoleId, kMaxWaters - left);
        refreshTree();
    }
    const int money = integerIn(values, "money", present);
    if (present && money <= 0) return showMessageTips(text(kNoMoneyText).c_str());
    std::string tip = text(kEarnedText);
    const size_t at = tip.find(kPlaceholder);
    if (at == std::string::npos) return;
    if (present) tip.replace(at, sizeof kPlaceholder - 1, std::to_string(money));
    showMessageTips(tip.c_str());
}
