#include "LootbookTableViewCell.h"

#include "CallbackTable.h"
#include "NotificationHandlers.h"
#include "CardAttributeUnit.h"
#include "ConfigDataManager.h"
#include "ConfirmDialog.h"
#include "CoreTableRecords.h"
#include "DataManager.h"
#include "GameServices.h"
#include "IGuideSteps.h"
#include "LoadingPage.h"
#include "LootDataManager.h"
#include "MessageTips.h"
#include "NotificationIds.h"
#include "QorvLanguage.h"
#include "RoleInfo.h"
#include "ItemSenders.h"
#include "RoleSenders.h"
#include "cocoa/CCDictionary.h"
#include "cocoa/CCInteger.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItem.h"
#include "sprite_nodes/CCSprite.h"
#include "tools/CCAsynImageLoader.h"
#include "tools/CCTimerLabelTTF.h"

#include <cstring>
#include <string>

using namespace engine;

namespace {

const int kLoadingSeconds = 15;
const int kCompoundGuideStep = 59;
const unsigned kAttributeTextBase = 200003;
const unsigned kCompoundingText = 24006;
const unsigned kMissingPiecesText = 24014;
const unsigned kNoGoldText = 14003;
const unsigned kQuickReceiveText = 43150;

void tip(unsigned id) { showMessageTips(QorvLanguage::getInstance()->getText(id).c_str()); }

void showLoading() { LoadingPage::getInstance()->show(kLoadingSeconds); }

}  // namespace

LootbookTableViewCell* LootbookTableViewCell::create() {
    LootbookTableViewCell* cell = new LootbookTableViewCell();
    if (!cell->init()) {
        cell->release();
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

static_assert(LootbookTableViewCell::kSlotCount == 6, "the table binds six piece slots");

LootbookTableViewCell::LootbookTableViewCell()
    : LayoutOwner("LootbookTableViewCell",
                  {{"m_pLabelTitle", &m_pLabelTitle},
                   {"m_pSpriteBook", &m_pSpriteBook},
                   {"m_pLabelBookName", &m_pLabelBookName},
                   {"m_pLabelBookAmount", &m_pLabelBookAmount},
                   {"m_pBookBtn0", &m_pBookBtnArr[0]},
                   {"m_pBookBtn1", &m_pBookBtnArr[1]},
                   {"m_pBookBtn2", &m_pBookBtnArr[2]},
                   {"m_pBookBtn3", &m_pBookBtnArr[3]},
                   {"m_pBookBtn4", &m_pBookBtnArr[4]},
                   {"m_pBookBtn5", &m_pBookBtnArr[5]},
                   {"m_pLabelBook0Amount", &m_pLabelBookAmountArr[0]},
                   {"m_pLabelBook1Amount", &m_pLabelBookAmountArr[1]},
                   {"m_pLabelBook2Amount", &m_pLabelBookAmountArr[2]},
                   {"m_pLabelBook3Amount", &m_pLabelBookAmountArr[3]},
                   {"m_pLabelBook4Amount", &m_pLabelBookAmountArr[4]},
                   {"m_pLabelBook5Amount", &m_pLabelBookAmountArr[5]},
                   {"m_pCompositeBtn", &m_pCompositeBtn},
                   {"m_pGetBookBtn", &m_pGetBookBtn},
                   {"m_pQuickReceiveBtn", &m_pQuickReceiveBtn},
                   {"m_pTimerLabelTTF", &m_pTimerLabelTTF},
                   {"m_pLabelCompositing", &m_pLabelCompositing},
                   {"m_pLabelCompositeFinish", &m_pLabelCompositeFinish}},
                  {{"onClickCompositeBtn", &LootbookTableViewCell::onClickCompositeBtn},
                   {"onClickGetBookBtn", &LootbookTableViewCell::onClickGetBookBtn},
                   {"onClickQuickReceiveBtn", &LootbookTableViewCell::onClickQuickReceiveBtn}}) {}

LootbookTableViewCell::~LootbookTableViewCell() { CC_SAFE_RELEASE(m_pQuickReceiveDialog); }

std::vector<const GameItemCfg*> LootbookTableViewCell::piecesOf(int bookId) {
    std::vector<const GameItemCfg*> pieces;
    CCDictElement* element = nullptr;
    CCDictionary* items = ConfigDataManager::getInstance()->getGameItemCfgs();
    if (!items) return pieces;
    CCDICT_FOREACH(items, element) {
        const GameItemCfg* item = dynamic_cast<GameItemCfg*>(element->getObject());
        if (item && item->value == bookId) pieces.push_back(item);
    }
    return pieces;
}

bool LootbookTableViewCell::holdsAllPieces(int bookId) {
    for (const GameItemCfg* piece : piecesOf(bookId))
        if (DataManager::getInstance()->getItemCountByInfoId(piece->id) < 1) return false;
    return true;
}

bool LootbookTableViewCell::hasAllPieces() const { return m_pBook && holdsAllPieces(m_pBook->id); }

void LootbookTableViewCell::onEnter() { CCTableViewCell::onEnter(); }

void LootbookTableViewCell::onEnterTransitionDidFinish() {
    CCTableViewCell::onEnterTransitionDidFinish();
    // Counts and state are fresh whenever the row comes on stage again.
    if (m_pBook) setBook(m_pBook);
}

void LootbookTableViewCell::onExit() { CCTableViewCell::onExit(); }

void LootbookTableViewCell::setBook(const EquipmentCfg* book) {
    m_pBook = book;
    if (!book || !m_pLabelTitle) return;
    const std::string attribute =
        QorvLanguage::getInstance()->getText(kAttributeTextBase + unsigned(book->value_type)) +
        CardAttributeUnit::getEquipmentValueString(book->value_type, book->value);
    m_pLabelTitle->setString((book->name + " (" + attribute + ")").c_str());
    m_pLabelBookName->setString(book->name.c_str());
    if (m_pImageLoader) m_pImageLoader->loadImage(book->other1_path, m_pSpriteBook, nullptr, nullptr);
    m_pLabelBookAmount->setString(
        std::to_string(DataManager::getInstance()->countUnequippedEquipmentByInfoId(book->id, uint32_t(-1), -1))
            .c_str());
    int slot = 0;
    for (const GameItemCfg* piece : piecesOf(book->id)) {
        if (slot >= kSlotCount) break;
        m_pBookBtnArr[slot]->setEnabled(true);
        m_pBookBtnArr[slot]->setUserObject(CCInteger::create(piece->id));
        m_pLabelBookAmountArr[slot]->getParent()->setVisible(true);
        setPiece(slot, piece->id);
        ++slot;
    }
    for (; slot < kSlotCount; ++slot) {
        if (CCNode* icon = m_pBookBtnArr[slot]->getChildByTag(kPieceIconTag)) icon->setVisible(false);
        m_pLabelBookAmountArr[slot]->setString("0");
        m_pLabelBookAmountArr[slot]->getParent()->setVisible(false);
        m_pBookBtnArr[slot]->setEnabled(false);
    }
    refreshCompoundState();
}

void LootbookTableViewCell::setPiece(int index, int itemId) {
    CCMenuItem* button = m_pBookBtnArr[index];
    CCLabelTTF* count = m_pLabelBookAmountArr[index];
    DataManager* data = DataManager::getInstance();
    const GameItemCfg* piece = ConfigDataManager::getInstance()->getGameItemCfg(itemId);
    if (data->findItemByInfoId(itemId) && piece) {
        CCSprite* icon = dynamic_cast<CCSprite*>(button->getChildByTag(kPieceIconTag));
        if (!icon) {
            icon = CCSprite::create();
            const CCSize size = button->getContentSize();
            icon->setPosition(CCPoint(size.width * 0.5f, size.height * 0.5f));
            button->addChild(icon, 0, kPieceIconTag);
        }
        if (m_pImageLoader) m_pImageLoader->loadImage(piece->icon_path, icon, nullptr, nullptr);
        icon->setVisible(true);
        count->setString(std::to_string(unsigned(data->getItemCountByInfoId(itemId))).c_str());
    } else {
        if (CCNode* icon = button->getChildByTag(kPieceIconTag)) icon->setVisible(false);
        count->setString("0");
    }
    count->getParent()->setVisible(true);
}

void LootbookTableViewCell::refreshCompoundState() { showCompoundState(*LootDataManager::getInstance()); }

void LootbookTableViewCell::showCompoundState(const LootDataManager& syntheses) {
    if (!m_pBook || !m_pTimerLabelTTF) return;
    const SynthesisRecord record = syntheses.getSynthesisRecord(uint32_t(m_pBook->id));
    m_compoundId = record.id;
    if (record.id == 0 && record.equipment_info_id == 0) {
        m_pTimerLabelTTF->setVisible(false);
        m_pLabelCompositing->setVisible(false);
        m_pLabelCompositeFinish->setVisible(false);
        m_pCompositeBtn->setVisible(true);
        m_pGetBookBtn->setVisible(false);
        m_pQuickReceiveBtn->setVisible(false);
    } else if (record.remaining_duration > 0) {
        m_pTimerLabelTTF->setVisible(true);
        m_pTimerLabelTTF->setFinishCallback(this, callfuncN_selector(LootbookTableViewCell::onCompoundTimerEnd));
        m_pTimerLabelTTF->setCountdown(record.remaining_duration);
        m_pLabelCompositing->setVisible(true);
        m_pLabelCompositeFinish->setVisible(false);
        m_pCompositeBtn->setVisible(false);
        m_pGetBookBtn->setVisible(false);
        m_pQuickReceiveBtn->setVisible(true);
    } else {
        showFinished();
    }
}

void LootbookTableViewCell::showFinished() {
    m_pTimerLabelTTF->setVisible(false);
    m_pLabelCompositing->setVisible(false);
    m_pLabelCompositeFinish->setVisible(true);
    m_pCompositeBtn->setVisible(false);
    m_pGetBookBtn->setVisible(true);
    m_pQuickReceiveBtn->setVisible(false);
}

void LootbookTableViewCell::onCompoundTimerEnd(CCNode*) { showFinished(); }

void LootbookTableViewCell::sendEndSynthesis(bool rapid) {
    const SynthesisRecord record =
        LootDataManager::getInstance()->getSynthesisRecord(uint32_t(m_pBook ? m_pBook->id : 0));
    if (record.id == 0 || record.equipment_info_id == 0) return;
    showLoading();
    ItemSenders::sendEndSynthesis(record.id, rapid);
}

void LootbookTableViewCell::onClickCompositeBtn(CCObject*) {
    if (!m_pBook) return;
    if (m_pLabelCompositing->isVisible()) return tip(kCompoundingText);
    if (m_pLabelCompositeFinish->isVisible()) return sendEndSynthesis(false);
    // The server decides whether the pieces are there.
    IGuideSteps* guide = GameServices::guide();
    if (guide && guide->getCurrentGuideId() == kCompoundGuideStep) RoleSenders::sendGuide(kCompoundGuideStep, 0);
    showLoading();
    ItemSenders::sendStartSynthesis(uint32_t(m_pBook->id));
    ItemSenders::sendGetSynthesis();
}

void LootbookTableViewCell::onClickGetBookBtn(CCObject*) {
    if (!hasAllPieces()) return tip(kMissingPiecesText);
    sendEndSynthesis(false);
}

void LootbookTableViewCell::onClickQuickReceiveBtn(CCObject*) {
    if (!hasAllPieces()) return tip(kMissingPiecesText);
    CC_SAFE_RELEASE_NULL(m_pQuickReceiveDialog);
    m_pQuickReceiveDialog = ConfirmDialog::show(ConfirmDialog::kModeOkCancel,
                                                QorvLanguage::getInstance()->getText(kQuickReceiveText).c_str(), this,
                                                menu_selector(LootbookTableViewCell::onQuickReceiveConfirmed), nullptr);
    CC_SAFE_RETAIN(m_pQuickReceiveDialog);
}

void LootbookTableViewCell::onQuickReceiveConfirmed(CCObject*) {
    const RoleInfo& role = DataManager::getInstance()->getRoleInfo();
    if (role.purchased_gold + role.presented_gold < kQuickFinishGold) return tip(kNoGoldText);
    if (!m_pQuickReceiveDialog || !m_pQuickReceiveDialog->getParent()) return;
    sendEndSynthesis(true);
    m_pQuickReceiveDialog->close();
    CC_SAFE_RELEASE_NULL(m_pQuickReceiveDialog);
}

NotificationHandlers<LootbookTableViewCell> LootbookTableViewCell::notifications() {
    return {on<kSynthesesChanged>(&LootbookTableViewCell::onSynthesesChanged),
            on<kSynthesisStarted>(&LootbookTableViewCell::onSynthesisStarted)};
}

void LootbookTableViewCell::onSynthesesChanged(LootDataManager* syntheses) {
    if (syntheses) showCompoundState(*syntheses);
}

void LootbookTableViewCell::onSynthesisStarted(engine::CCInteger* book) {
    if (!m_pBook || !m_pCompositeBtn) return;
    if (!book || book->getValue() != m_pBook->id) return;
    m_pCompositeBtn->setVisible(false);
    m_pQuickReceiveBtn->setVisible(true);
}
