#include "ServerListPage.h"

#include "CallbackTable.h"
#include "NotificationHandlers.h"
#include "CCDirector.h"
#include "GameConfig.h"
#include "ILoginPanelHost.h"
#include "LocalSetting.h"
#include "NotificationIds.h"
#include "ServerCfgData.h"
#include "ServerEntry.h"
#include "ServerListItem.h"
#include "cocoa/CCInteger.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItem.h"
#include "sprite_nodes/CCSprite.h"
#include "tools/CCTableViewExt.h"
#include "touch_dispatcher/CCTouch.h"
#include "touch_dispatcher/CCTouchDispatcher.h"

using namespace engine;

namespace {

// The class named in the log line of a mistyped member.
const char kOwner[] = "ServerListPage";

const char* const kLayout = "ui_ccb/selectserver.ccbi";
const char* const kRowLayout = "ui_ccb/selserver2.ccbi";
const CCSize kCellSize(450, 70);

}  // namespace

ServerListPage::ServerListPage()
    : BasePage(kOwner, kLayout,
               {{"m_pTableViewExt", &m_pTableViewExt},
                {"m_pLabelRecentServer1", &m_pLabelRecentServer1},
                {"m_pLabelRecentServer2", &m_pLabelRecentServer2},
                {"m_pSpriteRecentServerState1", &m_pSpriteRecentServerState1},
                {"m_pSpriteRecentServerState2", &m_pSpriteRecentServerState2},
                {"m_pRecentServerBtn1", &m_pRecentServerBtn1},
                {"m_pRecentServerBtn2", &m_pRecentServerBtn2}},
               CallbackTable<ServerListPage>({{"onClickServerBtn", &ServerListPage::onClickServerBtn}})) {}

ServerListPage::~ServerListPage() {}

void ServerListPage::showServerEntry(const ServerCfgData* server, CCLabelTTF* label, CCSprite* sign,
                                     CCMenuItem* button) {
    showServerInEntry(server, label, sign, button);
}

bool ServerListPage::onLoaded() {
    CCNode* panel = getRootNode()->getChildByTag(kPanelTag);
    if (!panel) {
        CCLogError("ServerListPage: %s lacks its panel", kLayout);
        return false;
    }
    m_pTableViewExt->m_pExtDelegate = this;
    m_pTableViewExt->m_tCellSize = kCellSize;
    m_frame = panel->boundingBox();
    refresh();
    return true;
}

void ServerListPage::refresh() {
    GameConfig* config = GameConfig::getInstance();
    const ServerCfgData* recent1 = config->getServerCfgData(LocalSetting::getInteger(LocalSetting::kLastServerId));
    const ServerCfgData* recent2 = config->getServerCfgData(LocalSetting::getInteger(LocalSetting::kLastServerId2));
    if (recent2 == recent1) recent2 = nullptr;
    // A player new to the list is offered its first server.
    if (!recent1 && !config->getServerList().empty()) recent2 = config->getServerList().front();
    showServerEntry(recent1, m_pLabelRecentServer1, m_pSpriteRecentServerState1, m_pRecentServerBtn1);
    showServerEntry(recent2, m_pLabelRecentServer2, m_pSpriteRecentServerState2, m_pRecentServerBtn2);
    centreLoneEntry();
    m_pTableViewExt->m_uRowCount = static_cast<unsigned>((config->getServerList().size() + 1) / 2);
    m_pTableViewExt->reloadData();
}

// A lone recent server stands in the middle of the panel, under its title, not in a slot beside an
// empty one.
void ServerListPage::centreLoneEntry() {
    if (m_pRecentServerBtn1->isVisible() == m_pRecentServerBtn2->isVisible()) return;
    const int slot = m_pRecentServerBtn1->isVisible() ? 0 : 1;
    const float shift = getRootNode()->getChildByTag(kPanelTag)->getPositionX() - getRecentButton(slot)->getPositionX();
    for (CCNode* node : {static_cast<CCNode*>(getRecentButton(slot)), static_cast<CCNode*>(getRecentLabel(slot)),
                         static_cast<CCNode*>(getRecentSign(slot))})
        node->setPositionX(node->getPositionX() + shift);
}

CCTableViewItem* ServerListPage::createTableViewItem(CCTableViewExt*, unsigned int) {
    return ServerListItem::createWithCCBI(kRowLayout);
}

void ServerListPage::onClickServerBtn(CCObject* sender) {
    if (CCNode* button = dynamic_cast<CCNode*>(sender)) chooseServer(button->getTag());
}

NotificationHandlers<ServerListPage> ServerListPage::notifications() {
    return {on<kServerChosen>(&ServerListPage::onServerChosen)};
}

void ServerListPage::onServerChosen(engine::CCInteger* id) {
    if (id) chooseServer(id->getValue());
}

void ServerListPage::chooseServer(int id) {
    if (ILoginPanelHost* page = dynamic_cast<ILoginPanelHost*>(getParent())) page->showServer(id);
    close();
}

void ServerListPage::close() {
    if (ILoginPanelHost* page = dynamic_cast<ILoginPanelHost*>(getParent())) page->setMenuEnabled(true);
    removeFromParentAndCleanup(true);
}

void ServerListPage::onEnter() {
    BasePage::onEnter();
    CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, 0, true);
}

void ServerListPage::onExit() {
    BasePage::onExit();
    CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
}

bool ServerListPage::closeByKey() {
    close();
    return true;
}

bool ServerListPage::outsideFrame(CCTouch* touch) const {
    return !m_frame.containsPoint(getRootNode()->convertTouchToNodeSpace(touch));
}

bool ServerListPage::ccTouchBegan(CCTouch* touch, CCEvent*) { return outsideFrame(touch); }

void ServerListPage::ccTouchEnded(CCTouch* touch, CCEvent*) {
    if (outsideFrame(touch)) close();
}
