#include "CardListEquipPage.h"

#include <vector>
#include "NotificationHandlers.h"

#include "CallbackTable.h"
#include "GameServices.h"
#include "ICommonUi.h"
#include "CardListRows.h"
#include "ConfirmDialog.h"
#include "CoreTableRecords.h"
#include "DataManager.h"
#include "EquipCardListTableViewCell.h"
#include "EquipmentInfo.h"
#include "KnightInfo.h"
#include "ListPageSupport.h"
#include "LoadingPage.h"
#include "MessageTips.h"
#include "Notification.h"
#include "NotificationIds.h"
#include "QorvLanguage.h"
#include "SceneManager.h"
#include "CardSenders.h"
#include "cocoa/CCArray.h"
#include "cocoa/CCInteger.h"
#include "cocoa/CCString.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenu.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "tools/CCTableViewMenu.h"
#include "tools/CCAsynImageLoader.h"
#include "tools/CCBLoading.h"
#include "tools/CCTabMenuItem.h"
#include "tools/CCTableViewAction.h"
#include "tools/CCTableViewExt.h"

using namespace engine;
using namespace engine::extension;

namespace {

const char* kSheet = "ui_lineup.plist";
const int kShopCategory = 101;
const int kAvatarTag = 1001;
const int kAvatarBgTag = 1000;
const int kRequestTimeout = 15;
const int kBookType = 4;
const int kLootLevel = 5;

QorvLanguage* language() { return QorvLanguage::getInstance(); }

std::string text(unsigned id) { return language()->getText(id); }

int intOf(CCObject* object) {
    CCInteger* value = dynamic_cast<CCInteger*>(object);
    return value ? value->getValue() : -1;
}

bool inLineup(const CardInfo& card) {
    DataManager* cards = DataManager::getInstance();
    return card.cfg && card.cfg->card_type == kCardTypeKnight ? cards->findEquippedKnightById(card.id) != nullptr
                                                              : cards->findEquippedEquipmentById(card.id) != nullptr;
}

}  // namespace

CardListEquipPage::CardListEquipPage() : CardListEquipPage("CardListEquipPage") {}

CardListEquipPage::CardListEquipPage(const char* owner, const CallbackRows& callbacks)
    : BasePage(owner, layoutFile(),
               {{"m_pCardListNode", &m_pCardListNode},
                {"m_pArrowNode", &m_pArrowNode},
                {"m_pArrowLabelDesc", &m_pArrowLabelDesc},
                {"m_pArrowMenu", &m_pArrowMenu},
                {"m_pTabBtn", &m_pTabBtn[0]},
                PageMember::optional("pTmpMenu", &m_pRowMenu)},
               CallbackRows(callbacks).append(
                   CallbackTable<CardListEquipPage>({{"onTabItemClick", &CardListEquipPage::onTabItemClick},
                                                     {"onBackItemClick", &CardListEquipPage::onBackItemClick},
                                                     {"onCellAvatarClick", &CardListEquipPage::onCellAvatarClick},
                                                     {"onCellButtonClick", &CardListEquipPage::onCellButtonClick},
                                                     {"onCellExchangeClick", &CardListEquipPage::onCellExchangeClick},
                                                     {"onForwardClick", &CardListEquipPage::onForwardClick}}))),
      m_pImageLoader(new CCAsynImageLoader()) {}

CardListEquipPage::~CardListEquipPage() {
    CC_SAFE_RELEASE(m_pCardList);
    m_pImageLoader->release();
}

CardListEquipPage* CardListEquipPage::create() { return ListPageSupport::create<CardListEquipPage>(); }

CCScene* CardListEquipPage::scene() { return ListPageSupport::scene<CardListEquipPage>("CardListEquipPage"); }

int CardListEquipPage::slotTypeOfParameter(CCObject* parameter) {
    if (CCInteger* number = dynamic_cast<CCInteger*>(parameter)) return number->getValue();
    if (CCString* string = dynamic_cast<CCString*>(parameter)) {
        const std::string value = string->getCString();
        return std::atoi(value.substr(0, value.find(':')).c_str());
    }
    return 0;
}

CCNode* CardListEquipPage::readLayout(const char* layout) {
    CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(kSheet);
    return BasePage::readLayout(layout);
}

bool CardListEquipPage::onLoaded() {
    m_nSlotType = slotTypeOfParameter(SceneManager::getInstance()->getSceneParam1());
    static const unsigned kTabTitles[] = {10058, 10080, 10081, 10059, 10082};
    const std::string title = m_nSlotType >= 0 && m_nSlotType <= 4 ? text(kTabTitles[m_nSlotType]) : "";
    m_pTableView = ListPageSupport::createTable(this, m_pCardListNode, true);
    refreshCardList(m_nSlotType);
    getRootNode()->addChild(m_pTableView);
    m_pTabBtn[0]->selected();
    setTabTitle(title);
    m_pTableView->reloadData();
    return true;
}

void CardListEquipPage::setTabTitle(const std::string& title) {
    if (CCTabMenuItem* tab = dynamic_cast<CCTabMenuItem*>(m_pTabBtn[0])) tab->setString(title.c_str());
}

void CardListEquipPage::onEnter() {
    BasePage::onEnter();
    if (m_pTableView && m_pCardList && m_pCardList->count() > 0)
        m_pTableView->runAction(CCTableViewAction::create(0.12f, 0.05f, 1));
}

void CardListEquipPage::onEnterTransitionDidFinish() {
    BasePage::onEnterTransitionDidFinish();
    Notification::post<kPageShown>();
}

void CardListEquipPage::refreshCardList(int slotType) {
    CC_SAFE_RELEASE_NULL(m_pCardList);
    DataManager* cards = DataManager::getInstance();
    m_pCardList = slotType == 0 ? cards->getUnequippedKnightArray(kOrderDescending, nullptr)
                                : cards->getUnequippedEquipmentArray(kOrderDescending, nullptr, slotType);
    m_pCardList->retain();
    const bool empty = m_pCardList->count() == 0;
    m_pArrowNode->setVisible(empty);
    if (empty) m_pArrowLabelDesc->setString(getEmptyListTip().c_str());
}

std::string CardListEquipPage::getEmptyListTip() const {
    return m_nSlotType >= 1 && m_nSlotType <= 4 ? text(static_cast<unsigned>(100000 + m_nSlotType - 1)) : "";
}

CCSize CardListEquipPage::cellSizeForTable(CCTableView*) { return m_cellSize; }

unsigned int CardListEquipPage::numberOfCellsInTableView(CCTableView*) {
    return m_pCardList ? m_pCardList->count() : 1;
}

CCTableViewCell* CardListEquipPage::tableCellAtIndex(CCTableView* table, unsigned int index) {
    auto* row = dynamic_cast<EquipCardListTableViewCell*>(table->dequeueCell());
    if (!row) {
        const char* file = m_nSlotType == 0 ? "ui_ccb/lineup_cellforlineup.ccbi" : "ui_ccb/lineup_cellforequip.ccbi";
        row = dynamic_cast<EquipCardListTableViewCell*>(createNodeFromCCBI(file, this, nullptr, "BagListTableViewCell",
                                                                           EquipCardListTableViewCellLoader::loader()));
        if (!row) return nullptr;
        ListPageSupport::bindRowMenu(m_pRowMenu);
        m_cellSize = row->getContentSize();
        row->setAnchorPoint(CCPoint(0, 0));
        row->setPosition(CCPoint(0, 0));
        row->setImageLoader(m_pImageLoader);
    }
    if (m_pCardList && index < m_pCardList->count())
        updateCell(row, dynamic_cast<CardInfo*>(m_pCardList->objectAtIndex(index)));
    return row;
}

void CardListEquipPage::updateCell(EquipCardListTableViewCell* cell, CardInfo* card) {
    if (!cell || !card) return;
    const CardCfg* cfg = card->cfg;
    std::string name;
    if (cfg) name = cfg->name + " LV" + std::to_string(card->level);
    if (cell->getNameLevelLabel()) cell->getNameLevelLabel()->setString(name.c_str());
    const int stars = cfg ? cfg->star : 1;
    for (int i = 1; i <= 5; ++i)
        if (CCNode* star = cell->getStarNode() ? cell->getStarNode()->getChildByTag(i) : nullptr)
            star->setVisible(i <= stars);

    if (CCSprite* mark = cell->getCardStatus()) {
        const bool knight = cfg && cfg->card_type == kCardTypeKnight;
        const bool used = cfg && inLineup(*card);
        mark->setVisible(used);
        CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(
            knight ? "mark_already_lineup.png" : "mark_already_equip.png");
        if (used && frame) mark->setDisplayFrame(frame);
    }
    CCMenuItem* avatar = cell->getAvatarButton();
    if (cfg && avatar) {
        avatar->setUserObject(CCInteger::create(static_cast<int>(card->id)));
        CardListRows::showAvatar(avatar, *cfg, cell->getImageLoader(), kAvatarTag, kAvatarBgTag, 0);
    }
    if (CCMenuItem* choose = cell->getCellButton())
        choose->setUserObject(CCInteger::create(static_cast<int>(card->id)));
    if (CCMenuItem* exchange = cell->getExchangeButton()) {
        exchange->setVisible(CardListRows::isExchangeable(
            *card, DataManager::getInstance()->findEquippedKnightById(card->id) != nullptr));
        exchange->setUserObject(CCInteger::create(static_cast<int>(card->id)));
    }
}

int CardListEquipPage::getCardIdOfSender(CCObject* sender) {
    CCNode* node = dynamic_cast<CCNode*>(sender);
    return node ? intOf(node->getUserObject()) : -1;
}

CardInfo* CardListEquipPage::findCard(int id) const {
    if (id < 0) return nullptr;
    DataManager* cards = DataManager::getInstance();
    return m_nSlotType == 0 ? static_cast<CardInfo*>(cards->findKnightById(static_cast<uint32_t>(id)))
                            : static_cast<CardInfo*>(cards->findEquipmentById(static_cast<uint32_t>(id)));
}

void CardListEquipPage::onTabItemClick(CCObject*) {}

void CardListEquipPage::onBackItemClick(CCObject*) { Notification::post<kCloseCardChooser>(); }

void CardListEquipPage::onCellAvatarClick(CCObject* sender) {
    if (const CardInfo* card = findCard(getCardIdOfSender(sender))) GameServices::ui().showCardInfo(card);
}

void CardListEquipPage::onCellButtonClick(CCObject* sender) {
    const int id = getCardIdOfSender(sender);
    if (id < 0) return;
    Notification::post<kCardPicked>(nullptr, CCInteger::create(id), CCInteger::create(m_nSlotType));
}

void CardListEquipPage::onCellExchangeClick(CCObject* sender) {
    const CardInfo* card = findCard(getCardIdOfSender(sender));
    if (!card) return;
    m_nExchangeCardId = static_cast<int>(card->id);
    ConfirmDialog::showOkCancel(CardListRows::exchangeMessage(*card).c_str(), this,
                                menu_selector(CardListEquipPage::onExchangeConfirmed), nullptr);
}

void CardListEquipPage::onExchangeConfirmed(CCObject*) {
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->show(kRequestTimeout);
    CardSenders::sendExchangeFragment(static_cast<uint32_t>(m_nSlotType), static_cast<uint32_t>(m_nExchangeCardId));
}

void CardListEquipPage::onForwardClick(CCObject*) {
    if (m_nSlotType != kBookType) {
        Notification::post<kOpenSalesPage>(nullptr, CCInteger::create(kShopCategory));
        return;
    }
    if (DataManager::getInstance()->getRoleInfo().level >= kLootLevel) {
        Notification::post<kOpenLootPage>();
        return;
    }
    showMessageTips((std::to_string(kLootLevel) + text(99902)).c_str());
}

NotificationHandlers<CardListEquipPage> CardListEquipPage::notifications() {
    return {on<kFragmentsExchanged>(&CardListEquipPage::onFragmentsExchanged),
            on<kRefreshShown>(&CardListEquipPage::onRefreshShown),
            on<kCardEquipped>(&CardListEquipPage::onCardEquipped)};
}

void CardListEquipPage::onFragmentsExchanged(engine::CCInteger* first) {
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->hide();
    if (intOf(first) != 0) return;
    refreshCardList(m_nSlotType);
    if (m_pTableView) CCTableViewExt::reloadDataKeepingOffset(m_pTableView, false);
}

void CardListEquipPage::onRefreshShown() {
    refreshCardList(m_nSlotType);
    if (m_pTableView) m_pTableView->reloadData();
}

void CardListEquipPage::onCardEquipped(engine::CCInteger* first) {
    if (intOf(first) == 0) Notification::post<kCloseCardChooser>();
}
