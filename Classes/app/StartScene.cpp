#include "StartScene.h"

#include "CCBReader/CCBReader.h"
#include "CCBReader/CCNodeLoaderLibrary.h"
#include "ConfigurationKey.h"
#include "FileCryptoUtility.h"
#include "GameConfig.h"
#include "QorvLanguage.h"
#include "label_nodes/CCLabelBMFont.h"
#include "label_nodes/CCLabelTTF.h"
#include "layers_scenes_transitions_nodes/CCLayerGradient.h"
#include "menu_nodes/CCMenuItemImage.h"
#include "platform/CCLog.h"
#include "sprite_nodes/CCSprite.h"

using namespace engine;
using namespace engine::extension;

namespace {

const char* const kPageFile = "demo_start";
const unsigned kWelcomeText = 1, kTapText = 2, kStartedText = 3;

// Binds the node to the member when its class fits: the old node released, the new one retained.
template <typename Node>
bool bind(Node*& member, CCNode* node) {
    Node* typed = dynamic_cast<Node*>(node);
    if (!typed) return false;
    CC_SAFE_RELEASE(member);
    member = typed;
    member->retain();
    return true;
}

}  // namespace

StartScene* StartScene::scene() {
    StartScene* scene = new StartScene();
    if (!scene->init()) {
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

StartScene::~StartScene() {
    CC_SAFE_RELEASE(m_pEmblem);
    CC_SAFE_RELEASE(m_pTitleLabel);
    CC_SAFE_RELEASE(m_pWelcomeLabel);
    CC_SAFE_RELEASE(m_pStatusLabel);
    CC_SAFE_RELEASE(m_pStartItem);
}

bool StartScene::init() {
    if (!CCScene::init()) {
        return false;
    }
    addChild(CCLayerGradient::create(ccColor4B{40, 70, 150, 255}, ccColor4B{10, 10, 30, 255}));

    // The language texts are enciphered with the deployment's key.
    setConfigFileCipher(FileCryptoUtility::getInstance());
    GameConfig::getInstance()->setConfigKey(configurationKey());
    GameConfig::getInstance()->init(false);

    if (CCNode* page = loadPage()) {
        addChild(page, 1);
        m_pWelcomeLabel->setString(QorvLanguage::getInstance()->getText(kWelcomeText).c_str());
        m_pStatusLabel->setString(QorvLanguage::getInstance()->getText(kTapText).c_str());
    }
    return true;
}

// The start page, or null (with a log line) when it cannot be read or leaves a member unbound;
// the backdrop stays either way.
CCNode* StartScene::loadPage() {
    CCBReader* reader = new CCBReader(CCNodeLoaderLibrary::newDefaultCCNodeLoaderLibrary(), nullptr, nullptr, nullptr);
    CCNode* page = reader->readNodeGraphFromFile(kPageFile, this);
    reader->release();
    if (!page) {
        CCLog("StartScene: the page %s cannot be read", kPageFile);
        return nullptr;
    }
    if (!allMembersBound()) {
        CCLog("StartScene: the page %s leaves a member unbound", kPageFile);
        return nullptr;
    }
    return page;
}

bool StartScene::allMembersBound() const {
    return m_pEmblem && m_pTitleLabel && m_pWelcomeLabel && m_pStatusLabel && m_pStartItem;
}

bool StartScene::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
    if (target != this) return false;
    const std::string member = name;
    if (member == "m_pEmblem") return bind(m_pEmblem, node);
    if (member == "m_pTitleLabel") return bind(m_pTitleLabel, node);
    if (member == "m_pWelcomeLabel") return bind(m_pWelcomeLabel, node);
    if (member == "m_pStatusLabel") return bind(m_pStatusLabel, node);
    if (member == "m_pStartItem") return bind(m_pStartItem, node);
    return false;
}

SEL_MenuHandler StartScene::onResolveCCBCCMenuItemSelector(CCObject* target, const char* name) {
    if (target == this && std::string(name) == "onClickStart") return menu_selector(StartScene::onClickStart);
    return nullptr;
}

SEL_CCControlHandler StartScene::onResolveCCBCCControlSelector(CCObject*, const char*) { return nullptr; }

void StartScene::onClickStart(CCObject*) {
    m_pStatusLabel->setString(QorvLanguage::getInstance()->getText(kStartedText).c_str());
}
