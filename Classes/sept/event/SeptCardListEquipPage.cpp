#include "SeptCardListEquipPage.h"

#include "CallbackTable.h"
#include "NotificationHandlers.h"
#include "DataManager.h"
#include "KnightInfo.h"
#include "LoadingPage.h"
#include "Notification.h"
#include "NotificationIds.h"
#include "SceneManager.h"
#include "SeptWarSenders.h"
#include "SeptCardListEquipCell.h"
#include "SlotInfo.h"
#include "SlotInfoList.h"
#include "cocoa/CCInteger.h"
#include "tools/CCBLoading.h"
#include "tools/CCTabMenuItem.h"
#include "tools/CCTableViewExt.h"

#include <string>

using namespace engine;

namespace {

const char* kSceneName = "SeptCardListEquipPage";
const int kRequestTimeout = 15;
const CCSize kCellSize(621, 150);

int intOf(CCObject* object, int otherwise) {
    const CCInteger* value = dynamic_cast<CCInteger*>(object);
    return value ? value->getValue() : otherwise;
}

}  // namespace

CCScene* SeptCardListEquipPage::scene() { return BasePage::scene<SeptCardListEquipPage>(kSceneName); }

SeptCardListEquipPage::SeptCardListEquipPage()
    : BasePage("SeptCardListEquipPage", layoutFile(),
               {{"m_pTableViewExt", &m_pTableViewExt}, {"m_pTabBtn", &m_pTabBtn}},
               CallbackTable<SeptCardListEquipPage>({{"onClickBackBtn", &SeptCardListEquipPage::onClickBackBtn}})) {}

SeptCardListEquipPage::~SeptCardListEquipPage() {}

bool SeptCardListEquipPage::onLoaded() {
    m_pTableViewExt->m_pExtDelegate = this;
    m_pTableViewExt->m_tCellSize = kCellSize;
    m_pTabBtn->selected();
    m_pTableViewExt->m_uRowCount = unsigned(DataManager::getInstance()->getEquippedKnightCount());
    m_pTableViewExt->reloadData();
    SceneManager* scenes = SceneManager::getInstance();
    m_nSlotNumber = intOf(scenes->getSceneParam1(), m_nSlotNumber);
    m_nLineupType = intOf(scenes->getSceneParam2(), m_nLineupType);
    return true;
}

CCTableViewItem* SeptCardListEquipPage::createTableViewItem(CCTableViewExt*, unsigned int) {
    SeptCardListEquipCell* cell = SeptCardListEquipCell::createWithCCBI(SeptCardListEquipCell::layoutFile());
    if (!cell) return nullptr;
    cell->setImageLoader(&m_imageLoader);
    cell->setLineupType(m_nLineupType);
    return cell;
}

NotificationHandlers<SeptCardListEquipPage> SeptCardListEquipPage::notifications() {
    return {on<kSeptSlotEquipped>(&SeptCardListEquipPage::onSeptSlotEquipped),
            on<kSeptSlotUnequipped>(&SeptCardListEquipPage::onSeptSlotEquipped),
            on<kSeptCardChosen>(&SeptCardListEquipPage::onSeptCardChosen)};
}

void SeptCardListEquipPage::onSeptSlotEquipped() { Notification::post<kCloseSeptCardChooser>(); }

void SeptCardListEquipPage::onSeptCardChosen(engine::CCInteger* first) { equipCard(first); }

void SeptCardListEquipPage::equipCard(CCObject* cardId) {
    const CCInteger* id = dynamic_cast<CCInteger*>(cardId);
    if (!id) return;
    const KnightInfo* knight = DataManager::getInstance()->findEquippedKnightById(id->getValue());
    if (!knight) return;
    const SlotInfo* own = SlotInfoList::findSlotByCard(knight);
    if (!own) return;
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->show(kRequestTimeout);
    SeptWarSenders::sendEquipSeptSlot(uint32_t(m_nSlotNumber), uint32_t(own->slot), uint32_t(m_nLineupType));
}

void SeptCardListEquipPage::onClickBackBtn(CCObject*) { Notification::post<kCloseSeptCardChooser>(); }
