#include "MailPage.h"

#include "CallbackTable.h"
#include "NotificationHandlers.h"
#include "ConfirmDialog.h"
#include "DataManager.h"
#include "GameServices.h"
#include "ICommonUi.h"
#include "MailCell.h"
#include "MailDataManager.h"
#include "SharedRecords.h"
#include "MailReturnFriend.h"
#include "Notification.h"
#include "NotificationIds.h"
#include "ChallengeSenders.h"
#include "FriendSenders.h"
#include "MailSenders.h"
#include "SeptSenders.h"
#include "TipsNum.h"
#include "TipsNumLoader.h"
#include "cocoa/CCInteger.h"
#include "menu_nodes/CCMenuItem.h"
#include "platform/CCLog.h"
#include "tools/CCBLoading.h"
#include "tools/CCCustomUtils.h"
#include "tools/CCSceneBase.h"
#include "tools/CCTableViewAction.h"
#include "tools/CCTableViewExt.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

const char* const kSceneName = "MailPage";
const char* const kLayout = "ui_ccb/maillistpage.ccbi";
const char* const kRowLayout = "ui_ccb/maillistcell.ccbi";
const char* const kDialogLayout = "ui_ccb/mailDialog.ccbi";
const char* const kReplyLayout = "ui_ccb/mailreturnmessage.ccbi";
const char* const kSheet = "ui_mail.plist";
const int kPageTag = 1;
const int kPageZOrder = 10;
const int kReplyZOrder = 100;
const int kPhysicalShortage = 2;
const CCSize kCellSize(621, 150);
const float kSlideTime = 0.12f;
const float kSlideDelay = 0.05f;

const uint32_t kNewMail = 1;
const uint32_t kProcessedMail = 3;
const uint32_t kFriendRequest = 1;
const uint32_t kRevengeMail = 7;
const uint32_t kRevengeMail2 = 8;
const uint32_t kPlayerMessage = 12;
const uint32_t kClanRequest = 15;

const char* const kAgreeFrame = "mail_button_words_agree.png";
const char* const kRefuseFrame = "mail_button_word_refuse.png";
const char* const kRevengeFrame = "mail_button_word_baochou.png";
const char* const kReplyFrame = "mail_button_word_reply.png";
const char* const kCloseFrame = "btn_words_close.png";
const char* const kKnownFrame = "mail_button_word_known.png";

}  // namespace

CCScene* MailPage::scene() {
    MailPage* page = create();
    if (!page) return nullptr;
    CCSceneBase* scene = CCSceneBase::create(kSceneName);
    scene->addChild(page, kPageZOrder, kPageTag);
    return scene;
}

int MailPage::storeTagOfTab(int tab) {
    static const int kTags[kTabCount] = {0, 1, 2, 4};
    return tab >= 0 && tab < kTabCount ? kTags[tab] : 0;
}

MailPage::MailPage()
    : BasePage("MailPage", kLayout,
               {{"m_pTabItemAll", &m_pTabItems[0]},
                {"m_pTabItemBattle", &m_pTabItems[1]},
                {"m_pTabItemFriend", &m_pTabItems[2]},
                {"m_pTabItemSystem", &m_pTabItems[3]},
                {"m_pTipNum1", &m_pTipNums[0]},
                {"m_pTipNum2", &m_pTipNums[1]},
                {"m_pTipNum3", &m_pTipNums[2]},
                {"m_pTipsNum4", &m_pTipNums[3]}},
               CallbackTable<MailPage>(
                   {{"onTabItemClick", &MailPage::onTabItemClick}, {"onClickBackBtn", &MailPage::onClickBackBtn}})) {}

MailPage::~MailPage() { CCCustomUtils::sharedCustomUtils()->removeSpriteFramesFromFileLater(kSheet); }

CCNode* MailPage::readLayout(const char* layout) {
    return createNodeFromCCBI(layout, this, nullptr, "TipsNum", TipsNumLoader::loader());
}

int MailPage::rootZOrder() const { return kPageZOrder; }

bool MailPage::onLoaded() {
    if (!setupTableView()) {
        CCLogError("MailPage: %s lacks its list", kLayout);
        return false;
    }
    m_mails = MailDataManager::getInstance()->getMails();
    showTab(m_nCurrentTab);
    m_pTabItems[m_nCurrentTab]->selected();

    std::vector<uint32_t> newMails;
    for (const MailDataManager::Entry& mail : MailDataManager::mailsByTag(m_mails, 0))
        if (mail->getState() == kNewMail) newMails.push_back(mail->getId());
    MailSenders::sendReadMail(newMails);
    return true;
}

bool MailPage::setupTableView() {
    m_pTableView = dynamic_cast<CCTableViewExt*>(getRootNode()->getChildByTag(kTableTag));
    if (!m_pTableView) return false;
    m_pTableView->m_pExtDelegate = this;
    m_pTableView->m_tCellSize = kCellSize;
    return true;
}

void MailPage::onEnter() {
    BasePage::onEnter();
    // The mails may have changed while a page pushed over this one was shown.
    m_mails = MailDataManager::getInstance()->getMails();
    updateTabCounters();
    m_notifications.start();
}

void MailPage::onExit() {
    BasePage::onExit();
    m_notifications.stop();
}

void MailPage::onTabItemClick(CCObject* sender) {
    CCNode* item = dynamic_cast<CCNode*>(sender);
    if (!item || item->getTag() < 1 || item->getTag() > kTabCount) return;
    m_nCurrentTab = item->getTag() - 1;
    showTab(m_nCurrentTab);
}

void MailPage::onClickBackBtn(CCObject*) { Notification::post<kOpenHomePage>(); }

CCTableViewItem* MailPage::createTableViewItem(CCTableViewExt*, unsigned int) {
    MailCell* cell = MailCell::createWithCCBI(kRowLayout);
    if (!cell) return nullptr;
    cell->setImageLoader(&m_imageLoader);
    cell->setRows(this);
    return cell;
}

const MailInfo* MailPage::mailAtRow(unsigned row) const { return row < m_shown.size() ? m_shown[row].get() : nullptr; }

void MailPage::showTab(int tab) {
    m_shown = MailDataManager::mailsByTag(m_mails, storeTagOfTab(tab));
    m_pTableView->m_uRowCount = unsigned(m_shown.size());
    m_pTableView->reloadData();
    if (!m_shown.empty())
        m_pTableView->runAction(CCTableViewAction::create(kSlideTime, kSlideDelay, CCTableViewAction::kFromRight));
}

void MailPage::updateTabCounters() {
    for (int tab = 0; tab < kTabCount; ++tab) {
        const int waiting = MailDataManager::countUnhandled(m_mails, storeTagOfTab(tab));
        m_pTipNums[tab]->setVisible(waiting >= 1);
        if (waiting >= 1) m_pTipNums[tab]->setNumber(waiting);
    }
}

NotificationHandlers<MailPage> MailPage::notifications() {
    return {on<kMailsChanged>(&MailPage::onMailsChanged), on<kMailProcessed>(&MailPage::onMailProcessed),
            on<kMailDealPressed>(&MailPage::onMailDealPressed), on<kMailReplyReady>(&MailPage::onMailReplyReady)};
}

void MailPage::onMailsChanged(SharedRecords<MailInfo>* mails) {
    if (!mails) return;
    m_mails = mails->entries();
    showTab(m_nCurrentTab);
    updateTabCounters();
}

void MailPage::onMailProcessed() { updateTabCounters(); }

void MailPage::onMailDealPressed(engine::CCInteger* row) {
    if (row) onMailSelected(row->getValue());
}

void MailPage::onMailReplyReady(engine::CCObject* data) { sendReply(data); }

void MailPage::onMailSelected(int row) {
    if (row < 0 || size_t(row) >= m_shown.size()) return;
    const MailInfo& mail = *m_shown[size_t(row)];
    if (mail.getId() == 0) return;
    m_currentMailId = mail.getId();
    openMailDialog(mail);
}

void MailPage::openMailDialog(const MailInfo& mail) {
    std::string content;
    mail.getContent(content);
    const uint32_t kind = mail.getMailInfoId();
    const bool request = (kind == kFriendRequest || kind == kClanRequest) && mail.getState() != kProcessedMail;
    const bool revenge = kind == kRevengeMail || kind == kRevengeMail2;
    ConfirmDialog* dialog = nullptr;
    if (request) {
        dialog = ConfirmDialog::showWithCCBI(ConfirmDialog::kModeOkCancel, kDialogLayout, content.c_str(), this,
                                             menu_selector(MailPage::onAcceptRequest),
                                             menu_selector(MailPage::onRefuseRequest));
        if (dialog) {
            dialog->setLeftBtnSpriteFrame(kAgreeFrame);
            dialog->setRightBtnSpriteFrame(kRefuseFrame);
            // A friend request closed unanswered opens again as it was; a clan request counts as seen.
            if (kind == kClanRequest) dialog->setCloseCallback(menu_selector(MailPage::onProcessMail));
        }
    } else if (revenge || kind == kPlayerMessage) {
        dialog =
            ConfirmDialog::showWithCCBI(ConfirmDialog::kModeOkCancel, kDialogLayout, content.c_str(), this,
                                        revenge ? menu_selector(MailPage::onRevenge) : menu_selector(MailPage::onReply),
                                        menu_selector(MailPage::onProcessMail));
        if (dialog) {
            dialog->setLeftBtnSpriteFrame(revenge ? kRevengeFrame : kReplyFrame);
            dialog->setRightBtnSpriteFrame(kCloseFrame);
            dialog->setCloseCallback(menu_selector(MailPage::onProcessMail));
        }
    } else {
        dialog = ConfirmDialog::showWithCCBI(ConfirmDialog::kModeCancel, kDialogLayout, content.c_str(), this, nullptr,
                                             menu_selector(MailPage::onProcessMail));
        if (dialog) {
            dialog->setRightBtnSpriteFrame(kKnownFrame);
            dialog->setCloseCallback(menu_selector(MailPage::onProcessMail));
        }
    }
    if (!dialog) CCLogError("MailPage: %s cannot be read", kDialogLayout);
}

void MailPage::processCurrentMail() { MailSenders::sendProcessMail(m_currentMailId); }

void MailPage::onProcessMail(CCObject*) { processCurrentMail(); }

void MailPage::confirmCurrentMail(bool accept) {
    if (MailDataManager::Entry mail = MailDataManager::getInstance()->getMailById(m_currentMailId)) {
        if (mail->getMailInfoId() == kClanRequest)
            SeptSenders::sendConfirmAddSept(mail->getSourceId(), accept);
        else
            FriendSenders::sendConfirmAddFriend(mail->getSourceId(), accept);
    }
    processCurrentMail();
}

void MailPage::onAcceptRequest(CCObject*) { confirmCurrentMail(true); }

void MailPage::onRefuseRequest(CCObject*) { confirmCurrentMail(false); }

void MailPage::onRevenge(CCObject*) {
    MailDataManager::Entry mail = MailDataManager::getInstance()->getMailById(m_currentMailId);
    if (!mail) return processCurrentMail();
    if (DataManager::getInstance()->getRoleInfo().physical == 0)
        return GameServices::ui().showPurchaseDialog(kPhysicalShortage);
    processCurrentMail();
    ChallengeSenders::sendChallenge(mail->getSourceId());
}

void MailPage::onReply(CCObject*) {
    processCurrentMail();
    if (MailReturnFriend* reply = MailReturnFriend::createWithCCBI(kReplyLayout))
        getRootNode()->addChild(reply, kReplyZOrder);
}

void MailPage::sendReply(CCObject* sender) {
    MailReturnFriend* reply = dynamic_cast<MailReturnFriend*>(sender);
    if (!reply) return;
    if (MailDataManager::Entry mail = MailDataManager::getInstance()->getMailById(m_currentMailId))
        FriendSenders::sendLeaveMessage(mail->getSourceId(), reply->getText());
    reply->close();
}
