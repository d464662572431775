#include "ServerListItem.h"

#include "GameConfig.h"
#include "NotificationManager.h"
#include "ServerCfgData.h"
#include "cocoa/CCInteger.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItem.h"
#include "platform/CCLog.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteFrameCache.h"

#include <cstring>
#include <string>

using namespace engine;

namespace {

const int kNewServer = 1;
const char* const kNewSign = "login_new_sign.png";
const char* const kBusySign = "login_fire_sign.png";

// Binds the node to the slot when the name matches and the node has the slot's type.
template <typename T>
bool bind(const char* memberName, const char* expected, CCNode* node, T*& slot) {
    if (std::strcmp(memberName, expected) != 0) return false;
    T* typed = dynamic_cast<T*>(node);
    if (!typed) {
        CCLog("ServerListItem: %s is not of its type", expected);
        return false;
    }
    typed->retain();
    if (slot) slot->release();
    slot = typed;
    return true;
}

}  // namespace

ServerListItem* ServerListItem::createWithCCBI(const char* file) {
    ServerListItem* item = new ServerListItem;
    if (!item->initWithCCBI(file) || !item->allBound()) {
        CCLog("ServerListItem: %s lacks a server name, sign or button", file);
        item->release();
        return nullptr;
    }
    item->autorelease();
    return item;
}

ServerListItem::~ServerListItem() {
    CC_SAFE_RELEASE(m_pLabelServerName1);
    CC_SAFE_RELEASE(m_pSpriteServerState1);
    CC_SAFE_RELEASE(m_pLabelServerName2);
    CC_SAFE_RELEASE(m_pSpriteServerState2);
    CC_SAFE_RELEASE(m_pServerBtn1);
    CC_SAFE_RELEASE(m_pServerBtn2);
}

bool ServerListItem::allBound() const {
    return m_pLabelServerName1 && m_pSpriteServerState1 && m_pLabelServerName2 && m_pSpriteServerState2 &&
           m_pServerBtn1 && m_pServerBtn2;
}

bool ServerListItem::onAssignCCBMemberVariable(CCObject* target, const char* memberName, CCNode* node) {
    if (target != this || !memberName) return false;
    return bind(memberName, "m_pLabelServerName1", node, m_pLabelServerName1) ||
           bind(memberName, "m_pSpriteServerState1", node, m_pSpriteServerState1) ||
           bind(memberName, "m_pLabelServerName2", node, m_pLabelServerName2) ||
           bind(memberName, "m_pSpriteServerState2", node, m_pSpriteServerState2) ||
           bind(memberName, "m_pServerBtn1", node, m_pServerBtn1) ||
           bind(memberName, "m_pServerBtn2", node, m_pServerBtn2);
}

void ServerListItem::updateItem(CCTableViewExt* table, unsigned int index) {
    CCTableViewItem::updateItem(table, index);
    showServer(0, 2 * index);
    showServer(1, 2 * index + 1);
}

void ServerListItem::showServer(int half, unsigned listIndex) {
    const ServerCfgData* server = GameConfig::getInstance()->getServerCfgDataAt(listIndex);
    CCLabelTTF* name = getServerName(half);
    CCSprite* sign = getServerState(half);
    CCMenuItem* button = getServerButton(half);
    name->setString(server ? server->name.c_str() : "");
    sign->setVisible(server != nullptr);
    button->setVisible(server != nullptr);
    if (!server) return;
    const char* frameName = server->state == kNewServer ? kNewSign : kBusySign;
    if (CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frameName))
        sign->setDisplayFrame(frame);
    else
        CCLog("ServerListItem: no sprite frame %s", frameName);
    button->setTag(server->id);
}

SEL_MenuHandler ServerListItem::onResolveCCBCCMenuItemSelector(CCObject* target, const char* name) {
    if (target == this && name && std::strcmp(name, "onClickServerBtn") == 0)
        return menu_selector(ServerListItem::onClickServerBtn);
    return nullptr;
}

void ServerListItem::onClickServerBtn(CCObject* sender) {
    CCNode* button = dynamic_cast<CCNode*>(sender);
    if (!button) return;
    NotificationManager::getInstance()->postNotification(kServerChosen, nullptr, CCInteger::create(button->getTag()));
}
