#include "PrivateChatDialog.h"

#include "ChatDialogParts.h"
#include "NotificationHandlers.h"
#include "ChatInfo.h"
#include "ChatModel.h"
#include "DataManager.h"
#include "HeldItems.h"
#include "IChatWindows.h"
#include "LoadingPage.h"
#include "MessageTips.h"
#include "Notification.h"
#include "NotificationIds.h"
#include "QorvLanguage.h"
#include "ChatSenders.h"
#include "cocoa/CCArray.h"
#include "cocoa/CCDictionary.h"
#include "cocoa/CCInteger.h"
#include "cocoa/CCString.h"
#include "label_nodes/CCLabelTTF.h"
#include "tools/CCBOwner.h"
#include "tools/CCDialogStack.h"
#include "tools/CCEditBoxExt.h"
#include "tools/CCTableViewExt.h"

#include <ctime>

using namespace engine;

namespace {

const unsigned kNoPartnerText = 30002;
const unsigned kNameRefusedText = 30005;
const unsigned kTooSoonText = 30008;
const unsigned kTitleText = 30011;

void showRefusal(unsigned text) { showMessageTips(QorvLanguage::getInstance()->getText(text).c_str()); }

}  // namespace

PrivateChatDialog::~PrivateChatDialog() {
    if (m_pChatTarget) m_pChatTarget->release();
}

// Without its list the dialog is not made; the layout may leave out any other member.
PrivateChatDialog::PrivateChatDialog()
    : LayoutOwner("PrivateChatDialog",
                  {{"m_pTableView", &m_pTableView},
                   PageMember::optional("m_pChatToName", &m_pChatToName),
                   PageMember::optional("m_pSendBtn", &m_pSendBtn),
                   PageMember::optional("m_pDeleteBtn", &m_pDeleteBtn),
                   PageMember::optional("m_pEditBox", &m_pEditBox),
                   PageMember::optional("m_pSpeakerNum", &m_pSpeakerNum)},
                  {}) {}

bool PrivateChatDialog::initWithCCBI(const char* file) {
    if (!CCDialog::initWithCCBI(file)) return false;
    getCCBOwner()->setMenuItemTarget("m_pBackBtn", this, menu_selector(PrivateChatDialog::onClickBackBtn));
    if (m_pSendBtn) m_pSendBtn->setTarget(this, menu_selector(PrivateChatDialog::onClickSendBtn));
    if (m_pDeleteBtn) m_pDeleteBtn->setTarget(this, menu_selector(PrivateChatDialog::onClickDeleteBtn));
    if (!members().allBound(file)) return false;
    m_pTableView->m_pExtDelegate = this;
    m_pTableView->m_tCellSize = CCSize(kRowWidth, kRowHeight);
    m_listSize = m_pTableView->getViewSize();
    m_pTableView->m_uRowCount = 0;
    const int priority = CCDialogStack::sharedDialogStack()->m_nBaseTouchPriority;
    m_pTableView->setTouchPriority(priority);
    if (m_pEditBox) m_pEditBox->setTouchPriority(priority);
    refreshSpeakerNum();
    Notification::post<kPrivateChatOpened>();
    return true;
}

void PrivateChatDialog::onEnter() {
    CCDialog::onEnter();
    m_notifications.start();
    markRead();
}

void PrivateChatDialog::onExit() {
    CCDialog::onExit();
    m_notifications.stop();
    if (m_pWindows) m_pWindows->forgetPrivateChatDialog(this);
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
    return ChatDialogParts::createRow(getChatInfo(index), this);
}

void PrivateChatDialog::reloadChatList() {
    CCArray* lines = conversation();
    ChatDialogParts::showRows(m_pTableView, lines ? lines->count() : 0, kRowHeight);
}

void PrivateChatDialog::refreshSpeakerNum() {
    ChatDialogParts::showSpeakerCount(m_pSpeakerNum, DataManager::getInstance()->heldItems());
}

std::string PrivateChatDialog::stampedContent(const std::string& text) {
    return ChatDialogParts::stamped(text, std::time(nullptr));
}

void PrivateChatDialog::onClickSendBtn(CCObject*) {
    CCEditBoxExt* box = m_pEditBox;
    if (!box) return;
    if (!m_pChatTarget) return showRefusal(kNoPartnerText);
    const std::string text = box->getText() ? box->getText() : "";
    if (const unsigned refusal = ChatDialogParts::refusalOfLine(text)) return showRefusal(refusal);
    ChatSenders::sendChat_Request(ChatModel::kPrivate, stampedContent(text), m_pChatTarget->getCString());
    box->setTextAndPlaceHolder("");
}

void PrivateChatDialog::onClickBackBtn(CCObject*) {
    if (m_pWindows) m_pWindows->closePrivateChatDialog();
}

void PrivateChatDialog::openConversation(CCString* partner) {
    if (m_pWindows) m_pWindows->showPrivateChatDialog(partner);
}

void PrivateChatDialog::onClickDeleteBtn(CCObject*) {
    if (!m_pChatTarget) return;
    ChatModel::getInstance()->removeConversation(m_pChatTarget->getCString());
    reloadChatList();
    Notification::post<kConversationDeleted>();
}

NotificationHandlers<PrivateChatDialog> PrivateChatDialog::notifications() {
    return {on<kChatArrived>(&PrivateChatDialog::onChatArrived), on<kChatAnswered>(&PrivateChatDialog::onChatAnswered),
            on<kItemPurchased>(&PrivateChatDialog::onItemPurchased),
            on<kItemsChanged>(&PrivateChatDialog::onItemsChanged)};
}

void PrivateChatDialog::onChatArrived() {
    reloadChatList();
    markRead();
}

void PrivateChatDialog::onChatAnswered(engine::CCInteger* ret) {
    refreshSpeakerNum();
    const int code = ret ? ret->getValue() : 0;
    // A line the server took needs no tip: it comes back as a line.
    if (code == 2)
        showRefusal(kTooSoonText);
    else if (code == 1)
        showRefusal(kNameRefusedText);
    else if (code != 0)
        showErrorTips(code);
}

void PrivateChatDialog::onItemPurchased() {
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->hide();
    refreshSpeakerNum();
}

void PrivateChatDialog::onItemsChanged(HeldItems* held) {
    if (held) ChatDialogParts::showSpeakerCount(m_pSpeakerNum, *held);
}
