#include "SeptMainPage.h"

#include "LoadingPage.h"
#include "NotificationIds.h"
#include "NotificationManager.h"
#include "NotificationMsg.h"
#include "OperateSeptDialog.h"
#include "SceneManager.h"
#include "SeptBossBattleDialog.h"
#include "SeptChangeNotifyDialog.h"
#include "SeptConfig.h"
#include "SeptDataManager.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItem.h"
#include "sprite_nodes/CCSprite.h"
#include "tools/CCBLoading.h"
#include "tools/CCBMemberBinding.h"
#include "tools/CCCustomUtils.h"
#include "tools/CCSceneBase.h"

#include <string>

using namespace engine;
using namespace engine::extension;

namespace {

const char* kSceneName = "SeptMainPage";
const char* kBackground = "mainresource/bg/4.jpg";
const float kBackgroundScale = 1.6f;
const int kRootZOrder = 10;

void post(int id) { NotificationManager::getInstance()->postNotification(id); }

void setNumber(CCLabelTTF* label, int value) { label->setString(std::to_string(value).c_str()); }

}  // namespace

SeptMainPage* SeptMainPage::create() {
    SeptMainPage* page = new SeptMainPage();
    if (!page->init()) {
        page->release();
        return nullptr;
    }
    page->autorelease();
    return page;
}

CCScene* SeptMainPage::scene() {
    SeptMainPage* page = create();
    if (!page) return nullptr;
    CCSceneBase* scene = CCSceneBase::create(kSceneName);
    scene->addChild(page, SceneManager::kMainLayerZOrder, SceneManager::kMainLayerTag);
    return scene;
}

SeptMainPage::~SeptMainPage() {
    for (CCObject* member : std::initializer_list<CCObject*>{
             m_pLabelSeptName, m_pLabelMasterName, m_pLabelSecondMasterName, m_pLabelContribute, m_pLabelMemberNum,
             m_pLabelNotice, m_pLabelHonor, m_pChangeNotifyBtn, m_pSpriteBG, m_pLabelRank}) {
        CC_SAFE_RELEASE(member);
    }
    CCCustomUtils* utils = CCCustomUtils::sharedCustomUtils();
    utils->removeSpriteFramesFromFileLater("ui_sept.plist");
    utils->removeSpriteFramesFromFileLater("ui_sept_dialog.plist");
    utils->removeSpriteFramesFromFileLater("ui_sept_operation_btn.plist");
}

bool SeptMainPage::allBound() const {
    return m_pLabelSeptName && m_pLabelMasterName && m_pLabelSecondMasterName && m_pLabelContribute &&
           m_pLabelMemberNum && m_pLabelNotice && m_pLabelHonor && m_pChangeNotifyBtn && m_pSpriteBG && m_pLabelRank;
}

bool SeptMainPage::init() {
    if (!CCLayer::init()) return false;
    CCNode* root = createNodeFromCCBI(layoutFile(), this);
    if (!root || !allBound()) {
        CCLog("SeptMainPage: %s cannot be read or lacks a member", layoutFile());
        return false;
    }
    addChild(root, kRootZOrder);
    m_imageLoader.loadImage(kBackground, m_pSpriteBG, true, nullptr, nullptr);
    m_pSpriteBG->setScale(kBackgroundScale);
    return true;
}

void SeptMainPage::onEnter() {
    CCLayer::onEnter();
    NotificationManager::getInstance()->addObserver(this, {kInSept, kNoSept, kSeptNotifyChanged, kSeptQuit});
    refresh();
}

void SeptMainPage::onExit() {
    CCLayer::onExit();
    NotificationManager::getInstance()->removeObserver(this);
}

bool SeptMainPage::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
    if (target != this || !name) return false;
    const std::string member = name;
    const char* owner = "SeptMainPage";
    if (member == "m_pLabelSeptName") return bindCCBMember(m_pLabelSeptName, node, owner, name);
    if (member == "m_pLabelMasterName") return bindCCBMember(m_pLabelMasterName, node, owner, name);
    if (member == "m_pLabelSecondMasterName") return bindCCBMember(m_pLabelSecondMasterName, node, owner, name);
    if (member == "m_pLabelContribute") return bindCCBMember(m_pLabelContribute, node, owner, name);
    if (member == "m_pLabelMemberNum") return bindCCBMember(m_pLabelMemberNum, node, owner, name);
    if (member == "m_pLabelNotice") return bindCCBMember(m_pLabelNotice, node, owner, name);
    if (member == "m_pLabelHonor") return bindCCBMember(m_pLabelHonor, node, owner, name);
    if (member == "m_pChangeNotifyBtn") return bindCCBMember(m_pChangeNotifyBtn, node, owner, name);
    if (member == "m_pSpriteBG") return bindCCBMember(m_pSpriteBG, node, owner, name);
    if (member == "m_pLabelRank") return bindCCBMember(m_pLabelRank, node, owner, name);
    return false;
}

SEL_MenuHandler SeptMainPage::onResolveCCBCCMenuItemSelector(CCObject* target, const char* name) {
    if (target != this || !name) return nullptr;
    const std::string selector = name;
    if (selector == "onClickMemberBtn") return menu_selector(SeptMainPage::onClickMemberBtn);
    if (selector == "onClickShopBtn") return menu_selector(SeptMainPage::onClickShopBtn);
    if (selector == "onClickEventBtn") return menu_selector(SeptMainPage::onClickEventBtn);
    if (selector == "onClickDevelopBtn") return menu_selector(SeptMainPage::onClickDevelopBtn);
    if (selector == "onClickTechBtn") return menu_selector(SeptMainPage::onClickTechBtn);
    if (selector == "onClickBattleBtn") return menu_selector(SeptMainPage::onClickBattleBtn);
    if (selector == "onClickChangeNotifyBtn") return menu_selector(SeptMainPage::onClickChangeNotifyBtn);
    if (selector == "onClickOperationBtn") return menu_selector(SeptMainPage::onClickOperationBtn);
    return nullptr;
}

void SeptMainPage::refresh() {
    SeptDataManager* septs = SeptDataManager::getInstance();
    const SeptDetailInfo* sept = septs->getSeptDetailInfo();
    if (!sept) return;
    m_pLabelSeptName->setString((sept->getName() + " Lv" + std::to_string(sept->getLevel())).c_str());
    m_pLabelMasterName->setString(sept->getMasterName().c_str());
    m_pLabelSecondMasterName->setString(sept->getViceName().c_str());
    setNumber(m_pLabelContribute, sept->getContribute());
    // A level without a row shows the member count alone.
    std::string members = std::to_string(sept->getSize());
    if (const SeptLevelCfg* level = SeptConfig::getInstance()->getSeptLevelCfg(sept->getLevel()))
        members += "/" + std::to_string(level->members);
    m_pLabelMemberNum->setString(members.c_str());
    m_pLabelNotice->setString(sept->getNotify().c_str());
    m_pChangeNotifyBtn->setEnabled((septs->getMyPositionRights() & kNoticeRight) != 0);
    setNumber(m_pLabelHonor, sept->getHonour());
    setNumber(m_pLabelRank, sept->getRank());
}

void SeptMainPage::refreshNotice() {
    if (const SeptDetailInfo* sept = SeptDataManager::getInstance()->getSeptDetailInfo())
        m_pLabelNotice->setString(sept->getNotify().c_str());
}

void SeptMainPage::onNotification(NotificationMsg* message) {
    switch (message->id) {
        case kInSept:
            refresh();
            break;
        // The game state drops the clan too: a disband or a leave from the operations dialog (only
        // the member page answers 1262 otherwise) would leave the player holding the clan he lost.
        case kNoSept:
        case kSeptQuit:
            if (LoadingPage* loading = LoadingPage::getInstance()) loading->hide();
            SeptDataManager::getInstance()->reset();
            post(kOpenHomePage);
            break;
        case kSeptNotifyChanged:
            refreshNotice();
            if (LoadingPage* loading = LoadingPage::getInstance()) loading->hide();
            break;
        default:
            break;
    }
}

void SeptMainPage::onClickMemberBtn(CCObject*) { post(kOpenSeptMemberPage); }
void SeptMainPage::onClickShopBtn(CCObject*) { post(kOpenSeptShopPage); }
void SeptMainPage::onClickEventBtn(CCObject*) { post(kOpenSeptEventPage); }
void SeptMainPage::onClickDevelopBtn(CCObject*) { post(kOpenSeptDevelopPage); }
void SeptMainPage::onClickTechBtn(CCObject*) { post(kOpenSeptTechnologyPage); }

void SeptMainPage::onClickBattleBtn(CCObject*) {
    if (SeptBossBattleDialog* dialog = SeptBossBattleDialog::createWithCCBI(SeptBossBattleDialog::layoutFile()))
        dialog->show();
}

void SeptMainPage::onClickChangeNotifyBtn(CCObject*) {
    SeptChangeNotifyDialog* dialog = SeptChangeNotifyDialog::createWithCCBI(SeptChangeNotifyDialog::layoutFile());
    if (!dialog) return;
    dialog->initNotice();
    dialog->show();
}

void SeptMainPage::onClickOperationBtn(CCObject*) {
    OperateSeptDialog* dialog = OperateSeptDialog::createWithCCBI(OperateSeptDialog::layoutFile());
    if (dialog) dialog->showDialog();
}
