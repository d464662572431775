#include "ChatDialog.h"

#include "ChatConfig.h"
#include "NotificationHandlers.h"
#include "ChatDialogParts.h"
#include "ChatInfo.h"
#include "ChatModel.h"
#include "DataManager.h"
#include "HeldItems.h"
#include "GameServices.h"
#include "IChatWindows.h"
#include "ICommonUi.h"
#include "IGuideSteps.h"
#include "LoadingPage.h"
#include "MessageTips.h"
#include "Notification.h"
#include "NotificationIds.h"
#include "QorvLanguage.h"
#include "ChatSenders.h"
#include "RoleSenders.h"
#include "SeptDataManager.h"
#include "ServerTime.h"
#include "actions/CCRepeatForever.h"
#include "actions/CCScaleTo.h"
#include "actions/CCSequence.h"
#include "cocoa/CCArray.h"
#include "cocoa/CCDictionary.h"
#include "cocoa/CCInteger.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItem.h"
#include "support/ccUTF8.h"
#include "tools/CCBOwner.h"
#include "tools/CCCustomUtils.h"
#include "tools/CCDialogStack.h"
#include "tools/CCEditBoxExt.h"
#include "tools/CCTabMenu.h"
#include "tools/CCTableViewExt.h"

#include <ctime>
#include <string>

using namespace engine;

namespace {

const char* const kSheet = "ui_chat.plist";
const int kPrivateTab = 2;
const int kClanTab = 3;
const int kGuideChatStep = 31;
const int kClanChatLevel = 25;

const unsigned kNameRefusedText = 30005;
const unsigned kTooSoonText = 30008;
const unsigned kNoNameText = 30009;
const unsigned kPrivateTabText = 30010;
const unsigned kNameTooLongText = 30019;
const unsigned kNotInClanText = 43123;
const unsigned kClanLevelText = 99905;
const int kCoolDownMin = 1;
const int kCoolDownMax = 5;

std::string languageText(unsigned id) { return QorvLanguage::getInstance()->getText(id); }

}  // namespace

ChatDialog::~ChatDialog() { CCCustomUtils::sharedCustomUtils()->removeSpriteFramesFromFileLater(kSheet); }

// Without its list the dialog is not made; the layout may leave out any other member.
ChatDialog::ChatDialog()
    : LayoutOwner("ChatDialog",
                  {{"m_pTableView", &m_pTableView},
                   PageMember::optional("m_tabBtn_1", &m_pTabs[0]),
                   PageMember::optional("m_tabBtn_2", &m_pTabs[1]),
                   PageMember::optional("m_tabBtn_3", &m_pTabs[2]),
                   PageMember::optional("m_tabBtn_4", &m_pTabs[3]),
                   PageMember::optional("m_pSendBtn", &m_pSendBtn),
                   PageMember::optional("m_pSearchBtn", &m_pSearchBtn),
                   PageMember::optional("m_pContentNode", &m_pContentNode),
                   PageMember::optional("m_pSearchNode", &m_pSearchNode),
                   PageMember::optional("m_pEditBox", &m_pEditBox),
                   PageMember::optional("m_pEditBoxSearch", &m_pEditBoxSearch),
                   PageMember::optional("m_pPrivateBg", &m_pPrivateBg),
                   PageMember::optional("m_pPrivateNullDesc", &m_pPrivateNullDesc),
                   PageMember::optional("m_pSpeakerNum", &m_pSpeakerNum),
                   PageMember::optional("m_pNewPrivate", &m_pNewPrivate)},
                  {}) {}

bool ChatDialog::initWithCCBI(const char* file) {
    if (!CCDialog::initWithCCBI(file) || !members().allBound(file)) return false;
    getCCBOwner()->setMenuItemTarget("m_pCloseBtn", this, menu_selector(ChatDialog::onClickCloseBtn));
    if (m_pSendBtn) m_pSendBtn->setTarget(this, menu_selector(ChatDialog::onClickSendBtn));
    if (m_pSearchBtn) m_pSearchBtn->setTarget(this, menu_selector(ChatDialog::onClickSearchBtn));
    for (CCMenuItem* tab : m_pTabs)
        if (tab) tab->setTarget(this, menu_selector(ChatDialog::onClickTabBtn));
    if (m_pContentNode) {
        m_contentSize = m_pContentNode->getContentSize();
        m_contentPosition = m_pContentNode->getPosition();
    }
    m_listSize = m_pTableView->getViewSize();
    m_listPosition = m_pTableView->getPosition();

    m_pTableView->m_pExtDelegate = this;
    m_pTableView->m_tCellSize = CCSize(kRowWidth, kRowHeight);
    m_pTableView->m_uRowCount = 0;
    const int priority = CCDialogStack::sharedDialogStack()->m_nBaseTouchPriority;
    m_pTableView->setTouchPriority(priority);
    for (CCEditBoxExt* edit : {m_pEditBox, m_pEditBoxSearch})
        if (edit) {
            edit->setTouchPriority(priority);
            // A line and a name are refused from this length on: the field stops before it.
            edit->setMaxLength(kMaxLength - 1);
        }

    refreshSpeakerNum();
    selectFirstTab();
    m_nCurrentTab = 0;
    switchTab(0);
    setNewPrivateVisible(ChatModel::getInstance()->hasUnreadConversation());
    ChatModel::getInstance()->has_new_message = false;
    return true;
}

void ChatDialog::onEnter() {
    CCDialog::onEnter();
    m_notifications.start();
    IGuideSteps* guide = GameServices::guide();
    if (guide && guide->getCurrentGuideId() == kGuideChatStep)
        if (m_pEditBox) m_pEditBox->setTextAndPlaceHolder(ChatConfig::getInstance()->getRandomPhrase().c_str());
}

void ChatDialog::onExit() {
    CCDialog::onExit();
    m_notifications.stop();
    if (m_pWindows) m_pWindows->forgetChatDialog(this);
}

void ChatDialog::openConversation(CCString* partner) {
    if (m_pWindows) m_pWindows->showPrivateChatDialog(partner);
}

bool ChatDialog::setInputText(const char* text) {
    if (!text || !m_pEditBox) return false;
    if (m_nCurrentTab != 0) {
        selectFirstTab();
        m_nCurrentTab = 0;
        switchTab(0);
    }
    m_pEditBox->setTextAndPlaceHolder(text);
    return true;
}

// The tab menu keeps one tab selected: the one it is told of leaves the others unselected.
void ChatDialog::selectFirstTab() {
    CCMenuItem* first = m_pTabs[0];
    if (!first) return;
    if (CCTabMenu* tabs = dynamic_cast<CCTabMenu*>(first->getParent()))
        tabs->setSelectedItem(first);
    else
        first->selected();
}

void ChatDialog::switchTab(int tab) {
    if (tab < 0 || tab >= kTabCount) return;
    const bool privateTab = tab == kPrivateTab;
    for (CCNode* node : {static_cast<CCNode*>(m_pEditBox), static_cast<CCNode*>(m_pSendBtn)})
        if (node) node->setVisible(!privateTab);
    if (m_pSearchNode) m_pSearchNode->setVisible(privateTab);
    if (m_pPrivateBg) m_pPrivateBg->setVisible(privateTab);
    if (privateTab) {
        showNoConversation();
        m_pTableView->setViewSize(m_listSize);
        m_pTableView->setPosition(m_listPosition);
    } else {
        m_pTableView->setViewSize(m_contentSize);
        m_pTableView->setPosition(m_contentPosition);
        if (m_pEditBox) m_pEditBox->setPlaceHolder("");
    }
    reloadChatList();
}

CCArray* ChatDialog::linesOfTab() const {
    ChatModel* chats = ChatModel::getInstance();
    switch (m_nCurrentTab) {
        case 0:
            return chats->world_messages;
        case 1:
            return chats->all_messages;
        case kClanTab:
            return chats->clan_messages;
        default:
            return nullptr;
    }
}

unsigned ChatDialog::getChatCount() {
    if (m_nCurrentTab == kPrivateTab) return ChatModel::getInstance()->conversations->count();
    CCArray* lines = linesOfTab();
    return lines ? lines->count() : 0;
}

ChatInfo* ChatDialog::getChatInfo(unsigned index) {
    if (m_nCurrentTab != kPrivateTab) {
        CCArray* lines = linesOfTab();
        return lines && index < lines->count() ? dynamic_cast<ChatInfo*>(lines->objectAtIndex(index)) : nullptr;
    }
    CCArray* partners = ChatModel::getInstance()->conversations->allKeys();
    if (!partners || index >= partners->count()) return nullptr;
    CCString* partner = static_cast<CCString*>(partners->objectAtIndex(index));
    CCArray* conversation =
        dynamic_cast<CCArray*>(ChatModel::getInstance()->conversations->objectForKey(partner->getCString()));
    return conversation && conversation->count() > 0 ? dynamic_cast<ChatInfo*>(conversation->lastObject()) : nullptr;
}

CCTableViewItem* ChatDialog::createTableViewItem(CCTableViewExt*, unsigned int index) {
    return ChatDialogParts::createRow(getChatInfo(index), this);
}

void ChatDialog::reloadChatList() { ChatDialogParts::showRows(m_pTableView, getChatCount(), kRowHeight); }

void ChatDialog::refreshSpeakerNum() {
    ChatDialogParts::showSpeakerCount(m_pSpeakerNum, DataManager::getInstance()->heldItems());
}

void ChatDialog::showNoConversation() {
    if (m_pPrivateNullDesc) m_pPrivateNullDesc->setVisible(ChatModel::getInstance()->conversations->count() == 0);
}

void ChatDialog::setNewPrivateVisible(bool on) {
    CCNode* mark = m_pNewPrivate;
    if (!mark || mark->isVisible() == on) return;
    mark->stopAllActions();
    mark->setVisible(on);
    if (!on) return;
    mark->setScale(0.6f);
    mark->runAction(CCRepeatForever::create(
        CCSequence::createWithTwoActions(CCScaleTo::create(0.6f, 0.8f), CCScaleTo::create(0.6f, 0.6f))));
}

void ChatDialog::showRefusal(unsigned text) { showMessageTips(languageText(text).c_str()); }

std::string ChatDialog::stampedContent(const std::string& text, int64_t serverTime) {
    return ChatDialogParts::stamped(text, std::time_t(serverTime));
}

void ChatDialog::onClickSendBtn(CCObject*) {
    const RoleInfo& role = DataManager::getInstance()->getRoleInfo();
    if (m_nCurrentTab <= 1 && role.vip == 0 && DataManager::getInstance()->getItemCountByInfoId(kSpeakerItem) < 1) {
        GameServices::ui().showBuyItemDialog(kSpeakerItem);
        return;
    }
    CCEditBoxExt* box = m_pEditBox;
    const std::string text = box && box->getText() ? box->getText() : "";
    if (const unsigned refusal = ChatDialogParts::refusalOfLine(text)) return showRefusal(refusal);
    const int64_t now = ServerTime::getInstance()->getCurrentTime();
    uint32_t type = ChatModel::kWorld;
    if (m_nCurrentTab == kClanTab) {
        if (role.level < kClanChatLevel)
            return showMessageTips((std::to_string(kClanChatLevel) + languageText(kClanLevelText)).c_str());
        if (!SeptDataManager::getInstance()->hasSept()) return showRefusal(kNotInClanText);
        type = ChatModel::kClan;
    } else if (m_nCurrentTab == kPrivateTab) {
        return showRefusal(kPrivateTabText);
    } else if (now - m_lastSendTime >= kCoolDownMin && now - m_lastSendTime <= kCoolDownMax) {
        return showRefusal(kTooSoonText);
    }
    ChatSenders::sendChat_Request(type, stampedContent(text, now), nullptr);
    box->setTextAndPlaceHolder("");
    m_lastSendTime = now;
    IGuideSteps* guide = GameServices::guide();
    if (guide && guide->getCurrentGuideId() == kGuideChatStep) RoleSenders::sendGuide(kGuideChatStep, 0);
}

void ChatDialog::onClickSearchBtn(CCObject*) {
    CCEditBoxExt* box = m_pEditBoxSearch;
    const std::string name = box && box->getText() ? box->getText() : "";
    if (name.empty()) return showRefusal(kNoNameText);
    box->setTextAndPlaceHolder("");
    if (ccUTF8Length(name.c_str()) >= kMaxLength) return showRefusal(kNameTooLongText);
    ChatSenders::sendChat_Request(ChatModel::kPrivate, "Hi", name.c_str());
}

void ChatDialog::onClickTabBtn(CCObject* sender) {
    CCNode* tab = dynamic_cast<CCNode*>(sender);
    if (!tab) return;
    m_nCurrentTab = tab->getTag() - 1;
    switchTab(m_nCurrentTab);
}

void ChatDialog::onClickCloseBtn(CCObject*) {
    close();
    Notification::post<kGuideProgress>();
}

NotificationHandlers<ChatDialog> ChatDialog::notifications() {
    return {on<kChatArrived>(&ChatDialog::onChatArrived),
            on<kChatAnswered>(&ChatDialog::onChatAnswered),
            on<kConversationDeleted>(&ChatDialog::onConversationDeleted),
            on<kPrivateChatOpened>(&ChatDialog::onPrivateChatOpened),
            on<kItemPurchased>(&ChatDialog::onItemPurchased),
            on<kItemsChanged>(&ChatDialog::onItemsChanged)};
}

void ChatDialog::onChatArrived(engine::CCInteger* first) {
    reloadChatList();
    if (first && first->getValue() == ChatModel::kPrivate && !(m_pWindows && m_pWindows->isPrivateChatShowing()))
        setNewPrivateVisible(true);
    ChatModel::getInstance()->has_new_message = false;
    if (m_nCurrentTab == kPrivateTab) showNoConversation();
}

void ChatDialog::onChatAnswered(engine::CCInteger* first) {
    refreshSpeakerNum();
    // A line the server took needs no tip: it comes back as a line.
    const int ret = first ? first->getValue() : 0;
    if (ret == 2)
        showRefusal(kTooSoonText);
    else if (ret == 1 && m_nCurrentTab == kPrivateTab)
        showRefusal(kNameRefusedText);
    else if (ret != 0 && ret != 1)
        showErrorTips(ret);
}

void ChatDialog::onConversationDeleted() { reloadChatList(); }

void ChatDialog::onPrivateChatOpened() { setNewPrivateVisible(false); }

void ChatDialog::onItemPurchased() {
    if (LoadingPage* loading = LoadingPage::getInstance()) loading->hide();
    refreshSpeakerNum();
}

void ChatDialog::onItemsChanged(HeldItems* held) {
    if (held) ChatDialogParts::showSpeakerCount(m_pSpeakerNum, *held);
}
