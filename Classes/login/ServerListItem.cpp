#include "ServerListItem.h"

#include "CallbackTable.h"
#include "GameConfig.h"
#include "Notification.h"
#include "NotificationIds.h"
#include "NotificationManager.h"
#include "ServerEntry.h"
#include "cocoa/CCInteger.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItem.h"
#include "sprite_nodes/CCSprite.h"

#include <string>

using namespace engine;

ServerListItem::ServerListItem()
    : LayoutOwner("ServerListItem",
                  {{"m_pLabelServerName1", &m_pLabelServerName1},
                   {"m_pSpriteServerState1", &m_pSpriteServerState1},
                   {"m_pLabelServerName2", &m_pLabelServerName2},
                   {"m_pSpriteServerState2", &m_pSpriteServerState2},
                   {"m_pServerBtn1", &m_pServerBtn1},
                   {"m_pServerBtn2", &m_pServerBtn2}},
                  {{"onClickServerBtn", &ServerListItem::onClickServerBtn}}) {}

void ServerListItem::updateItem(CCTableViewExt* table, unsigned int index) {
    CCTableViewItem::updateItem(table, index);
    showServer(0, 2 * index);
    showServer(1, 2 * index + 1);
}

void ServerListItem::showServer(int half, unsigned listIndex) {
    showServerInEntry(GameConfig::getInstance()->getServerCfgDataAt(listIndex), getServerName(half),
                      getServerState(half), getServerButton(half));
}

void ServerListItem::onClickServerBtn(CCObject* sender) {
    CCNode* button = dynamic_cast<CCNode*>(sender);
    if (!button) return;
    Notification::post<kServerChosen>(nullptr, CCInteger::create(button->getTag()));
}
