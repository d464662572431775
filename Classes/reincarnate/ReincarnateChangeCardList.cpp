#include "ReincarnateChangeCardList.h"

#include "CallbackTable.h"
#include <cstdlib>
#include <string>

#include "CardInfo.h"
#include "CoreTableRecords.h"
#include "EquipCardListTableViewCell.h"
#include "ListPageSupport.h"
#include "Notification.h"
#include "NotificationIds.h"
#include "NotificationManager.h"
#include "QorvLanguage.h"
#include "ReincarnateRules.h"
#include "SceneManager.h"
#include "cocoa/CCArray.h"
#include "cocoa/CCString.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenu.h"
#include "menu_nodes/CCMenuItem.h"
#include "sprite_nodes/CCSpriteFrameCache.h"
#include "tools/CCBLoading.h"
#include "tools/CCTabMenuItem.h"
#include "tools/CCTableViewMenuLoader.h"

using namespace engine;
using namespace engine::extension;

namespace {

const unsigned kKnightsTitle = 10058;
const unsigned kEquipmentTitle = 10057;
const unsigned kEmptyGodText = 27035;
const unsigned kEmptyText = 27100;
const unsigned kEmptyEquipmentText = 27101;

std::string text(unsigned id) { return QorvLanguage::getInstance()->getText(id); }

}  // namespace

ReincarnateChangeCardList::ReincarnateChangeCardList()
    : CardListEquipPage("ReincarnateChangeCardList",
                        CallbackTable<ReincarnateChangeCardList>(
                            {{"onBackItemClick", &ReincarnateChangeCardList::onBackItemClick},
                             {"onCellButtonClick", &ReincarnateChangeCardList::onCellButtonClick}})) {}

ReincarnateChangeCardList* ReincarnateChangeCardList::create() {
    return ListPageSupport::create<ReincarnateChangeCardList>();
}

CCScene* ReincarnateChangeCardList::scene() {
    return ListPageSupport::scene<ReincarnateChangeCardList>("ReincarnateChangeCardList");
}

bool ReincarnateChangeCardList::init() {
    SceneManager* scenes = SceneManager::getInstance();
    if (CCString* caller = dynamic_cast<CCString*>(scenes->getSceneParam1())) {
        const std::string value = caller->getCString();
        const size_t colon = value.find(':');
        m_nCallerType = std::atoi(value.substr(0, colon).c_str());
        if (colon != std::string::npos) m_nCallerCardId = std::atoi(value.substr(colon + 1).c_str());
    }
    CCString* mode = dynamic_cast<CCString*>(scenes->getSceneParam2());
    m_bGodMode = mode && std::string(mode->getCString()) == "god" && m_nCallerType == kCardTypeKnight;
    if (!CardListEquipPage::init()) return false;
    if (CCTabMenuItem* tab = dynamic_cast<CCTabMenuItem*>(m_pTabBtn[0]))
        tab->setString(text(m_nSlotType == kCardTypeKnight ? kKnightsTitle : kEquipmentTitle).c_str());
    return true;
}

void ReincarnateChangeCardList::refreshCardList(int listType) {
    if (!m_pCardList) {
        m_pCardList = CCArray::create();
        m_pCardList->retain();
    }
    m_pCardList->removeAllObjects();
    m_pCardList->addObjectsFromArray(ReincarnateRules::listedCards(listType, m_bGodMode));
    const bool empty = m_pCardList->count() == 0;
    m_pArrowNode->setVisible(empty);
    if (!empty) return;
    m_pArrowMenu->setVisible(false);
    const unsigned words = m_bGodMode ? kEmptyGodText : listType == 0 ? kEmptyText : kEmptyEquipmentText;
    m_pArrowLabelDesc->setString(text(words).c_str());
}

CCTableViewCell* ReincarnateChangeCardList::tableCellAtIndex(CCTableView* table, unsigned int index) {
    auto* row = dynamic_cast<EquipCardListTableViewCell*>(table->dequeueCell());
    if (!row) {
        row = dynamic_cast<EquipCardListTableViewCell*>(
            createNodeFromCCBI(rowFile(), this, nullptr, "CCTableViewMenu", CCTableViewMenuLoader::loader(),
                               "BagListTableViewCell", EquipCardListTableViewCellLoader::loader()));
        if (!row) return nullptr;
        m_cellSize = row->getContentSize();
        row->setAnchorPoint(CCPoint(0, 0));
        row->setPosition(CCPoint(0, 0));
        row->setImageLoader(m_pImageLoader);
        const char* look = m_bGodMode                       ? "button_goto_reincarnate_god.png"
                           : m_nSlotType != kCardTypeKnight ? "button_goto_reincarnate_equip.png"
                                                            : nullptr;
        auto* button = dynamic_cast<CCMenuItemImage*>(row->getCellButton());
        CCSpriteFrame* frame = look ? CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(look) : nullptr;
        if (button && frame) {
            button->setNormalSpriteFrame(frame);
            button->setSelectedSpriteFrame(frame);
        }
    }
    if (m_pCardList && index < m_pCardList->count())
        updateCell(row, dynamic_cast<CardInfo*>(m_pCardList->objectAtIndex(index)));
    return row;
}

CCString* ReincarnateChangeCardList::modeParameter() const { return m_bGodMode ? CCString::create("god") : nullptr; }

void ReincarnateChangeCardList::onBackItemClick(CCObject*) {
    CCString* caller = m_nCallerType >= 0 ? CCString::createWithFormat("%d:%d", m_nCallerType,
                                                                       m_nCallerCardId > 0 ? m_nCallerCardId : 0)
                                          : nullptr;
    Notification::post<kOpenReincarnatePage>(nullptr, caller, modeParameter());
}

void ReincarnateChangeCardList::onCellButtonClick(CCObject* sender) {
    const int id = getCardIdOfSender(sender);
    if (id < 0) return;
    Notification::post<kOpenReincarnatePage>(nullptr, CCString::createWithFormat("%d:%d", m_nSlotType, id),
                                             modeParameter());
}
