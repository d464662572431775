#include "SeptMainPage.h"

#include "CallbackTable.h"
#include "NotificationHandlers.h"
#include "LoadingPage.h"
#include "Notification.h"
#include "NotificationIds.h"
#include "OperateSeptDialog.h"
#include "SeptBossBattleDialog.h"
#include "SeptChangeNotifyDialog.h"
#include "SeptConfig.h"
#include "SeptDataManager.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItem.h"
#include "sprite_nodes/CCSprite.h"
#include "tools/CCBLoading.h"
#include "tools/CCCustomUtils.h"

#include <string>

using namespace engine;
using namespace engine::extension;

namespace {

const char* kSceneName = "SeptMainPage";
const char* kBackground = "mainresource/bg/4.jpg";
const float kBackgroundScale = 1.6f;
const int kRootZOrder = 10;

void setNumber(CCLabelTTF* label, int value) { label->setString(std::to_string(value).c_str()); }

}  // namespace

CCScene* SeptMainPage::scene() { return BasePage::scene<SeptMainPage>(kSceneName); }

SeptMainPage::SeptMainPage()
    : BasePage("SeptMainPage", layoutFile(),
               {{"m_pLabelSeptName", &m_pLabelSeptName},
                {"m_pLabelMasterName", &m_pLabelMasterName},
                {"m_pLabelSecondMasterName", &m_pLabelSecondMasterName},
                {"m_pLabelContribute", &m_pLabelContribute},
                {"m_pLabelMemberNum", &m_pLabelMemberNum},
                {"m_pLabelNotice", &m_pLabelNotice},
                {"m_pLabelHonor", &m_pLabelHonor},
                {"m_pChangeNotifyBtn", &m_pChangeNotifyBtn},
                {"m_pSpriteBG", &m_pSpriteBG},
                {"m_pLabelRank", &m_pLabelRank}},
               CallbackTable<SeptMainPage>({{"onClickMemberBtn", &SeptMainPage::onClickMemberBtn},
                                            {"onClickShopBtn", &SeptMainPage::onClickShopBtn},
                                            {"onClickEventBtn", &SeptMainPage::onClickEventBtn},
                                            {"onClickDevelopBtn", &SeptMainPage::onClickDevelopBtn},
                                            {"onClickTechBtn", &SeptMainPage::onClickTechBtn},
                                            {"onClickBattleBtn", &SeptMainPage::onClickBattleBtn},
                                            {"onClickChangeNotifyBtn", &SeptMainPage::onClickChangeNotifyBtn},
                                            {"onClickOperationBtn", &SeptMainPage::onClickOperationBtn}})) {}

SeptMainPage::~SeptMainPage() {
    CCCustomUtils* utils = CCCustomUtils::sharedCustomUtils();
    utils->removeSpriteFramesFromFileLater("ui_sept.plist");
    utils->removeSpriteFramesFromFileLater("ui_sept_dialog.plist");
    utils->removeSpriteFramesFromFileLater("ui_sept_operation_btn.plist");
}

int SeptMainPage::rootZOrder() const { return kRootZOrder; }

bool SeptMainPage::onLoaded() {
    m_imageLoader.loadImage(kBackground, m_pSpriteBG, true, nullptr, nullptr);
    m_pSpriteBG->setScale(kBackgroundScale);
    return true;
}

void SeptMainPage::onEnter() {
    BasePage::onEnter();
    m_notifications.start();
    refresh();
}

void SeptMainPage::onExit() {
    BasePage::onExit();
    m_notifications.stop();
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

NotificationHandlers<SeptMainPage> SeptMainPage::notifications() {
    return {on<kInSept>(&SeptMainPage::onInSept), on<kNoSept>(&SeptMainPage::onNoSept),
            on<kSeptQuit>(&SeptMainPage::onNoSept), on<kSeptNotifyChanged>(&SeptMainPage::onSeptNotifyChanged)};
}

void SeptMainPage::onInSept() {
    refresh();
    return;
    // The game state drops the clan too: a disband or a leave from the operations dialog (only
    // the member page answers 1262 otherwise) would leave the player holding the clan he lost.
}

void SeptMainPage::onNoSept() {
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->hide();
    SeptDataManager::getInstance()->reset();
    Notification::post<kOpenHomePage>();
}

void SeptMainPage::onSeptNotifyChanged() {
    refreshNotice();
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->hide();
}

void SeptMainPage::onClickMemberBtn(CCObject*) { Notification::post<kOpenSeptMemberPage>(); }
void SeptMainPage::onClickShopBtn(CCObject*) { Notification::post<kOpenSeptShopPage>(); }
void SeptMainPage::onClickEventBtn(CCObject*) { Notification::post<kOpenSeptEventPage>(); }
void SeptMainPage::onClickDevelopBtn(CCObject*) { Notification::post<kOpenSeptDevelopPage>(); }
void SeptMainPage::onClickTechBtn(CCObject*) { Notification::post<kOpenSeptTechnologyPage>(); }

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
