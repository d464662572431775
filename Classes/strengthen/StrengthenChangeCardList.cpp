#include "StrengthenChangeCardList.h"

#include "CallbackTable.h"
#include <string>

#include "CardInfo.h"
#include "CoreTableRecords.h"
#include "DataManager.h"
#include "EquipmentInfo.h"
#include "KnightInfo.h"
#include "ListPageSupport.h"
#include "Notification.h"
#include "NotificationIds.h"
#include "NotificationManager.h"
#include "SceneManager.h"
#include "StrengthenRules.h"
#include "cocoa/CCArray.h"
#include "cocoa/CCInteger.h"
#include "cocoa/CCString.h"

using namespace engine;

namespace {}  // namespace

// The bag's row layout carries the choose action on its strengthen button.
StrengthenChangeCardList::StrengthenChangeCardList()
    : PackagePage("StrengthenChangeCardList", changeLayoutFile(),
                  CallbackTable<StrengthenChangeCardList>(
                      {{"onBackClicked", &StrengthenChangeCardList::onBackClicked},
                       {"onCellButtonClick", &StrengthenChangeCardList::onCellButtonClick},
                       {"onStrengthenButtonClick", &StrengthenChangeCardList::onCellButtonClick}})) {}

StrengthenChangeCardList* StrengthenChangeCardList::create() {
    return ListPageSupport::create<StrengthenChangeCardList>();
}

CCScene* StrengthenChangeCardList::scene() {
    return ListPageSupport::scene<StrengthenChangeCardList>("StrengthenChangeCardList");
}

bool StrengthenChangeCardList::init() {
    if (!PackagePage::init()) return false;
    SceneManager* scenes = SceneManager::getInstance();
    if (CCInteger* type = dynamic_cast<CCInteger*>(scenes->getSceneParam1())) m_nCallerType = type->getValue();
    if (CCInteger* id = dynamic_cast<CCInteger*>(scenes->getSceneParam2())) m_nCallerCardId = id->getValue();
    return true;
}

void StrengthenChangeCardList::loadCardList(int tab) {
    CC_SAFE_RELEASE_NULL(m_pCardList);
    m_pCardList = StrengthenRules::chooserCards(tab);
    m_pCardList->retain();
}

void StrengthenChangeCardList::onBackClicked(CCObject*) {
    if (m_nCallerType >= 0 && m_nCallerCardId > 0)
        Notification::post<kOpenStrengthenPage>(nullptr, CCInteger::create(m_nCallerType),
                                                CCInteger::create(m_nCallerCardId));
    else
        Notification::post<kOpenStrengthenPage>();
}

void StrengthenChangeCardList::onCellButtonClick(CCObject* sender) {
    CCNode* node = dynamic_cast<CCNode*>(sender);
    CCInteger* id = node ? dynamic_cast<CCInteger*>(node->getUserObject()) : nullptr;
    if (!id || id->getValue() < 0) return;
    DataManager* cards = DataManager::getInstance();
    const uint32_t cardId = uint32_t(id->getValue());
    const CardInfo* card = m_nCurrentTab != kTabMenuIndexKnight
                               ? static_cast<const CardInfo*>(cards->findEquipmentById(cardId))
                               : static_cast<const CardInfo*>(cards->findKnightById(cardId));
    if (!card || !card->cfg) return;
    if (card->level < card->cfg->max_level)
        Notification::post<kOpenStrengthenPage>(nullptr, CCInteger::create(card->cfg->card_type),
                                                CCInteger::create(int(card->id)));
    else
        Notification::post<kOpenReincarnatePage>(
            nullptr, CCString::createWithFormat("%d:%d", card->cfg->card_type, int(card->id)));
}
