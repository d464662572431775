#include "HappyRotaryTablePage.h"

#include "CallbackTable.h"
#include "NotificationHandlers.h"
#include "ChildSprite.h"
#include <string>

#include "ActivityCountdown.h"
#include "RuleTextDialog.h"
#include "BuyItemPage.h"
#include "CardAttributeUnit.h"
#include "ConfigDataManager.h"
#include "CoreTableRecords.h"
#include "DataManager.h"
#include "HeldItems.h"
#include "HappyTableConfig.h"
#include "HappyTableDialog.h"
#include "HappyTableItemInfoDialog.h"
#include "HappyTableManager.h"
#include "ItemInfo.h"
#include "LoadingPage.h"
#include "MessageTips.h"
#include "NodeCentre.h"
#include "Notification.h"
#include "NotificationIds.h"
#include "QorvLanguage.h"
#include "TurnTableSenders.h"
#include "ActivitySenders.h"
#include "TurnTableAwardText.h"
#include "actions/CCCallFunc.h"
#include "actions/CCDelayTime.h"
#include "actions/CCSequence.h"
#include "cocoa/CCInteger.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenu.h"
#include "menu_nodes/CCMenuItem.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "tools/CCBLoading.h"
#include "tools/CCCustomUtils.h"
#include "tools/CCTimerLabelTTF.h"

using namespace engine;

namespace {

const char* const kSceneName = "HappyRotaryTablePage";
const char* const kLayout = "ui_ccb/activity_happy_rotary.ccbi";
const char* const kItemInfoLayout = "happy_table_item_info_dialog.ccbi";
const char* const kSummaryLayout = "ui_ccb/happy_table_confirm_dialog.ccbi";
const char* const kRuleLayout = "happy_table_rule_dialog.ccbi";
const char* const kSheet = "ui_happy_table.plist";
const char* const kNormalBackground = "happy_table_normal_bg.png";
const char* const kHonorBackground = "happy_table_honor_bg.png";
const int kIconTag = 1001;
const int kFrameTag = 1000;
const int kNormalTable = 1;
const unsigned kRankText = 43123;
const unsigned kNormalText = 46001;
const unsigned kHonorText = 46002;
const unsigned kPurchasedText = 26001;
const int kRounds = 32;
const float kSpinInterval = 0.02f;
const float kAwardPause = 1.5f;

std::string number(int value) { return std::to_string(value); }

NotificationManager* hub() { return NotificationManager::getInstance(); }

}  // namespace

CCScene* HappyRotaryTablePage::scene() { return BasePage::scene<HappyRotaryTablePage>(kSceneName); }

HappyRotaryTablePage::HappyRotaryTablePage()
    : BasePage(kSceneName, kLayout,
               {{"m_pCell1", &m_pBtns[0]},
                {"m_pLabelName1", &m_itemNames[0]},
                {"m_pCell2", &m_pBtns[1]},
                {"m_pLabelName2", &m_itemNames[1]},
                {"m_pCell3", &m_pBtns[2]},
                {"m_pLabelName3", &m_itemNames[2]},
                {"m_pCell4", &m_pBtns[3]},
                {"m_pLabelName4", &m_itemNames[3]},
                {"m_pCell5", &m_pBtns[4]},
                {"m_pLabelName5", &m_itemNames[4]},
                {"m_pCell6", &m_pBtns[5]},
                {"m_pLabelName6", &m_itemNames[5]},
                {"m_pCell7", &m_pBtns[6]},
                {"m_pLabelName7", &m_itemNames[6]},
                {"m_pCell8", &m_pBtns[7]},
                {"m_pLabelName8", &m_itemNames[7]},
                {"m_pLabelLeftTime", &m_pLabelLeftTime},
                {"m_pLabelHappyMoney", &m_pLabelHappyMoney},
                {"m_pLabelHappyScore", &m_pLabelHappyScore},
                {"m_pSpriteLight", &m_pSpriteLight},
                {"m_pNormalTitle", &m_pNormalTitle},
                {"m_pHonorTitle", &m_pHonorTitle},
                {"m_pNormalArrowBtn", &m_pNormalArrowBtn},
                {"m_pHonorArrowBtn", &m_pHonorArrowBtn},
                {"m_pSpriteBG", &m_pSpriteBG},
                {"m_pSpritePrompt", &m_pSpritePrompt},
                {"m_pMenu", &m_pMenu},
                {"m_pLabelDesc", &m_pLabelDesc},
                {"m_pLabelRemainTime", &m_pLabelRemainTime}},
               CallbackTable<HappyRotaryTablePage>({{"onClickRankBtn", &HappyRotaryTablePage::onClickRankBtn},
                                                    {"onClickShopBtn", &HappyRotaryTablePage::onClickShopBtn},
                                                    {"onClickNormalBtn", &HappyRotaryTablePage::onClickNormalBtn},
                                                    {"onClickHonorBtn", &HappyRotaryTablePage::onClickHonorBtn},
                                                    {"onClickBuyBtn", &HappyRotaryTablePage::onClickBuyBtn},
                                                    {"onClickRefreshBtn", &HappyRotaryTablePage::onClickRefreshBtn},
                                                    {"onClickRotateBtn", &HappyRotaryTablePage::onClickRotateBtn},
                                                    {"onClickRotateBtn1", &HappyRotaryTablePage::onClickRotateBtn1},
                                                    {"onClickRotateBtn2", &HappyRotaryTablePage::onClickRotateBtn2},
                                                    {"onClickCellBtn", &HappyRotaryTablePage::onClickCellBtn},
                                                    {"onClickBackBtn", &HappyRotaryTablePage::onClickBackBtn},
                                                    {"onClickHelpBtn", &HappyRotaryTablePage::onClickHelpBtn}})) {}

HappyRotaryTablePage::~HappyRotaryTablePage() {
    CCCustomUtils::sharedCustomUtils()->removeSpriteFramesFromFileLater(kSheet);
}

bool HappyRotaryTablePage::onLoaded() {
    m_pSpriteLight->removeFromParentAndCleanup(false);
    setTouchMode(kCCTouchesOneByOne);
    setTouchEnabled(true);
    m_savedTouchPriority = getTouchPriority();
    m_pSpritePrompt->setVisible(false);
    return true;
}

void HappyRotaryTablePage::onEnter() {
    BasePage::onEnter();
    m_notifications.start();
    ActivitySenders::sendGetTurnTableInfo(uint32_t(m_tableType));
    showTable(m_tableType);
    refreshTicketCount(DataManager::getInstance()->heldItems());
}

void HappyRotaryTablePage::onExit() {
    BasePage::onExit();
    m_notifications.stop();
    m_spinning = false;
    m_lightIndex = 0;
    m_targetIndex = 0;
    m_touchLock = false;
}

CCLabelTTF* HappyRotaryTablePage::getTicketLabel() const { return m_pLabelLeftTime; }

NotificationHandlers<HappyRotaryTablePage> HappyRotaryTablePage::notifications() {
    return {on<kItemPurchased>(&HappyRotaryTablePage::onItemPurchased),
            on<kItemUsed>(&HappyRotaryTablePage::onItemUsed), on<kItemsChanged>(&HappyRotaryTablePage::onItemsChanged),
            on<kRotaryTableChanged>(&HappyRotaryTablePage::onRotaryTableChanged),
            on<kRotaryTableDrawn>(&HappyRotaryTablePage::onRotaryTableDrawn)};
}

void HappyRotaryTablePage::onItemPurchased(engine::CCInteger* first, engine::CCInteger* second) {
    LoadingPage::getInstance()->hide();
    onPurchaseResult(first, second);
    refreshTicketCount(DataManager::getInstance()->heldItems());
}

void HappyRotaryTablePage::onItemUsed(engine::CCInteger*, engine::CCInteger*, HeldItems* items) {
    if (items) refreshTicketCount(*items);
}

void HappyRotaryTablePage::onItemsChanged(HeldItems* items) {
    if (items) refreshTicketCount(*items);
}

void HappyRotaryTablePage::onRotaryTableChanged() { refreshTable(); }

void HappyRotaryTablePage::onRotaryTableDrawn(HappyTableManager* table) {
    if (!table) return;
    startDraw(table->getDrawInfo());
    m_pLabelHappyMoney->setString(number(int(table->getScore())).c_str());
    m_pLabelHappyScore->setString(number(int(table->getPoint())).c_str());
}

unsigned HappyRotaryTablePage::ticketsNeeded(int tableType, int drawType) {
    static const unsigned kNormal[] = {1, 10, 50};
    if (drawType < 1 || drawType > 3) return 0;
    return kNormal[drawType - 1] * (tableType == kNormalTable ? 1 : 10);
}

int HappyRotaryTablePage::stepsToLand(int targetIndex) { return kRounds + targetIndex; }

void HappyRotaryTablePage::showTable(int type) {
    const bool normal = type == kNormalTable;
    m_pNormalTitle->setVisible(normal);
    m_pHonorArrowBtn->setVisible(normal);
    m_pHonorTitle->setVisible(!normal);
    m_pNormalArrowBtn->setVisible(!normal);
    const char* frameName = normal ? kNormalBackground : kHonorBackground;
    if (CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frameName))
        m_pSpriteBG->setDisplayFrame(frame);
    m_pLabelDesc->setString(QorvLanguage::getInstance()->getText(normal ? kNormalText : kHonorText).c_str());
}

void HappyRotaryTablePage::refreshTicketCount(const HeldItems& items) {
    m_pLabelLeftTime->setString(number(items.count(kTicketItem)).c_str());
}

void HappyRotaryTablePage::refreshTable() {
    HappyTableManager* table = HappyTableManager::getInstance();
    m_pLabelHappyMoney->setString(number(int(table->getScore())).c_str());
    m_pLabelHappyScore->setString(number(int(table->getPoint())).c_str());
    for (uint32_t awardId : table->getAwardList(uint32_t(m_tableType))) fillCell(awardId);
    ActivityCountdown::setFormat(m_pLabelRemainTime);
    m_pLabelRemainTime->setCountdown(int(table->getRemainTime()));
}

void HappyRotaryTablePage::fillCell(unsigned awardId) {
    HappyTableCfg* row = HappyTableConfig::getInstance()->getHappyTableCfg(awardId);
    if (!row || row->index < 1 || row->index > kCellCount) return;
    CCMenuItem* cell = m_pBtns[row->index - 1];
    CCSprite* icon = childSpriteOf(cell, kIconTag, true);
    CCSprite* frame = childSpriteOf(icon, kFrameTag, false);
    const std::string frameName = CardAttributeUnit::getSmallCardBgByStar(row->quality);
    if (CCSpriteFrame* found = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frameName.c_str()))
        frame->setDisplayFrame(found);
    frame->setPosition(centreOf(frame));
    m_imageLoader.loadImage(row->icon, icon, false, nullptr, nullptr);
    cell->setUserData(row);
    m_itemNames[row->index - 1]->setString(row->name.c_str());
}

// The first stack of tickets must hold the draw's tickets; otherwise the player may buy some.
void HappyRotaryTablePage::draw(int drawType) {
    DataManager::Item tickets = DataManager::getInstance()->findItemByInfoId(kTicketItem);
    if (!tickets || unsigned(tickets->stack_size) < ticketsNeeded(m_tableType, drawType)) {
        openTicketShop();
        return;
    }
    LoadingPage::getInstance()->show(15);
    TurnTableSenders::sendDrawTurnTableInfo(uint32_t(m_tableType), uint32_t(drawType), tickets->id);
}

void HappyRotaryTablePage::openTicketShop() {
    if (const GameItemCfg* item = ConfigDataManager::getInstance()->getGameItemCfg(kTicketItem))
        BuyItemPage::showWithItem(item, 1, -1);
}

void HappyRotaryTablePage::startDraw(DrawTurnTableInfo& draw) {
    m_currentAward = draw.nextAward();
    if (!m_currentAward) {
        showErrorTips(int(draw.getReason()));
        return;
    }
    m_targetIndex = int(m_currentAward->getAwardIndex());
    setSpinning(true);
    m_touchLock = true;
    setTouchPriority(m_pMenu->getTouchPriority());
}

void HappyRotaryTablePage::setSpinning(bool on) {
    if (m_spinning == on) return;
    m_spinning = on;
    m_lightIndex = 0;
    m_stepCount = 0;
    if (!on) {
        unschedule(schedule_selector(HappyRotaryTablePage::spinTick));
        return;
    }
    schedule(schedule_selector(HappyRotaryTablePage::spinTick), kSpinInterval);
    moveLightTo(0);
    m_pSpritePrompt->setVisible(true);
}

void HappyRotaryTablePage::moveLightTo(int index) {
    m_pSpriteLight->removeFromParentAndCleanup(false);
    m_pSpriteLight->setPosition(centreOf(m_pBtns[index]));
    m_pBtns[index]->addChild(m_pSpriteLight);
}

void HappyRotaryTablePage::spinTick(float) {
    if (m_lightIndex == m_targetIndex && m_stepCount >= m_lightIndex + kRounds) {
        land();
        return;
    }
    m_lightIndex %= kCellCount;
    moveLightTo(m_lightIndex);
    ++m_lightIndex;
    ++m_stepCount;
}

void HappyRotaryTablePage::land() {
    showMessageTips(formatTurnTableAward(m_currentAward).c_str());
    setSpinning(false);
    m_currentAward = HappyTableManager::getInstance()->getDrawInfo().nextAward();
    if (!m_currentAward) {
        finishDraw();
        return;
    }
    runAction(CCSequence::create(CCDelayTime::create(kAwardPause),
                                 CCCallFunc::create(this, callfunc_selector(HappyRotaryTablePage::spinNext)), nullptr));
}

void HappyRotaryTablePage::spinNext() {
    m_targetIndex = int(m_currentAward->getAwardIndex());
    setSpinning(true);
}

void HappyRotaryTablePage::finishDraw() {
    m_pSpritePrompt->setVisible(false);
    m_touchLock = false;
    const uint32_t reason = HappyTableManager::getInstance()->getDrawInfo().getReason();
    if (reason == 0) {
        showDrawSummary();
        return;
    }
    showErrorTips(int(reason));
    runAction(CCSequence::create(CCDelayTime::create(kAwardPause),
                                 CCCallFunc::create(this, callfunc_selector(HappyRotaryTablePage::showDrawSummary)),
                                 nullptr));
}

void HappyRotaryTablePage::showDrawSummary() {
    const std::string text = formatTurnTableAwards(HappyTableManager::getInstance()->getDrawInfo().getAwardList());
    if (HappyTableDialog* dialog = HappyTableDialog::createWithCCBI(kSummaryLayout)) {
        dialog->setMessage(text);
        dialog->show();
    }
    setTouchPriority(m_savedTouchPriority);
}

bool HappyRotaryTablePage::ccTouchBegan(CCTouch*, CCEvent*) { return m_touchLock; }

void HappyRotaryTablePage::ccTouchEnded(CCTouch*, CCEvent*) {
    m_touchLock = false;
    stopAllActions();
    setSpinning(false);
    finishDraw();
    m_pSpritePrompt->stopAllActions();
}

void HappyRotaryTablePage::onPurchaseResult(CCInteger* result, CCInteger* itemId) {
    if (!result || result->getValue() != 0 || !itemId) return;
    if (const GameItemCfg* item = ConfigDataManager::getInstance()->getGameItemCfg(itemId->getValue()))
        showMessageTips(QorvLanguage::getInstance()->getTextWithStrings(kPurchasedText, {item->name.c_str()}).c_str());
}

void HappyRotaryTablePage::onClickRankBtn(CCObject*) {
    showMessageTips(QorvLanguage::getInstance()->getText(kRankText).c_str());
}

void HappyRotaryTablePage::onClickShopBtn(CCObject*) { Notification::post<kOpenScoreShop>(); }

void HappyRotaryTablePage::onClickNormalBtn(CCObject*) {
    m_tableType = kNormalTable;
    showTable(m_tableType);
    ActivitySenders::sendGetTurnTableInfo(uint32_t(m_tableType));
}

void HappyRotaryTablePage::onClickHonorBtn(CCObject*) {
    m_tableType = 2;
    showTable(m_tableType);
    ActivitySenders::sendGetTurnTableInfo(uint32_t(m_tableType));
}

void HappyRotaryTablePage::onClickBuyBtn(CCObject*) { openTicketShop(); }

void HappyRotaryTablePage::onClickRefreshBtn(CCObject*) {
    LoadingPage::getInstance()->show(15);
    TurnTableSenders::sendRefreshTurnTableInfo(uint32_t(m_tableType));
}

void HappyRotaryTablePage::onClickRotateBtn(CCObject*) { draw(3); }
void HappyRotaryTablePage::onClickRotateBtn1(CCObject*) { draw(2); }
void HappyRotaryTablePage::onClickRotateBtn2(CCObject*) { draw(1); }

void HappyRotaryTablePage::onClickCellBtn(CCObject* sender) {
    CCNode* cell = dynamic_cast<CCNode*>(sender);
    HappyTableItemInfoDialog* dialog = HappyTableItemInfoDialog::createWithCCBI(kItemInfoLayout);
    if (!cell || !dialog) return;
    dialog->setItem(static_cast<const HappyTableCfg*>(cell->getUserData()));
    dialog->show();
}

void HappyRotaryTablePage::onClickBackBtn(CCObject*) { Notification::post<kOpenHomePage>(); }

void HappyRotaryTablePage::onClickHelpBtn(CCObject*) {
    if (RuleTextDialog* dialog = RuleTextDialog::createWithCCBI(kRuleLayout)) dialog->CCDialog::show();
}
