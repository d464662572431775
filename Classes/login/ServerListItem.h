#pragma once

#include "LayoutOwner.h"
#include "tools/CCTableViewItem.h"

namespace engine {
class CCLabelTTF;
class CCMenuItem;
class CCSprite;
}  // namespace engine

// One row of the server list: two servers side by side, each a button with its name and its
// new or busy sign. A press posts 1419 with the server's id.
class ServerListItem : public LayoutOwner<ServerListItem, CCTableViewItem> {
public:
    ServerListItem();

    void updateItem(CCTableViewExt* table, unsigned int index) override;

    engine::CCMenuItem* getServerButton(int half) const { return half == 0 ? m_pServerBtn1 : m_pServerBtn2; }
    engine::CCLabelTTF* getServerName(int half) const { return half == 0 ? m_pLabelServerName1 : m_pLabelServerName2; }
    engine::CCSprite* getServerState(int half) const {
        return half == 0 ? m_pSpriteServerState1 : m_pSpriteServerState2;
    }

private:
    void showServer(int half, unsigned listIndex);
    void onClickServerBtn(engine::CCObject* sender);

    engine::CCLabelTTF* m_pLabelServerName1 = nullptr;
    engine::CCSprite* m_pSpriteServerState1 = nullptr;
    engine::CCLabelTTF* m_pLabelServerName2 = nullptr;
    engine::CCSprite* m_pSpriteServerState2 = nullptr;
    engine::CCMenuItem* m_pServerBtn1 = nullptr;
    engine::CCMenuItem* m_pServerBtn2 = nullptr;
};
