#include "LineUpPage.h"

#include "AudioManager.h"
#include "NotificationHandlers.h"
#include "CallbackTable.h"
#include "CardInfoDialog.h"
#include "CardInfoOpeners.h"
#include "CheckComboTips.h"
#include "CoreTableRecords.h"
#include "DataManager.h"
#include "EquipmentInfo.h"
#include "GuideManager.h"
#include "KnightInfo.h"
#include "LineUpListTableViewCell.h"
#include "ListPageSupport.h"
#include "LoadingPage.h"
#include "Notification.h"
#include "NotificationIds.h"
#include "SceneManager.h"
#include "ScrollCardInfoDialog.h"
#include "CardSenders.h"
#include "RoleSenders.h"
#include "SlotInfo.h"
#include "SlotInfoList.h"
#include "cocoa/CCDictionary.h"
#include "cocoa/CCInteger.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "tools/CCAsynImageLoader.h"
#include "tools/CCBLoading.h"
#include "tools/CCCustomUtils.h"
#include "tools/CCTableViewActionShake.h"
#include "tools/CCTableViewExt.h"
#include "tools/CCTableViewMenu.h"

using namespace engine;
using namespace engine::extension;

namespace {

const char* kSheet = "ui_lineup.plist";
const int kEquipGuideId = 22;
const int kBookPlace = 4;
const int kRequestTimeout = 15;
// The equip sounds of weapon, armour, horse and book.
const int kPlaceSounds[] = {15, 16, 17, 18};

int intOf(CCObject* object, int fallback = -1) {
    CCInteger* value = dynamic_cast<CCInteger*>(object);
    return value ? value->getValue() : fallback;
}

int entry(CCDictionary* dictionary, const char* key) { return intOf(dictionary->objectForKey(key), -1); }

}  // namespace

LineUpPage::LineUpPage()
    : BasePage("LineUpPage", layoutFile(),
               {{"m_pSlotListNode", &m_pSlotListNode}, PageMember::optional("pTmpMenu", &m_pRowMenu)},
               CallbackTable<LineUpPage>({{"onSlotKnightClicked", &LineUpPage::onSlotKnightClicked},
                                          {"onSlotWeaponClicked", &LineUpPage::onSlotWeaponClicked},
                                          {"onSlotArmorClicked", &LineUpPage::onSlotArmorClicked},
                                          {"onSlotHorseClicked", &LineUpPage::onSlotHorseClicked},
                                          {"onSlotBookClicked", &LineUpPage::onSlotBookClicked}})),
      m_pImageLoader(new CCAsynImageLoader()) {}

LineUpPage::~LineUpPage() {
    CCCustomUtils::sharedCustomUtils()->removeSpriteFramesFromFileLater(kSheet);
    m_pImageLoader->release();
}

CCScene* LineUpPage::scene() { return ListPageSupport::scene<LineUpPage>("LineUpPage"); }

CCNode* LineUpPage::readLayout(const char* layout) {
    CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(kSheet);
    return BasePage::readLayout(layout);
}

bool LineUpPage::onLoaded() {
    m_rowOfSlot.clear();
    m_pTableView = ListPageSupport::createTable(this, m_pSlotListNode, false);
    m_pSlotListNode->addChild(m_pTableView);
    m_pTableView->reloadData();
    const int row = intOf(SceneManager::getInstance()->getSceneParam1(), 0);
    if (row >= 2) CCTableViewExt::scrollToCell(m_pTableView, static_cast<unsigned>(row));
    return true;
}

void LineUpPage::onEnter() {
    BasePage::onEnter();
    if (m_pTableView) m_pTableView->runAction(CCTableViewActionShake::create(1));
}

CCSize LineUpPage::cellSizeForTable(CCTableView*) { return m_cellSize; }

unsigned int LineUpPage::numberOfCellsInTableView(CCTableView*) {
    const size_t rows = SlotInfoList::getInstance().size() + 1;
    return static_cast<unsigned>(std::min<size_t>(rows, kMaxRows));
}

CCTableViewCell* LineUpPage::tableCellAtIndex(CCTableView* table, unsigned int index) {
    auto* row = dynamic_cast<LineUpListTableViewCell*>(table->dequeueCell());
    if (!row) {
        row = dynamic_cast<LineUpListTableViewCell*>(createNodeFromCCBI(
            rowFile(), this, nullptr, "LineUpListTableViewCell", LineUpListTableViewCellLoader::loader()));
        if (!row) return nullptr;
        ListPageSupport::bindRowMenu(m_pRowMenu);
        m_cellSize = row->getContentSize();
        row->setAnchorPoint(CCPoint(0, 0));
        row->setPosition(CCPoint(0, 0));
        row->setImageLoader(m_pImageLoader);
    }
    SlotInfo* slot = SlotInfoList::getSlotAt(index);
    if (slot) m_rowOfSlot[slot->slot] = index;
    row->setSlotInfo(slot);
    return row;
}

void LineUpPage::onSlotKnightClicked(CCObject* sender) { onPlaceClicked(sender, 0); }
void LineUpPage::onSlotWeaponClicked(CCObject* sender) { onPlaceClicked(sender, 1); }
void LineUpPage::onSlotArmorClicked(CCObject* sender) { onPlaceClicked(sender, 2); }
void LineUpPage::onSlotHorseClicked(CCObject* sender) { onPlaceClicked(sender, 3); }
void LineUpPage::onSlotBookClicked(CCObject* sender) { onPlaceClicked(sender, 4); }

// A filled place opens its card's information with its actions, an empty place the chooser for its
// kind; equipment places wait for a knight in the slot.
void LineUpPage::onPlaceClicked(CCObject* sender, int slotType) {
    CCNode* button = dynamic_cast<CCNode*>(sender);
    const int number = button ? intOf(button->getUserObject()) : -1;
    SlotInfo* slot = number < 0 ? nullptr : SlotInfoList::getSlotByNumber(static_cast<unsigned>(number));
    if (!slot) return;
    if (slotType != 0 && slot->knight_id <= 0) return;
    m_oldSlotInfo.copyFrom(*slot);
    m_nCurrentSlot = slot->slot;
    const int places[] = {slot->knight_id, slot->weapon_id, slot->armor_id, slot->horse_id, slot->book_id};
    const bool filled = places[slotType] > 0;
    DataManager* cards = DataManager::getInstance();
    if (slotType == 0) {
        if (filled) {
            showCardOperateDialog(cards->findEquippedKnightById(static_cast<uint32_t>(places[0])), nullptr, nullptr,
                                  nullptr, nullptr, 0);
            Notification::post<kGuideProgress>();
            Notification::post<kKnightDialogOpened>();
        } else {
            Notification::post<kGuideProgress>();
            Notification::post<kOpenCardEquipPage>(this, CCInteger::create(0));
        }
        return;
    }
    if (!filled) {
        Notification::post<kOpenCardEquipPage>(this, CCInteger::create(slotType));
        return;
    }
    const SEL_MenuHandler takeOff = slotType == kBookPlace ? menu_selector(LineUpPage::onTakeOffBook)
                                                           : menu_selector(LineUpPage::onTakeOffEquipment);
    showCardOperateDialog(cards->findEquippedEquipmentById(static_cast<uint32_t>(places[slotType])), nullptr, nullptr,
                          this, takeOff, 0);
}

void LineUpPage::onTakeOffEquipment(CCObject* dialog) {
    if (ScrollCardInfoDialog* shown = dynamic_cast<ScrollCardInfoDialog*>(dialog)) takeOff(shown->getCardInfo());
}

void LineUpPage::onTakeOffBook(CCObject* dialog) {
    if (CardInfoDialog* shown = dynamic_cast<CardInfoDialog*>(dialog)) takeOff(shown->getCardInfo());
}

void LineUpPage::takeOff(const CardInfo* card) {
    if (!card || !card->cfg || card->cfg->card_type == kCardTypeKnight) return;
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->show(kRequestTimeout);
    CardSenders::sendUnequipCard(card->id, static_cast<uint32_t>(card->cfg->card_type),
                                 static_cast<uint32_t>(m_nCurrentSlot));
}

NotificationHandlers<LineUpPage> LineUpPage::notifications() {
    return {on<kCardEquipped>(&LineUpPage::onCardEquipped), on<kCardUnequipped>(&LineUpPage::onCardEquipped),
            on<kCardPicked>(&LineUpPage::hearCardPicked), on<kRefreshShown>(&LineUpPage::onRefreshShown)};
}

void LineUpPage::onCardEquipped(engine::CCInteger* first, engine::CCDictionary* second) {
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->hide();
    onPlaceChanged(first, second);
}

void LineUpPage::hearCardPicked(engine::CCInteger* first, engine::CCInteger* second) { onCardPicked(first, second); }

void LineUpPage::onRefreshShown() {
    m_rowOfSlot.clear();
    if (m_pTableView) m_pTableView->reloadData();
}

void LineUpPage::onCardPicked(CCObject* cardIdObject, CCObject* slotTypeObject) {
    if (!dynamic_cast<CCInteger*>(cardIdObject) || !dynamic_cast<CCInteger*>(slotTypeObject)) return;
    const uint32_t cardId = static_cast<uint32_t>(intOf(cardIdObject));
    const int slotType = intOf(slotTypeObject);
    DataManager* cards = DataManager::getInstance();
    const CardInfo* card = slotType == 0 ? static_cast<CardInfo*>(cards->findUnequippedKnightById(cardId))
                                         : static_cast<CardInfo*>(cards->findUnequippedEquipmentById(cardId));
    if (!card || !card->cfg) return;
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->show(kRequestTimeout);
    if (GuideManager::getInstance()->getCurrentGuideId() == kEquipGuideId) RoleSenders::sendGuide(kEquipGuideId, 0);
    CardSenders::sendEquipCard(card->id, static_cast<uint32_t>(card->cfg->card_type),
                               static_cast<uint32_t>(m_nCurrentSlot));
}

void LineUpPage::onPlaceChanged(CCObject* ret, CCObject* change) {
    CCDictionary* values = dynamic_cast<CCDictionary*>(change);
    if (intOf(ret) != 0 || !dynamic_cast<CCInteger*>(ret) || !values) return;
    const int number = entry(values, "slot_id");
    const int type = entry(values, "type");
    const int pastId = entry(values, "past_id");
    SlotInfo* slot = number < 0 ? nullptr : SlotInfoList::getSlotByNumber(static_cast<unsigned>(number));
    if (!slot || type < 0 || !values->objectForKey("past_id")) return;
    refreshSlotRow(slot);
    if (CheckComboTips* tip = CheckComboTips::create(slot, type, pastId, m_oldSlotInfo)) {
        getRootNode()->addChild(tip, kTipZOrder);
        for (int triggered : tip->getTriggeredSlots())
            refreshSlotRow(SlotInfoList::getSlotByNumber(static_cast<unsigned>(triggered)));
    }
    if (type >= 1 && type <= 4) AudioManager::getInstance()->playMusic(kPlaceSounds[type - 1]);
}

void LineUpPage::refreshSlotRow(SlotInfo* slot) {
    if (!slot || !m_pTableView) return;
    const auto found = m_rowOfSlot.find(slot->slot);
    if (found == m_rowOfSlot.end()) return;
    if (auto* row = dynamic_cast<LineUpListTableViewCell*>(m_pTableView->cellAtIndex(found->second)))
        row->setSlotInfo(slot);
}
