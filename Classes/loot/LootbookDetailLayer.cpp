#include "LootbookDetailLayer.h"

#include "BattleDataModel.h"
#include "NotificationHandlers.h"
#include "CallbackTable.h"
#include "CompoundStartBookDialog.h"
#include "ConfigDataManager.h"
#include "CardInfoOpeners.h"
#include "CoreTableRecords.h"
#include "GameServices.h"
#include "IGuideSteps.h"
#include "LootDataManager.h"
#include "LootbookTableViewCell.h"
#include "Notification.h"
#include "NotificationIds.h"
#include "PreviewResult.h"
#include "ItemSenders.h"
#include "RoleSenders.h"
#include "cocoa/CCInteger.h"
#include "menu_nodes/CCMenuItem.h"
#include "platform/CCLog.h"
#include "tools/CCBLoading.h"
#include "tools/CCTableViewActionShake.h"
#include "tools/CCTableViewExt.h"
#include "tools/CCTableViewMenu.h"
#include "tools/CCTimerLabelTTF.h"

#include <string>

using namespace engine;
using namespace engine::extension;

namespace {

const char* const kLayout = "ui_ccb/lootbookdetaillayer.ccbi";
const char* const kRowLayout = "ui_ccb/lootbookitem.ccbi";
const char* const kOwner = "LootbookDetailLayer";
const int kBookType = 4;
const float kRowGap = 10.0f;
const int kNoCompoundDialogGuideStep = 60;
const char* const kCompoundDialogLayout = "ui_ccb/compound_book_dialog.ccbi";

}  // namespace

LootbookDetailLayer::LootbookDetailLayer()
    : BasePage(
          kOwner, kLayout,
          {{"m_pTableViewFrame", &m_pTableViewFrame},
           PageMember::optional("pTmpMenu", &m_pRowMenu),
           {"m_pLabelTimer", &m_pLabelTimer},
           {"m_pFreeWarBtn", &m_pFreeWarBtn},
           {"m_pFreeWarStateBtn", &m_pFreeWarStateBtn}},
          CallbackTable<LootbookDetailLayer>({{"onBookClick", &LootbookDetailLayer::onBookClick},
                                              {"onFreeWarClick", &LootbookDetailLayer::onFreeWarClick},
                                              {"onClickFreewarStateBtn", &LootbookDetailLayer::onClickFreewarStateBtn},
                                              {"onBackHomeClick", &LootbookDetailLayer::onBackHomeClick}})) {}

LootbookDetailLayer::~LootbookDetailLayer() { CC_SAFE_RELEASE(m_pTemplateRow); }

std::vector<unsigned> LootbookDetailLayer::collectBooks() {
    std::vector<unsigned> books;
    for (const auto& entry : ConfigDataManager::getInstance()->getEquipmentCfgs()) {
        const EquipmentCfg* row = entry.second;
        if (row->card_type == kBookType && row->id == row->advance_code) books.push_back(unsigned(row->id));
    }
    return books;
}

bool LootbookDetailLayer::onLoaded() {
    m_shield.bind(m_pFreeWarBtn, m_pFreeWarStateBtn, m_pLabelTimer, this,
                  callfuncN_selector(LootbookDetailLayer::onShieldTimerEnd));
    createTableView();
    m_books = collectBooks();
    m_pTableView->reloadData();
    m_pTableView->runAction(CCTableViewActionShake::create(1));
    return true;
}

void LootbookDetailLayer::createTableView() {
    m_pTableView = CCTableView::create(this, m_pTableViewFrame->getContentSize());
    m_pTableView->setDelegate(this);
    m_pTableView->setDirection(kCCScrollViewDirectionVertical);
    m_pTableView->setVerticalFillOrder(kCCTableViewFillTopDown);
    m_pTableViewFrame->addChild(m_pTableView, 1);
    m_pTemplateRow = loadBookCell();
    CC_SAFE_RETAIN(m_pTemplateRow);
    if (m_pTemplateRow) {
        m_cellSize = m_pTemplateRow->getContentSize();
        m_cellSize.height += kRowGap;
    }
}

LootbookTableViewCell* LootbookDetailLayer::loadBookCell() {
    CCNode* node =
        createNodeFromCCBI(kRowLayout, this, nullptr, "LootbookTableViewCell", LootbookTableViewCellLoader::loader());
    ListPageSupport::bindRowMenu(m_pRowMenu);
    LootbookTableViewCell* row = dynamic_cast<LootbookTableViewCell*>(node);
    if (row && row->allBound(kRowLayout)) return row;
    CCLogError("LootbookDetailLayer: %s cannot be read or lacks one of its members", kRowLayout);
    return nullptr;
}

void LootbookDetailLayer::onEnter() {
    BasePage::onEnter();
    ItemSenders::sendGetSynthesis();
    RoleSenders::sendGetRemainingDuration();
}

void LootbookDetailLayer::onExit() { BasePage::onExit(); }

CCSize LootbookDetailLayer::cellSizeForTable(CCTableView*) { return m_cellSize; }

unsigned int LootbookDetailLayer::numberOfCellsInTableView(CCTableView*) { return unsigned(m_books.size()); }

CCTableViewCell* LootbookDetailLayer::tableCellAtIndex(CCTableView* table, unsigned int index) {
    LootbookTableViewCell* row = dynamic_cast<LootbookTableViewCell*>(table->dequeueCell());
    if (!row) {
        if (m_pTemplateRow) {
            row = m_pTemplateRow;
            row->autorelease();
            m_pTemplateRow = nullptr;
        } else {
            row = loadBookCell();
        }
        if (!row) return nullptr;
        row->setImageLoader(&m_imageLoader);
        row->setAnchorPoint(CCPoint(0, 0));
        row->setPosition(CCPoint(0, 0));
    }
    const unsigned book = index < m_books.size() ? m_books[index] : 0;
    if (const EquipmentCfg* config = ConfigDataManager::getInstance()->getEquipmentCfg(book)) row->setBook(config);
    return row;
}

LootbookTableViewCell* LootbookDetailLayer::rowAt(unsigned index) const {
    return dynamic_cast<LootbookTableViewCell*>(m_pTableView->cellAtIndex(index));
}

void LootbookDetailLayer::onBookClick(CCObject* sender) {
    CCNode* slot = dynamic_cast<CCNode*>(sender);
    CCInteger* piece = slot ? dynamic_cast<CCInteger*>(slot->getUserObject()) : nullptr;
    if (!piece) return;
    m_pieceId = piece->getValue();
    if (const GameItemCfg* config = ConfigDataManager::getInstance()->getGameItemCfg(m_pieceId))
        showItemInfoDialog(config, this, menu_selector(LootbookDetailLayer::onPieceChosen), nullptr, nullptr);
    Notification::post<kGuideProgress>();
}

void LootbookDetailLayer::onPieceChosen(CCObject*) {
    Notification::post<kGuideProgress>();
    Notification::post<kPieceChosen>(nullptr, CCInteger::create(m_pieceId));
    if (const GameItemCfg* config = ConfigDataManager::getInstance()->getGameItemCfg(m_pieceId))
        BattleDataModel::getInstance()->setAwardName(config->name);
    LootDataManager::getInstance()->setLootItemId(uint32_t(m_pieceId));
}

void LootbookDetailLayer::onFreeWarClick(CCObject*) { FreewarControls::offerShield(); }

void LootbookDetailLayer::onClickFreewarStateBtn(CCObject*) { FreewarControls::showShieldRunningTip(); }

void LootbookDetailLayer::onBackHomeClick(CCObject*) { Notification::post<kOpenHomePage>(); }

void LootbookDetailLayer::onShieldTimerEnd(CCNode*) { m_shield.showEnded(); }

NotificationHandlers<LootbookDetailLayer> LootbookDetailLayer::notifications() {
    return {on<kSynthesisStarted>(&LootbookDetailLayer::onSynthesisStarted),
            on<kSynthesisEnded>(&LootbookDetailLayer::onSynthesisEnded),
            on<kFightAgain>(&LootbookDetailLayer::onFightAgain),
            on<kRemainingDurations>(&LootbookDetailLayer::onRemainingDurations),
            on<kItemUsed>(&LootbookDetailLayer::onItemUsed)};
}

void LootbookDetailLayer::onSynthesisStarted() {
    IGuideSteps* guide = GameServices::guide();
    if (guide && guide->getCurrentGuideId() == kNoCompoundDialogGuideStep) return;
    if (CompoundStartBookDialog* dialog = CompoundStartBookDialog::createWithCCBI(kCompoundDialogLayout))
        dialog->showWithItem(FreewarControls::findFreewarItem());
}

void LootbookDetailLayer::onSynthesisEnded() { CCTableViewExt::reloadDataKeepingOffset(m_pTableView, false); }

void LootbookDetailLayer::onFightAgain() {
    if (getParent()) PreviewResult::showForPreviewRole();
}

void LootbookDetailLayer::onRemainingDurations(engine::CCDictionary* first) {
    m_shield.showSeconds(FreewarControls::peaceSecondsOf(first), true);
}

void LootbookDetailLayer::onItemUsed(engine::CCInteger*, engine::CCInteger* second) { m_shield.showItemUsed(second); }
