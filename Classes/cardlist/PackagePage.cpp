#include "PackagePage.h"

#include "BagListTableViewCell.h"
#include "NotificationHandlers.h"
#include "CallbackTable.h"
#include "CardInfo.h"
#include "GameServices.h"
#include "ICommonUi.h"
#include "CardListRows.h"
#include "ConfirmDialog.h"
#include "CoreTableRecords.h"
#include "DataManager.h"
#include "EquipmentInfo.h"
#include "KnightInfo.h"
#include "ListPageSupport.h"
#include "LoadingPage.h"
#include "MessageTips.h"
#include "Notification.h"
#include "NotificationIds.h"
#include "QorvLanguage.h"
#include "CardSenders.h"
#include "cocoa/CCArray.h"
#include "cocoa/CCInteger.h"
#include "cocoa/CCString.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItem.h"
#include "tools/CCTableViewMenu.h"
#include "tools/CCBLoading.h"
#include "tools/CCTableViewAction.h"
#include "tools/CCTableViewExt.h"
#include "tools/CCTableViewMenuLoader.h"

using namespace engine;
using namespace engine::extension;

namespace {

const int kShopCategory = 101;
const int kRequestTimeout = 15;
const int kLootLevel = 5;
const int kEquipmentReincarnateLevel = 20;

std::string text(unsigned id) { return QorvLanguage::getInstance()->getText(id); }

int roleLevel() { return DataManager::getInstance()->getRoleInfo().level; }

}  // namespace

PackagePage::PackagePage(const char* owner, const char* layout, const CallbackRows& callbacks)
    : BasePage(owner, layout,
               {{"m_pCardListNode", &m_pCardListNode},
                PageMember::optional("m_pTabItemKnight", &m_pTabBtn[kTabMenuIndexKnight]),
                PageMember::optional("m_pTabItemWeapon", &m_pTabBtn[kTabMenuIndexWeapon]),
                PageMember::optional("m_pTabItemArmor", &m_pTabBtn[kTabMenuIndexArmor]),
                PageMember::optional("m_pTabItemHorse", &m_pTabBtn[kTabMenuIndexHorse]),
                PageMember::optional("m_pTabItemBook", &m_pTabBtn[kTabMenuIndexBook]),
                PageMember::optional("m_pLabelDesc", &m_pLabelDesc),
                PageMember::optional("m_pArrowForwardBtn", &m_pArrowForwardBtn),
                PageMember::optional("pTmpMenu", &m_pRowMenu)},
               CallbackRows(callbacks).append(CallbackTable<PackagePage>(
                   {{"onTabItemClick", &PackagePage::onTabItemClick},
                    {"onCellAvatarClick", &PackagePage::onCellAvatarClick},
                    {"onStrengthenButtonClick", &PackagePage::onStrengthenButtonClick},
                    {"onCellExchangeClick", &PackagePage::onCellExchangeClick},
                    {"onClickArrowForwardBtn", &PackagePage::onClickArrowForwardBtn},
                    {"onClickReincarnateBtn", &PackagePage::onClickReincarnateBtn},
                    {"onClickReincarnateEquipBtn", &PackagePage::onClickReincarnateBtn},
                    {"onCellReincarnateGodClick", &PackagePage::onCellReincarnateGodClick}}))) {}

PackagePage* PackagePage::create() { return ListPageSupport::create<PackagePage>(); }

CCScene* PackagePage::scene() { return ListPageSupport::scene<PackagePage>("PackagePage"); }

PackagePage::~PackagePage() {
    CC_SAFE_RELEASE(m_pCardList);
    m_imageLoader.cancelAll();
}

bool PackagePage::onLoaded() {
    if (m_pLabelDesc) m_pLabelDesc->setVisible(false);
    if (m_pArrowForwardBtn) m_pArrowForwardBtn->setVisible(false);
    m_pTableView = ListPageSupport::createTable(this, m_pCardListNode, true);
    // The rows' size is the row layout's: it is read once before the table lays its rows out.
    loadRow();
    loadCardList(m_nCurrentTab);
    getRootNode()->addChild(m_pTableView);
    if (m_pTabBtn[m_nCurrentTab]) m_pTabBtn[m_nCurrentTab]->selected();
    m_pTableView->reloadData();
    return true;
}

void PackagePage::onEnter() {
    BasePage::onEnter();
    m_notifications.start();
    runEntryAction();
}

void PackagePage::onExit() {
    BasePage::onExit();
    m_notifications.stop();
}

void PackagePage::runEntryAction() {
    if (m_pTableView && m_pCardList && m_pCardList->count() > 0)
        m_pTableView->runAction(CCTableViewAction::create(0.12f, 0.05f, 1));
}

void PackagePage::loadCardList(int tab) {
    CC_SAFE_RELEASE_NULL(m_pCardList);
    DataManager* cards = DataManager::getInstance();
    m_pCardList = tab == kTabMenuIndexKnight ? cards->getKnightArrayInLineupOrder(kOrderDescending, nullptr)
                                             : cards->getEquipmentArray(kOrderDescending, nullptr, tab);
    m_pCardList->retain();
}

std::string PackagePage::emptyTabText(int tab) {
    return tab >= kTabMenuIndexWeapon && tab <= kTabMenuIndexBook ? text(static_cast<unsigned>(100000 + tab - 1)) : "";
}

CCSize PackagePage::cellSizeForTable(CCTableView*) { return m_cellSize; }

unsigned int PackagePage::numberOfCellsInTableView(CCTableView*) { return m_pCardList ? m_pCardList->count() : 0; }

bool PackagePage::isInLineup(const CardInfo& card) const {
    DataManager* cards = DataManager::getInstance();
    return card.cfg && card.cfg->card_type == kCardTypeKnight ? cards->findEquippedKnightById(card.id) != nullptr
                                                              : cards->findEquippedEquipmentById(card.id) != nullptr;
}

BagListTableViewCell* PackagePage::loadRow() {
    auto* row = dynamic_cast<BagListTableViewCell*>(
        createNodeFromCCBI(rowFile(), this, nullptr, "BagListTableViewCell", BagListTableViewCellLoader::loader(),
                           "CCTableViewMenu", CCTableViewMenuLoader::loader()));
    if (!row || !row->allBound(rowFile())) return nullptr;
    ListPageSupport::bindRowMenu(m_pRowMenu);
    m_cellSize = row->getContentSize();
    row->setAnchorPoint(CCPoint(0, 0));
    row->setPosition(CCPoint(0, 0));
    row->setImageLoader(&m_imageLoader);
    return row;
}

CCTableViewCell* PackagePage::tableCellAtIndex(CCTableView* table, unsigned int index) {
    auto* row = dynamic_cast<BagListTableViewCell*>(table->dequeueCell());
    if (!row) row = loadRow();
    if (!row) return nullptr;
    if (m_pCardList && index < m_pCardList->count())
        if (const CardInfo* card = dynamic_cast<CardInfo*>(m_pCardList->objectAtIndex(index)))
            row->setCard(*card, isInLineup(*card));
    return row;
}

const CardInfo* PackagePage::cardOfSender(CCObject* sender) const {
    CCNode* node = dynamic_cast<CCNode*>(sender);
    CCInteger* id = node ? dynamic_cast<CCInteger*>(node->getUserObject()) : nullptr;
    if (!id || id->getValue() < 0) return nullptr;
    const uint32_t cardId = static_cast<uint32_t>(id->getValue());
    DataManager* cards = DataManager::getInstance();
    return m_nCurrentTab == kTabMenuIndexKnight ? static_cast<const CardInfo*>(cards->findKnightById(cardId))
                                                : static_cast<const CardInfo*>(cards->findEquipmentById(cardId));
}

void PackagePage::onTabItemClick(CCObject* sender) {
    CCNode* tab = dynamic_cast<CCNode*>(sender);
    if (!tab || tab->getTag() < 1 || tab->getTag() > kTabCount) return;
    m_nCurrentTab = tab->getTag() - 1;
    loadCardList(m_nCurrentTab);
    const bool empty = m_pCardList->count() == 0;
    if (m_pLabelDesc) {
        m_pLabelDesc->setVisible(empty);
        m_pLabelDesc->setString(emptyTabText(m_nCurrentTab).c_str());
    }
    if (m_pArrowForwardBtn) m_pArrowForwardBtn->setVisible(empty);
    m_pTableView->reloadData();
    runEntryAction();
}

void PackagePage::onCellAvatarClick(CCObject* sender) {
    if (const CardInfo* card = cardOfSender(sender)) GameServices::ui().showCardInfo(card);
}

void PackagePage::onStrengthenButtonClick(CCObject* sender) {
    if (const CardInfo* card = cardOfSender(sender))
        Notification::post<kOpenStrengthenPage>(this, CCInteger::create(m_nCurrentTab),
                                                CCInteger::create(static_cast<int>(card->id)));
}

void PackagePage::onCellExchangeClick(CCObject* sender) {
    const CardInfo* card = cardOfSender(sender);
    if (card && m_nCurrentTab != kTabMenuIndexKnight &&
        !DataManager::getInstance()->findUnequippedEquipmentById(card->id))
        card = nullptr;
    if (!card) return;
    m_nPendingExchangeCard = static_cast<int>(card->id);
    ConfirmDialog::showOkCancel(CardListRows::exchangeMessage(*card).c_str(), this,
                                menu_selector(PackagePage::onExchangeConfirmed), nullptr);
}

void PackagePage::onExchangeConfirmed(CCObject*) {
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->show(kRequestTimeout);
    CardSenders::sendExchangeFragment(static_cast<uint32_t>(m_nCurrentTab),
                                      static_cast<uint32_t>(m_nPendingExchangeCard));
}

void PackagePage::onClickArrowForwardBtn(CCObject*) {
    if (m_nCurrentTab != kTabMenuIndexBook) {
        Notification::post<kOpenSalesPage>(nullptr, CCInteger::create(kShopCategory));
        return;
    }
    if (roleLevel() < kLootLevel)
        showMessageTips((std::to_string(kLootLevel) + text(99902)).c_str());
    else
        Notification::post<kOpenLootPage>();
}

void PackagePage::onClickReincarnateBtn(CCObject* sender) { reincarnate(sender, false); }

void PackagePage::onCellReincarnateGodClick(CCObject* sender) { reincarnate(sender, true); }

void PackagePage::reincarnate(CCObject* sender, bool god) {
    const CardInfo* card = cardOfSender(sender);
    if (!card || !card->cfg) return;
    if (card->cfg->card_type != kCardTypeKnight && roleLevel() < kEquipmentReincarnateLevel) {
        showMessageTips((std::to_string(kEquipmentReincarnateLevel) + text(99929)).c_str());
        return;
    }
    Notification::post<kOpenReincarnatePage>(
        this, CCString::createWithFormat("%d:%d", card->cfg->card_type, static_cast<int>(card->id)),
        god ? CCString::create("god") : nullptr);
}

NotificationHandlers<PackagePage> PackagePage::notifications() {
    return {on<kOpenStrengthenAnimation>(&PackagePage::onOpenStrengthenAnimation),
            on<kRefreshShown>(&PackagePage::onOpenStrengthenAnimation),
            on<kFragmentsExchanged>(&PackagePage::onFragmentsExchanged)};
}

void PackagePage::onOpenStrengthenAnimation() {
    loadCardList(m_nCurrentTab);
    m_pTableView->reloadData();
}

void PackagePage::onFragmentsExchanged(engine::CCInteger* ret) {
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->hide();
    if (!ret || ret->getValue() != 0) return;
    loadCardList(m_nCurrentTab);
    CCTableViewExt::reloadDataKeepingOffset(m_pTableView, false);
}
