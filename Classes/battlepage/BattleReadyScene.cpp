#include "BattleReadyScene.h"

#include "AudioManager.h"
#include "BattleDataModel.h"
#include "CCBReader/CCBAnimationManager.h"
#include "CoreTableRecords.h"
#include "NotificationIds.h"
#include "NotificationManager.h"
#include "label_nodes/CCLabelTTF.h"
#include "sprite_nodes/CCSprite.h"
#include "tools/CCBLoading.h"
#include "tools/CCSceneBase.h"

#include <string>

using namespace engine;
using namespace engine::extension;

namespace {

const int kPictureTag = 2;

void showSide(CCNode* panel, const BattleSideInfo& side, const std::vector<BattleHeroInfo>& heroes) {
    if (!panel) return;
    const HeroCfg* row = heroes.empty() ? nullptr : heroes.front().heroCfg;
    if (row) {
        if (CCSprite* picture = dynamic_cast<CCSprite*>(panel->getChildByTag(kPictureTag))) {
            picture->initWithFile(row->pic_path.c_str());
        } else if (CCSprite* added = CCSprite::create(row->pic_path.c_str())) {
            added->setPosition(CCPoint(panel->getContentSize().width / 2, panel->getContentSize().height / 2));
            panel->addChild(added, -1, kPictureTag);
        }
    }
    CCNode* nameHolder = panel->getChildByTag(1);
    if (CCLabelTTF* name = nameHolder ? dynamic_cast<CCLabelTTF*>(nameHolder->getChildByTag(1)) : nullptr)
        name->setString(side.name.c_str());
}

}  // namespace

BattleReadyScene* BattleReadyScene::create() {
    BattleReadyScene* page = new BattleReadyScene();
    if (!page->init()) {
        page->release();
        return nullptr;
    }
    page->autorelease();
    return page;
}

CCScene* BattleReadyScene::scene() {
    BattleReadyScene* page = create();
    if (!page) return nullptr;
    CCSceneBase* scene = CCSceneBase::create("BattleReadyScene");
    scene->addChild(page, 10, 1);
    return scene;
}

BattleReadyScene::~BattleReadyScene() { CC_SAFE_RELEASE(m_pAnimationManager); }

bool BattleReadyScene::init() {
    if (!CCLayer::init()) return false;
    m_pRoot = createNodeFromCCBI(layoutFile(), this, &m_pAnimationManager);
    if (!m_pRoot) return false;
    addChild(m_pRoot, 1);
    BattleDataModel* model = BattleDataModel::getInstance();
    showSide(m_pRoot->getChildByTag(1), model->getOwn(), model->getOwnHeroes());
    showSide(m_pRoot->getChildByTag(2), model->getOpponent(), model->getOpponentHeroes());
    return true;
}

void BattleReadyScene::onEnter() {
    CCLayer::onEnter();
    if (m_pAnimationManager) m_pAnimationManager->setDelegate(this);
    AudioManager::getInstance()->playMusic(kBattleMusic);
}

void BattleReadyScene::onExit() {
    CCLayer::onExit();
    if (m_pAnimationManager) m_pAnimationManager->setDelegate(nullptr);
}

void BattleReadyScene::completedAnimationSequenceNamed(const char* name) {
    if (name && std::string(name) == "play") NotificationManager::getInstance()->postNotification(kOpenBattleScene);
}
