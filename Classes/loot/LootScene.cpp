#include "LootScene.h"

#include "CallbackTable.h"
#include "NotificationHandlers.h"
#include "cocoa/CCInteger.h"
#include "LootPlayerDetailLayer.h"
#include "LootbookDetailLayer.h"
#include "Notification.h"
#include "NotificationIds.h"
#include "tools/CCCustomUtils.h"
#include "tools/CCSceneBase.h"

using namespace engine;

namespace {

const char* const kSceneName = "LootScene";
const int kPageTag = 1;
const int kPageZOrder = 10;
const int kLayerZOrder = -1;

}  // namespace

CCScene* LootScene::scene() {
    LootScene* page = create();
    if (!page) return nullptr;
    CCSceneBase* scene = CCSceneBase::create(kSceneName);
    scene->addChild(page, kPageZOrder, kPageTag);
    return scene;
}

LootScene* LootScene::create() {
    LootScene* page = new LootScene();
    if (!page->init()) {
        page->release();
        return nullptr;
    }
    page->autorelease();
    return page;
}

LootScene::~LootScene() {
    CC_SAFE_RELEASE(m_pBookList);
    CC_SAFE_RELEASE(m_pPlayerList);
    CCCustomUtils::sharedCustomUtils()->removeSpriteFramesFromFileLater("ui_plunder.plist");
    CCCustomUtils::sharedCustomUtils()->removeSpriteFramesFromFileLater("ui_lineup.plist");
}

bool LootScene::init() {
    if (!CCLayer::init()) return false;
    m_pBookList = LootbookDetailLayer::create();
    m_pPlayerList = LootPlayerDetailLayer::create();
    if (!m_pBookList || !m_pPlayerList) return false;
    m_pBookList->retain();
    m_pPlayerList->retain();
    addChild(m_pBookList, kLayerZOrder);
    return true;
}

void LootScene::onEnter() {
    CCLayer::onEnter();
    m_notifications.start();
}

void LootScene::onEnterTransitionDidFinish() {
    CCLayer::onEnterTransitionDidFinish();
    Notification::post<kPageShown>();
}

void LootScene::onExit() {
    CCLayer::onExit();
    m_notifications.stop();
}

void LootScene::showBooks() {
    if (m_pPlayerList->getParent()) m_pPlayerList->removeFromParentAndCleanup(true);
    if (!m_pBookList->getParent()) addChild(m_pBookList, kLayerZOrder);
}

void LootScene::showPlayers(CCObject* piece) {
    if (m_pBookList->getParent()) m_pBookList->removeFromParentAndCleanup(true);
    m_pPlayerList->setUserObject(piece);
    m_pPlayerList->setListRequested(false);
    if (!m_pPlayerList->getParent()) addChild(m_pPlayerList, kLayerZOrder);
}

NotificationHandlers<LootScene> LootScene::notifications() {
    return {on<kPieceChosen>(&LootScene::onPieceChosen), on<kBackToLootBooks>(&LootScene::onBackToLootBooks)};
}

LootScene::LootScene()
    : LayoutOwner("LootScene", {},
                  {{"onReturnClick", &LootScene::onReturnClick}, {"onBackHomeClick", &LootScene::onBackHomeClick}}) {}

void LootScene::onPieceChosen(engine::CCInteger* first) { showPlayers(first); }

void LootScene::onBackToLootBooks() { showBooks(); }

void LootScene::onReturnClick(CCObject*) { showBooks(); }

void LootScene::onBackHomeClick(CCObject*) { Notification::post<kOpenHomePage>(); }
