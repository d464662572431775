#include "SeptAppointPage.h"

#include "CallbackTable.h"
#include "NotificationHandlers.h"
#include "ConfirmDialog.h"
#include "DataManager.h"
#include "LoadingPage.h"
#include "MessageTips.h"
#include "Notification.h"
#include "NotificationIds.h"
#include "QorvLanguage.h"
#include "SceneManager.h"
#include "SeptSenders.h"
#include "SeptAvatar.h"
#include "SeptConfig.h"
#include "SeptDataManager.h"
#include "SeptMemberInfo.h"
#include "SeptTexts.h"
#include "brel.pb.h"
#include "cocoa/CCArray.h"
#include "cocoa/CCBool.h"
#include "cocoa/CCInteger.h"
#include "label_nodes/CCLabelTTF.h"
#include "sprite_nodes/CCSprite.h"
#include "tools/CCBLoading.h"
#include "tools/CCCustomUtils.h"

#include <string>

using namespace engine;
using namespace engine::extension;

namespace {

const char* kSceneName = "SeptAppointPage";
const char* kSheet = "ui_sept_appoint.plist";
const int kRequestTimeout = 15;
const unsigned kDismissedText = 40037;
const unsigned kChangeMasterText = 41074;
const int kMaster = 1;
const int kOrdinary = 0;

void showLoading() {
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->show(kRequestTimeout);
}

void hideLoading() {
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->hide();
}

template <class Node>
Node* childOf(CCNode* parent, int tag) {
    return parent ? dynamic_cast<Node*>(parent->getChildByTag(tag)) : nullptr;
}

}  // namespace

int SeptAppointPage::buttonFor(bool masterChangeMode, int holderPosition, bool holderIsPlayer) {
    const bool empty = holderPosition < 0;
    if (masterChangeMode) return empty || holderPosition == kMaster ? kNoButton : kChangeMasterTag;
    if (empty) return kAppointTag;
    return holderPosition == kMaster || holderIsPlayer ? kNoButton : kDismissTag;
}

CCScene* SeptAppointPage::scene() { return BasePage::scene<SeptAppointPage>(kSceneName); }

SeptAppointPage::SeptAppointPage()
    : BasePage(kSceneName, layoutFile(),
               {{"m_pCell1", &m_pCellList[0]},
                {"m_pCell2", &m_pCellList[1]},
                {"m_pCell3", &m_pCellList[2]},
                {"m_pCell4", &m_pCellList[3]},
                {"m_pCell5", &m_pCellList[4]},
                {"m_pCell6", &m_pCellList[5]},
                {"m_pCell7", &m_pCellList[6]},
                {"m_pCell8", &m_pCellList[7]}},
               CallbackTable<SeptAppointPage>({{"onClickAppointBtn", &SeptAppointPage::onClickAppointBtn},
                                               {"onClickOutgoingBtn", &SeptAppointPage::onClickOutgoingBtn},
                                               {"onClickChangeMasterBtn", &SeptAppointPage::onClickChangeMasterBtn},
                                               {"onClickBackBtn", &SeptAppointPage::onClickBackBtn}})) {}

SeptAppointPage::~SeptAppointPage() { CCCustomUtils::sharedCustomUtils()->removeSpriteFramesFromFileLater(kSheet); }

bool SeptAppointPage::onLoaded() {
    if (auto* mode = dynamic_cast<CCBool*>(SceneManager::getInstance()->getSceneParam1()))
        m_bMasterChange = mode->getValue();
    return true;
}

void SeptAppointPage::onEnter() {
    BasePage::onEnter();
    m_notifications.start();
    SeptDataManager::getInstance()->requestMemberList(brel::LIST_ALLMEMBER);
    showLoading();
}

void SeptAppointPage::onExit() {
    m_notifications.stop();
    BasePage::onExit();
}

CCNode* SeptAppointPage::getCell(int position) const {
    return position >= 1 && position <= kPosts ? m_pCellList[position - 1] : nullptr;
}

NotificationHandlers<SeptAppointPage> SeptAppointPage::notifications() {
    return {on<kSeptMembers>(&SeptAppointPage::onSeptMembers),
            on<kSeptPositionsChanged>(&SeptAppointPage::onSeptPositionsChanged),
            on<kNoSept>(&SeptAppointPage::onNoSept)};
}

void SeptAppointPage::onSeptMembers() {
    refreshCells();
    hideLoading();
}

void SeptAppointPage::onSeptPositionsChanged() {
    showMessageTips(QorvLanguage::getInstance()->getText(kDismissedText).c_str());
    hideLoading();
}

void SeptAppointPage::onNoSept() {
    hideLoading();
    Notification::post<kOpenHomePage>();
}

void SeptAppointPage::refreshCells() {
    for (int position = 1; position <= kPosts; ++position)
        fillCell(getCell(position), SeptDataManager::getInstance()->findMemberByPosition(position));
}

void SeptAppointPage::fillCell(CCNode* cell, SeptMemberInfo* holder) {
    showButtons(cell, holder);
    if (auto* level = childOf<CCLabelTTF>(cell, kLevelTag))
        level->setString(holder ? ("LV " + std::to_string(holder->getLevel())).c_str() : "");
    if (auto* name = childOf<CCLabelTTF>(cell, kNameTag)) name->setString(holder ? holder->getName().c_str() : "");
    CCNode* avatar = childOf<CCNode>(cell, kAvatarTag);
    if (!avatar) return;
    const int hero = holder ? holder->getPreviewKnightInfo()->getKnightInfoId() : 0;
    if (hero == 0) {
        avatar->removeAllChildrenWithCleanup(true);
    } else if (auto* holderSprite = dynamic_cast<CCSprite*>(avatar)) {
        showSeptHeroAvatar(holderSprite, &m_imageLoader, hero);
    }
}

// The buttons name no member: a tap finds the post's holder afresh, so that a list that arrived in
// between never leaves a button pointing at a member that is gone.
void SeptAppointPage::showButtons(CCNode* cell, SeptMemberInfo* holder) {
    CCNode* buttons = childOf<CCNode>(cell, kButtonsTag);
    if (!buttons) return;
    const bool isPlayer = holder && unsigned(holder->getId()) == DataManager::getInstance()->getRoleInfo().id;
    const int shown = buttonFor(m_bMasterChange, holder ? holder->getPosition() : -1, isPlayer);
    buttons->setVisible(shown != kNoButton);
    if (shown == kNoButton) return;
    for (int tag : {kChangeMasterTag, kAppointTag, kDismissTag})
        if (CCNode* button = buttons->getChildByTag(tag)) button->setVisible(tag == shown);
}

void SeptAppointPage::onClickAppointBtn(CCObject* sender) {
    for (int position = 1; position <= kPosts; ++position) {
        CCNode* buttons = childOf<CCNode>(getCell(position), kButtonsTag);
        if (!buttons || buttons->getChildByTag(kAppointTag) != sender) continue;
        Notification::post<kOpenSeptCandidateList>(nullptr, CCInteger::create(position));
        return;
    }
}

// The holder of the post whose cell holds the tapped button of this tag; null when none.
static SeptMemberInfo* holderOfButton(const SeptAppointPage& page, CCObject* sender, int tag) {
    for (int position = 1; position <= SeptAppointPage::kPosts; ++position) {
        CCNode* buttons = childOf<CCNode>(page.getCell(position), SeptAppointPage::kButtonsTag);
        if (buttons && buttons->getChildByTag(tag) == sender)
            return SeptDataManager::getInstance()->findMemberByPosition(position);
    }
    return nullptr;
}

void SeptAppointPage::onClickOutgoingBtn(CCObject* sender) {
    SeptMemberInfo* member = holderOfButton(*this, sender, kDismissTag);
    if (!member) return;
    m_nChosenRoleId = unsigned(member->getId());
    const std::string text =
        getSeptAppointConfirmText(member->getName(), SeptConfig::getInstance()->getPositionName(kOrdinary));
    ConfirmDialog::show(ConfirmDialog::kModeOkCancel, text.c_str(), this,
                        menu_selector(SeptAppointPage::onConfirmOutgoing), nullptr);
}

void SeptAppointPage::onClickChangeMasterBtn(CCObject* sender) {
    SeptMemberInfo* member = holderOfButton(*this, sender, kChangeMasterTag);
    if (!member) return;
    m_nChosenRoleId = unsigned(member->getId());
    ConfirmDialog::show(ConfirmDialog::kModeOkCancel, QorvLanguage::getInstance()->getText(kChangeMasterText).c_str(),
                        this, menu_selector(SeptAppointPage::onConfirmChangeMaster), nullptr);
}

void SeptAppointPage::onConfirmOutgoing(CCObject*) {
    if (!m_nChosenRoleId) return;
    SeptSenders::sendResetPosition(m_nChosenRoleId);
    showLoading();
}

void SeptAppointPage::onConfirmChangeMaster(CCObject*) {
    if (!m_nChosenRoleId) return;
    SeptSenders::sendChangeMaster(m_nChosenRoleId);
    showLoading();
}

void SeptAppointPage::onClickBackBtn(CCObject*) { Notification::post<kOpenSeptMainPage>(); }
