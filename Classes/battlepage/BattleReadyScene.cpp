#include "BattleReadyScene.h"

#include "AudioManager.h"
#include "BattleDataModel.h"
#include "CCBReader/CCBAnimationManager.h"
#include "CoreTableRecords.h"
#include "Notification.h"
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

BattleReadyScene::BattleReadyScene() : BasePage("BattleReadyScene", layoutFile(), {}) {}

CCScene* BattleReadyScene::scene() {
    BattleReadyScene* page = create();
    if (!page) return nullptr;
    CCSceneBase* scene = CCSceneBase::create("BattleReadyScene");
    scene->addChild(page, 10, 1);
    return scene;
}

BattleReadyScene::~BattleReadyScene() { CC_SAFE_RELEASE(m_pAnimationManager); }

CCNode* BattleReadyScene::readLayout(const char* layout) {
    return createNodeFromCCBI(layout, this, &m_pAnimationManager);
}

bool BattleReadyScene::onLoaded() {
    BattleDataModel* model = BattleDataModel::getInstance();
    showSide(getRootNode()->getChildByTag(1), model->getOwn(), model->getOwnHeroes());
    showSide(getRootNode()->getChildByTag(2), model->getOpponent(), model->getOpponentHeroes());
    return true;
}

void BattleReadyScene::onEnter() {
    BasePage::onEnter();
    if (m_pAnimationManager) m_pAnimationManager->setDelegate(this);
    AudioManager::getInstance()->playMusic(kBattleMusic);
}

void BattleReadyScene::onExit() {
    BasePage::onExit();
    if (m_pAnimationManager) m_pAnimationManager->setDelegate(nullptr);
}

void BattleReadyScene::completedAnimationSequenceNamed(const char* name) {
    if (name && std::string(name) == "play") Notification::post<kOpenBattleScene>();
}
