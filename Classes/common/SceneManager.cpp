#include "SceneManager.h"

#include <cstdlib>

#include "AudioManager.h"
#include "CCDirector.h"
#include "CCSceneManagerChecker.h"
#include "Notification.h"
#include "NotificationIds.h"
#include "NotificationManager.h"
#include "NotificationMsg.h"
#include "ScrollPlaceKeeper.h"
#include "UserInfoLoader.h"
#include "cocoa/CCArray.h"
#include "cocoa/CCInteger.h"
#include "cocoa/CCString.h"
#include "layers_scenes_transitions_nodes/CCScene.h"
#include "platform/CCLog.h"
#include "platform/ios/CCEGLView.h"
#include "sprite_nodes/CCSprite.h"
#include "sprite_nodes/CCSpriteBatchNode.h"
#include "textures/CCTexture2D.h"
#include "textures/CCTextureCache.h"
#include "tools/CCCustomLoaderRegistry.h"
#include "tools/CCCustomUtils.h"
#include "ServerTime.h"

using namespace engine;

namespace {

const char kLaceTexture[] = "ui_lace_texture.png.mine";
const int kLaceZOrder = 100;

// Scenes a pending level-up waits behind.
bool holdsLevelUp(const std::string& name) {
    return name == "battlescene" || name == "leveluppage" || name == "battlereadyscene" || name == "awardscene";
}

void holdParam(CCObject*& slot, CCObject* object) {
    if (slot && slot->retainCount() > 0) slot->release();
    slot = object;
    if (slot) slot->retain();
}

}  // namespace

SceneManager* SceneManager::getInstance() {
    static SceneManager* instance = new SceneManager();
    return instance;
}

SceneManager::SceneManager() : m_notifications(*this, {}) {
    // Any layout may embed the player information bar.
    CCCustomLoaderRegistry::sharedRegistry()->addLoader("UserInfo", UserInfoLoader::loader());
    // The features' registrations fill the registry and the navigation table.
    listenForNavigation();
    m_pSceneHistory = CCArray::create();
    m_pSceneHistory->retain();
    std::srand(static_cast<unsigned>(ServerTime::deviceNow()));
    m_nSceneMusic = (std::rand() % 2) ? kMusicSlaveBackground : kMusicMainBackground;
}

SceneManager::~SceneManager() {
    m_pSceneHistory->release();
    holdParam(m_pParam1, nullptr);
    holdParam(m_pParam2, nullptr);
}

bool SceneManager::registerScene(const std::string& name, const std::string& pageClass, SceneFactory factory) {
    if (!factory) return false;
    if (m_sceneFactories.emplace(name, std::move(factory)).second) m_registry.push_back({name, pageClass});
    return true;
}

bool SceneManager::registerNavigation(std::initializer_list<SceneNavigation> rows) {
    bool all = true;
    for (const SceneNavigation& row : rows) all = m_navigation.emplace(row.id, row).second && all;
    listenForNavigation();
    return all;
}

void SceneManager::setNavigating(bool navigating) {
    if (navigating)
        m_notifications.start();
    else
        m_notifications.stop();
}

const SceneNavigation* SceneManager::findNavigation(int id) const {
    auto row = m_navigation.find(id);
    return row != m_navigation.end() ? &row->second : nullptr;
}

std::vector<SceneNavigation> SceneManager::getNavigation() const {
    std::vector<SceneNavigation> rows;
    for (const auto& row : m_navigation) rows.push_back(row.second);
    return rows;
}

// The ids of the navigation table, each handing its objects to the page it opens, whatever their types.
void SceneManager::listenForNavigation() {
    std::vector<NotificationHandler<SceneManager>> handlers;
    for (const auto& row : m_navigation) {
        if (row.first == kOpenTaskPage) {
            handlers.push_back(on<kOpenTaskPage>(&SceneManager::openTaskPage));
            continue;
        }
        handlers.push_back(
            onObjects<SceneManager>(row.first, [id = row.first](SceneManager& self, CCObject* first, CCObject* second) {
                if (const SceneNavigation* navigation = self.findNavigation(id))
                    self.switchScene(navigation->scene, navigation->mode, navigation->noMenu, first, second);
            }));
    }
    m_notifications.hear(NotificationHandlers<SceneManager>(std::move(handlers)));
}

bool SceneManager::isRegistered(const std::string& name) const { return m_sceneFactories.count(name) > 0; }

void SceneManager::setSceneParams(CCObject* param1, CCObject* param2) {
    holdParam(m_pParam1, param1);
    holdParam(m_pParam2, param2);
}

void SceneManager::switchScene(const char* name, int mode, bool noMenu, CCObject* param1, CCObject* param2) {
    CCDirector::sharedDirector()->purgeCachedData();
    setSceneParams(param1, param2);
    if (mode == kPop) {
        popScene();
        return;
    }
    if (mode != kReplace && mode != kPush) return;
    const std::string target = name ? name : "";
    playSceneMusic(target);
    if (target == m_strCurrentScene) return;
    auto factory = m_sceneFactories.find(target);
    if (factory == m_sceneFactories.end()) {
        CCLogError("SceneManager: no scene is registered as \"%s\"", target.c_str());
        return;
    }
    // The new page may read the names while it builds.
    const std::string current = m_strCurrentScene, last = m_strLastScene;
    m_strLastScene = m_strCurrentScene;
    m_strCurrentScene = target;
    CCScene* scene = factory->second();
    if (!scene) {
        CCLogError("SceneManager: the scene \"%s\" could not be created", target.c_str());
        m_strCurrentScene = current;
        m_strLastScene = last;
        return;
    }
    decorate(scene, noMenu);
    carryScrollPlaces(scene, mode, current);
    CCLogInfo("entering the %s scene", target.c_str());
    if (mode == kReplace)
        replaceScene(scene);
    else
        pushScene(scene);
    postLevelUpWhenPending(false);
}

void SceneManager::decorate(CCScene* scene, bool noMenu) {
    CCNode* layer = scene->getChildByTag(kMainLayerTag);
    if (!layer) return;
    layer->setScale(CCCustomUtils::getScreenFitScale());
    if (!noMenu && m_hooks.createMainMenu) {
        if (CCNode* menu = m_hooks.createMainMenu()) layer->addChild(menu, kMainMenuZOrder, kMainMenuTag);
    }
    addLaceBorder(layer);
}

// A page the player comes back to from the page it opened finds its lists where they were: a pushed
// page's scene keeps its places itself, a replaced one leaves them here for the way back.
void SceneManager::carryScrollPlaces(CCScene* entering, int mode, const std::string& leavingName) {
    CCScene* leaving = CCDirector::sharedDirector()->getRunningScene();
    if (!m_scrollPlaces.empty() && m_strScrollPlacesOf == m_strCurrentScene && m_strScrollPlacesLeftFor == leavingName)
        entering->addChild(ScrollPlaceKeeper::create(m_scrollPlaces), 0, ScrollPlaceKeeper::kTag);
    m_scrollPlaces.clear();
    if (mode == kPush) {
        ScrollPlaceKeeper::keepOn(leaving);
        return;
    }
    m_scrollPlaces = ScrollPlaceKeeper::measure(leaving);
    m_strScrollPlacesOf = leavingName;
    m_strScrollPlacesLeftFor = m_strCurrentScene;
}

void SceneManager::replaceScene(CCScene* scene) {
    CCSceneManagerChecker::getInstance()->onReplaceScene(m_strCurrentScene.c_str());
    CCDirector* director = CCDirector::sharedDirector();
    if (director->getRunningScene())
        director->replaceScene(scene);
    else
        director->runWithScene(scene);
    if (m_pSceneHistory->count() > 0) m_pSceneHistory->removeLastObject();
    m_pSceneHistory->addObject(CCString::create(m_strCurrentScene));
}

void SceneManager::pushScene(CCScene* scene) {
    CCSceneManagerChecker::getInstance()->pushScene(m_strCurrentScene.c_str());
    CCDirector::sharedDirector()->pushScene(scene);
    m_pSceneHistory->addObject(CCString::create(m_strCurrentScene));
}

void SceneManager::popScene() {
    // Popping the only scene would end the director: nothing was pushed, so nothing goes back.
    if (CCDirector::sharedDirector()->getSceneStackCount() <= 1) {
        CCLog("SceneManager: no pushed scene to go back from");
        return;
    }
    CCSceneManagerChecker* checker = CCSceneManagerChecker::getInstance();
    checker->popScene();
    CCDirector::sharedDirector()->popScene();
    if (m_pSceneHistory->count() > 0) m_pSceneHistory->removeLastObject();
    m_strLastScene = m_strCurrentScene;
    m_strCurrentScene =
        m_pSceneHistory->count() > 0 ? static_cast<CCString*>(m_pSceneHistory->lastObject())->getCString() : "";
    postLevelUpWhenPending(true);
    playSceneMusic(checker->getTopSceneName());
}

void SceneManager::postLevelUpWhenPending(bool anyScene) {
    if (!m_hooks.isLevelUpPending || !m_hooks.isLevelUpPending()) return;
    if (!anyScene && holdsLevelUp(m_strCurrentScene)) return;
    Notification::post<kOpenLevelUpPage>();
}

void SceneManager::playSceneMusic(const std::string& name) {
    if (name == "battlescene" || name == "battlereadyscene") return;
    AudioManager* audio = AudioManager::getInstance();
    if (name == "plunderpage" || name == "lootpage" || name == "copytaskpage")
        audio->playMusic(kMusicPvpBackground);
    else if (name == "sept_boss_battle_page")
        audio->playMusic(kMusicSelectHero);
    else if (name == "openAnimationPage") {
        if (!m_hooks.keepsMusicOnOpeningAnimation || !m_hooks.keepsMusicOnOpeningAnimation())
            audio->playMusic(kMusicOpenAnimation);
    } else
        audio->playMusic(m_nSceneMusic);
}

CCNode* SceneManager::mainLayer() const {
    CCScene* running = CCDirector::sharedDirector()->getRunningScene();
    return running ? running->getChildByTag(kMainLayerTag) : nullptr;
}

void SceneManager::addChild(CCNode* node) {
    if (!node) return;
    if (CCNode* layer = mainLayer()) layer->addChild(node, node->getZOrder(), node->getTag());
}

CCNode* SceneManager::addChild(CCNode* node, int z, int tag) {
    CCNode* layer = mainLayer();
    if (!layer || !node) return nullptr;
    layer->addChild(node, z, tag);
    return node;
}

void SceneManager::popToRootScene() {
    CCSceneManagerChecker::getInstance()->popToCount(1);
    CCDirector::sharedDirector()->popToRootScene();
    while (m_pSceneHistory->count() > 1) m_pSceneHistory->removeLastObject();
}

void SceneManager::forgetNavigation() {
    m_strCurrentScene.clear();
    m_strLastScene.clear();
    m_pSceneHistory->removeAllObjects();
    m_scrollPlaces.clear();
    holdParam(m_pParam1, nullptr);
    holdParam(m_pParam2, nullptr);
}

void SceneManager::forgetPages() {
    m_sceneFactories.clear();
    m_registry.clear();
    m_navigation.clear();
    listenForNavigation();
    m_hooks = SceneManagerHooks();
}

void SceneManager::relogin(bool resetData) {
    if (CCDirector::sharedDirector()->getRunningScene()) popToRootScene();
    if (resetData && m_hooks.resetGameData) m_hooks.resetGameData();
    runFirstScene();
    m_strCurrentScene.clear();
}

void SceneManager::runFirstScene() {
    auto factory = m_sceneFactories.find("loading_scene");
    CCScene* scene = factory == m_sceneFactories.end() ? nullptr : factory->second();
    if (!scene) {
        CCLogError("SceneManager: the loading scene could not be created");
        return;
    }
    addLaceBorder(scene->getChildByTag(kMainLayerTag));
    CCDirector* director = CCDirector::sharedDirector();
    if (director->getRunningScene())
        director->replaceScene(scene);
    else
        director->runWithScene(scene);
}

void SceneManager::addLaceBorder(CCNode* layer) {
    if (!layer || !layer->getParent()) return;
    CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(kLaceTexture);
    if (!texture) return;
    const CCSize t = texture->getContentSize();
    const CCRect b = layer->boundingBox();
    const CCRect v = CCEGLView::sharedOpenGLView()->getViewPortRect();
    const bool topBottom = v.origin.y == 0 && b.origin.y - v.origin.y > 1;
    const bool leftRight = !topBottom && v.origin.x == 0 && b.origin.x - v.origin.x > 1;
    if (!topBottom && !leftRight) return;
    const float band = topBottom ? b.origin.y - v.origin.y : b.origin.x - v.origin.x;
    const float c = band / t.width;
    const unsigned count = topBottom ? static_cast<unsigned>((t.width + b.size.width - 1) / (t.width * c) + 0.5f)
                                     : static_cast<unsigned>((b.size.height + t.height - 1) / (t.height * c) + 0.5f);
    CCSpriteBatchNode* first = CCSpriteBatchNode::createWithTexture(texture, count);
    CCSpriteBatchNode* second = CCSpriteBatchNode::createWithTexture(texture, count);
    if (!first || !second) return;
    for (unsigned i = 0; i < count; ++i) {
        CCSprite* one = CCSprite::createWithTexture(texture);
        CCSprite* other = CCSprite::createWithTexture(texture);
        const CCSize s = one->getContentSize();
        if (topBottom) {
            one->setRotation(-90);
            other->setRotation(90);
            one->setPosition(CCPoint(s.height / 2 + i * s.height, s.width / 2));
        } else {
            one->setRotation(180);
            one->setPosition(CCPoint(s.width / 2, s.height / 2 + i * s.height));
        }
        other->setPosition(one->getPosition());
        first->addChild(one);
        second->addChild(other);
    }
    first->setScale(c);
    second->setScale(c);
    if (topBottom) {
        const CCSize size(b.size.width / c, band / c);
        first->setContentSize(size);
        first->setAnchorPoint(CCPoint(0, 0));
        first->setPosition(CCPoint(b.origin.x, b.origin.y + b.size.height));
        second->setContentSize(size);
        second->setAnchorPoint(CCPoint(0, 1));
        second->setPosition(CCPoint(b.origin.x, b.origin.y));
    } else {
        const CCSize size(band / c, b.size.height / c);
        first->setContentSize(size);
        first->setAnchorPoint(CCPoint(1, 0));
        first->setPosition(CCPoint(b.origin.x, b.origin.y));
        second->setContentSize(size);
        second->setAnchorPoint(CCPoint(0, 0));
        second->setPosition(CCPoint(b.origin.x + b.size.width, b.origin.y));
    }
    layer->getParent()->addChild(first, kLaceZOrder);
    layer->getParent()->addChild(second, kLaceZOrder);
}

void SceneManager::openTaskPage(CCInteger* flag) {
    const bool forced = flag && flag->getValue() != 0;
    if (!forced && m_hooks.isCurrentTaskNewMapStart && m_hooks.isCurrentTaskNewMapStart() &&
        m_strCurrentScene != "battlenextmap") {
        switchScene("battlenextmap", kReplace, true, flag);
        return;
    }
    switchScene("taskscene", kReplace, false, flag);
}
