#include "PrivateChatDialog.h"

#include "BlackWords.h"
#include "ChatDialogManager.h"
#include "ChatInfo.h"
#include "ChatModel.h"
#include "ChatTableViewElement.h"
#include "DataManager.h"
#include "LoadingPage.h"
#include "MessageTips.h"
#include "NotificationManager.h"
#include "NotificationMsg.h"
#include "QorvLanguage.h"
#include "SenderWrapper.h"
#include "cocoa/CCArray.h"
#include "cocoa/CCDictionary.h"
#include "cocoa/CCInteger.h"
#include "cocoa/CCString.h"
#include "label_nodes/CCLabelTTF.h"
#include "platform/CCLog.h"
#include "support/ccUTF8.h"
#include "tools/CCBOwner.h"
#include "tools/CCDialogStack.h"
#include "tools/CCEditBoxExt.h"
#include "tools/CCTableViewExt.h"

#include <cstdio>
#include <ctime>

using namespace engine;

namespace {

const char* const kMineRow = "ui_ccb/chat_slot_myself.ccbi";
const char* const kOthersRow = "ui_ccb/chat_slot_others.ccbi";
const int kMaxLength = 50;
const int kSpeakerItem = 108;

const int kPurchaseAnswered = 1212;
const int kChatAnswered = 1224;
const int kChatArrived = 1225;
const int kConversationDeleted = 1226;
const int kItemsChanged = 1298;
const int kPrivateChatOpened = 1379;

const unsigned kEmptyText = 30001;
const unsigned kNoPartnerText = 30002;
const unsigned kTooLongText = 30003;
const unsigned kNameRefusedText = 30005;
const unsigned kTooSoonText = 30008;
const unsigned kTitleText = 30011;
const unsigned kBlackWordText = 43078;

void showRefusal(unsigned text) { showMessageTips(QorvLanguage::getInstance()->getText(text).c_str()); }

}  // namespace

PrivateChatDialog* PrivateChatDialog::createWithCCBI(const char* file) {
    PrivateChatDialog* dialog = new PrivateChatDialog();
    if (!dialog->initWithCCBI(file)) {
        CCLog("PrivateChatDialog: %s cannot be read or has no list", file);
        dialog->release();
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

PrivateChatDialog::~PrivateChatDialog() {
    if (m_pChatTarget) m_pChatTarget->release();
}

CCNode* PrivateChatDialog::member(const char* name) {
    return dynamic_cast<CCNode*>(getCCBOwner()->getMemberVariable(name));
}

CCEditBoxExt* PrivateChatDialog::getEditBox() { return dynamic_cast<CCEditBoxExt*>(member("m_pEditBox")); }

bool PrivateChatDialog::initWithCCBI(const char* file) {
    if (!CCDialog::initWithCCBI(file)) return false;
    CCBOwner* owner = getCCBOwner();
    owner->setMenuItemTarget("m_pBackBtn", this, menu_selector(PrivateChatDialog::onClickBackBtn));
    owner->setMenuItemTarget("m_pSendBtn", this, menu_selector(PrivateChatDialog::onClickSendBtn));
    owner->setMenuItemTarget("m_pDeleteBtn", this, menu_selector(PrivateChatDialog::onClickDeleteBtn));
    m_pTableView = dynamic_cast<CCTableViewExt*>(member("m_pTableView"));
    m_pChatToName = dynamic_cast<CCLabelTTF*>(member("m_pChatToName"));
    if (!m_pTableView) return false;
    m_pTableView->m_pExtDelegate = this;
    m_pTableView->m_tCellSize = CCSize(kRowWidth, kRowHeight);
    m_listSize = m_pTableView->getViewSize();
    m_pTableView->m_uRowCount = 0;
    const int priority = CCDialogStack::sharedDialogStack()->m_nBaseTouchPriority;
    m_pTableView->setTouchPriority(priority);
    if (CCEditBoxExt* box = getEditBox()) box->setTouchPriority(priority);
    refreshSpeakerNum();
    NotificationManager::getInstance()->postNotification(kPrivateChatOpened);
    return true;
}

void PrivateChatDialog::onEnter() {
    CCDialog::onEnter();
    NotificationManager::getInstance()->addObserver(this);
    markRead();
}

void PrivateChatDialog::onExit() {
    CCDialog::onExit();
    NotificationManager::getInstance()->removeObserver(this);
    ChatDialogManager::getInstance()->forgetPrivateChatDialog(this);
}

void PrivateChatDialog::setChatTarget(CCString* name) {
    if (name) name->retain();
    if (m_pChatTarget) m_pChatTarget->release();
    m_pChatTarget = name;
    if (m_pChatToName) {
        if (!name) return reloadChatList();
        m_pChatToName->setString(
            QorvLanguage::getInstance()->getTextWithStrings(kTitleText, {name->getCString()}).c_str());
    }
    markRead();
    reloadChatList();
}

void PrivateChatDialog::markRead() {
    if (m_pChatTarget) ChatModel::getInstance()->markConversationRead(m_pChatTarget->getCString());
}

CCArray* PrivateChatDialog::conversation() const {
    if (!m_pChatTarget) return nullptr;
    return dynamic_cast<CCArray*>(ChatModel::getInstance()->conversations->objectForKey(m_pChatTarget->getCString()));
}

ChatInfo* PrivateChatDialog::getChatInfo(unsigned index) {
    CCArray* lines = conversation();
    return lines && index < lines->count() ? dynamic_cast<ChatInfo*>(lines->objectAtIndex(index)) : nullptr;
}

CCTableViewItem* PrivateChatDialog::createTableViewItem(CCTableViewExt*, unsigned int index) {
    ChatInfo* info = getChatInfo(index);
    const bool mine = info && unsigned(info->sender_id) == DataManager::getInstance()->getRoleInfo().id;
    ChatTableViewElement* row = ChatTableViewElement::createWithCCBI(mine ? kMineRow : kOthersRow);
    if (row) row->setDelegate(this);
    return row;
}

void PrivateChatDialog::reloadChatList() {
    CCArray* lines = conversation();
    const unsigned count = lines ? lines->count() : 0;
    m_pTableView->m_uRowCount = count;
    m_pTableView->reloadData();
    m_pTableView->setTouchPriority(CCDialogStack::sharedDialogStack()->m_nBaseTouchPriority);
    if (float(count * kRowHeight) > m_pTableView->getViewSize().height) {
        m_pTableView->setContentOffset(CCPoint(m_pTableView->getContentOffset().x, 0), false);
        m_pTableView->scrollViewDidScroll(m_pTableView);
    }
}

void PrivateChatDialog::refreshSpeakerNum() {
    char count[16];
    std::snprintf(count, sizeof count, "%d", DataManager::getInstance()->getItemCountByInfoId(kSpeakerItem));
    getCCBOwner()->setLabelString("m_pSpeakerNum", count);
}

std::string PrivateChatDialog::stampedContent(const std::string& text) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[16];
    std::snprintf(stamp, sizeof stamp, " [%02d:%02d:%02d]", local.tm_hour, local.tm_min, local.tm_sec);
    return text + stamp;
}

void PrivateChatDialog::onClickSendBtn(CCObject*) {
    CCEditBoxExt* box = getEditBox();
    if (!box) return;
    if (!m_pChatTarget) return showRefusal(kNoPartnerText);
    const std::string text = box->getText() ? box->getText() : "";
    if (text.empty()) return showRefusal(kEmptyText);
    if (ccUTF8Length(text.c_str()) >= kMaxLength) return showRefusal(kTooLongText);
    if (containsBlackWord(text.c_str())) return showRefusal(kBlackWordText);
    SenderWrapper::getInstance()->sendChat_Request(ChatModel::kPrivate, stampedContent(text),
                                                   m_pChatTarget->getCString());
    box->setTextAndPlaceHolder("");
}

void PrivateChatDialog::onClickBackBtn(CCObject*) { ChatDialogManager::getInstance()->closePrivateChatDialog(); }

void PrivateChatDialog::onClickDeleteBtn(CCObject*) {
    if (!m_pChatTarget) return;
    ChatModel::getInstance()->removeConversation(m_pChatTarget->getCString());
    reloadChatList();
    NotificationManager::getInstance()->postNotification(kConversationDeleted);
}

void PrivateChatDialog::onNotification(NotificationMsg* message) {
    switch (message->id) {
        case kChatArrived:
            reloadChatList();
            markRead();
            break;
        case kChatAnswered: {
            refreshSpeakerNum();
            CCInteger* ret = dynamic_cast<CCInteger*>(message->first);
            const int code = ret ? ret->getValue() : 0;
            // A line the server took needs no tip: it comes back as a line.
            if (code == 2)
                showRefusal(kTooSoonText);
            else if (code == 1)
                showRefusal(kNameRefusedText);
            else if (code != 0)
                showErrorTips(code);
            break;
        }
        case kPurchaseAnswered:
            if (LoadingPage* loading = LoadingPage::getInstance()) loading->hide();
            refreshSpeakerNum();
            break;
        case kItemsChanged:
            refreshSpeakerNum();
            break;
        default:
            break;
    }
}
