#include "ChatTableViewElement.h"

#include "ChatDialogDelegate.h"
#include "ChatInfo.h"
#include "ChatModel.h"
#include "ConfigDataManager.h"
#include "ConfirmDialog.h"
#include "CoreTableRecords.h"
#include "DataManager.h"
#include "GUI/CCControlExtension/CCScale9Sprite.h"
#include "QorvLanguage.h"
#include "FriendSenders.h"
#include "actions/CCDelayTime.h"
#include "actions/CCRepeatForever.h"
#include "actions/CCSequence.h"
#include "actions/CCTintTo.h"
#include "cocoa/CCString.h"
#include "label_nodes/CCLabelTTF.h"
#include "menu_nodes/CCMenuItem.h"
#include "sprite_nodes/CCSprite.h"
#include "Foundation/UTF8.h"
#include "tools/CCDialogStack.h"
#include "tools/CCLabelTTFLoaderExt.h"
#include "tools/CCTableViewMenu.h"

#include <cstdint>
#include <cstdio>
#include <string>

using namespace engine;
using namespace engine::extension;

namespace {

const char* const kMineLayout = "ui_ccb/chat_slot_myself.ccbi";
const char* const kOthersLayout = "ui_ccb/chat_slot_others.ccbi";
const unsigned kAddFriendText = 16001;
const char* const kInviteTitle = "com_haoyouyaoqing.png";
const ccColor3B kVipColour = {238, 0, 179};
const ccColor3B kBlinkColour = {255, 252, 186};
const ccColor3B kPlainColour = {255, 255, 255};
const int kVipFontSize = 24;

unsigned roleId() { return DataManager::getInstance()->getRoleInfo().id; }

// The icon of a hero id, or of the default hero when the id has no row.
std::string avatarIcon(int heroId) {
    ConfigDataManager* config = ConfigDataManager::getInstance();
    const HeroCfg* hero = heroId > 0 ? config->getHeroCfg(unsigned(heroId)) : nullptr;
    if (!hero) hero = config->getHeroCfg(ChatTableViewElement::kDefaultAvatarHero);
    return hero ? hero->icon_path : std::string();
}

// The partner's role id of a conversation's line: 0 when the player sent it, as the line does not
// carry the receiver's id.
unsigned partnerId(const ChatInfo& info) { return unsigned(info.sender_id) == roleId() ? 0 : unsigned(info.sender_id); }

// A button that opens the conversation with a partner: the name as user object, the id as user data.
void setPartner(CCNode* button, CCString* name, unsigned id) {
    button->setUserObject(name);
    button->setUserData(reinterpret_cast<void*>(uintptr_t(id)));
}

}  // namespace

ChatTableViewElement::ChatTableViewElement()
    : LayoutOwner(
          "ChatTableViewElement",
          {PageMember::optional("m_pCellBg", &m_pCellBg), PageMember::optional("m_pTableViewMenu", &m_pTableViewMenu),
           PageMember::optional("m_pAvatarBtn", &m_pAvatarBtn), PageMember::optional("m_pName", &m_pName),
           PageMember::optional("m_pText", &m_pText), PageMember::optional("m_pAddFriendMenu", &m_pAddFriendMenu),
           PageMember::optional("m_pAddFriend", &m_pAddFriend), PageMember::optional("m_pCheckBtn", &m_pCheckBtn)},
          {}) {}

std::string ChatTableViewElement::vipTag(int vip) {
    if (vip == 0) return std::string();
    char tag[24];
    std::snprintf(tag, sizeof tag, "[VIP%d]", vip);
    return tag;
}

std::string ChatTableViewElement::preview(const std::string& text) {
    if (utf8::characterCount(text) <= kPreviewLength) return text;
    return text.substr(0, utf8::offsetAfterCharacters(text, kPreviewLength)) + "...";
}

void ChatTableViewElement::updateItem(CCTableViewExt* table, unsigned int index) {
    CCTableViewItem::updateItem(table, index);
    if (!m_pDelegate) return;
    ChatInfo* info = m_pDelegate->getChatInfo(index);
    m_bMine = info && !m_pDelegate->isPrivateList() && unsigned(info->sender_id) == roleId();
    loadCCBI(m_bMine ? kMineLayout : kOthersLayout);
    setChatInfo(info);
}

// Each layout read starts with none of the last one's members.
void ChatTableViewElement::loadCCBI(const char* file) {
    members().unbindAll();
    CCTableViewItem::loadCCBI(file);
    const int priority = CCDialogStack::sharedDialogStack()->m_nBaseTouchPriority;
    if (m_pTableViewMenu) m_pTableViewMenu->setTouchPriority(priority);
    if (m_pAvatarBtn) m_pAvatarBtn->setTarget(this, menu_selector(ChatTableViewElement::onClickAvatarBtn));
    if (m_bMine) return;
    if (m_pAddFriend) m_pAddFriend->setTarget(this, menu_selector(ChatTableViewElement::onClickAddFriendBtn));
    if (m_pCheckBtn) m_pCheckBtn->setTarget(this, menu_selector(ChatTableViewElement::onClickCheckBtn));
    if (m_pAddFriendMenu) {
        if (m_pTableViewMenu) m_pAddFriendMenu->setTouchRect(m_pTableViewMenu->getTouchRect());
        m_pAddFriendMenu->setTouchPriority(priority);
    }
}

void ChatTableViewElement::setChatInfo(const ChatInfo* info) {
    std::string name = info ? info->sender : std::string();
    std::string text = info ? info->content : std::string();
    std::string vip = info ? vipTag(info->sender_vip) : std::string();
    const bool privateList = m_pDelegate && m_pDelegate->isPrivateList();
    if (privateList && info) {
        if (unsigned(info->sender_id) == roleId()) {
            name = info->receiver;
            vip = vipTag(info->receiver_vip);
        }
        text = preview(text);
        blinkWhileUnread(name);
    }
    if (m_pText) m_pText->setString(text.c_str());
    if (CCLabelTTF* nameLabel = m_pName) {
        nameLabel->setString(name.c_str());
        CCLabelTTF* tag = dynamic_cast<CCLabelTTF*>(nameLabel->getChildByTag(kVipTagTag));
        if (!tag) {
            tag = CCLabelTTF::create("", CCLabelTTFLoaderExt::getDefaultFontName(), kVipFontSize);
            tag->setColor(kVipColour);
            tag->setAnchorPoint(CCPoint(0, 0.5f));
            nameLabel->addChild(tag, 0, kVipTagTag);
        }
        tag->setString(vip.c_str());
        const CCSize size = nameLabel->getContentSize();
        tag->setPosition(CCPoint(size.width, size.height * 0.5f));
    }

    if (CCMenuItem* avatar = m_pAvatarBtn) {
        CCSprite* icon = dynamic_cast<CCSprite*>(avatar->getChildByTag(kAvatarTag));
        if (!icon) {
            icon = CCSprite::create();
            const CCSize size = avatar->getContentSize();
            icon->setPosition(CCPoint(size.width * 0.5f, size.height * 0.5f));
            avatar->addChild(icon, -1, kAvatarTag);
        }
        std::string path;
        if (info)
            path = privateList ? ChatModel::getInstance()->getConversationAvatarIcon(name)
                               : avatarIcon(info->default_avatar_id);
        if (!path.empty()) m_imageLoader.loadImage(path, icon, true, nullptr, nullptr);
        setPartner(avatar, info ? CCString::create(privateList ? name : info->sender) : nullptr,
                   info ? (privateList ? partnerId(*info) : unsigned(info->sender_id)) : 0);
    }

    if (m_bMine) return;
    if (CCMenuItem* addFriend = m_pAddFriend) {
        addFriend->setVisible(!privateList);
        const unsigned id = info && !privateList ? unsigned(info->sender_id) : 0;
        addFriend->setUserData(reinterpret_cast<void*>(uintptr_t(id)));
    }
    if (CCMenuItem* check = m_pCheckBtn) {
        check->setVisible(privateList);
        const bool partner = privateList && info;
        setPartner(check, partner ? CCString::create(name) : nullptr, partner ? partnerId(*info) : 0);
    }
}

void ChatTableViewElement::blinkWhileUnread(const std::string& partner) {
    CCNode* background = m_pCellBg;
    if (!background) return;
    const bool unread = ChatModel::getInstance()->isConversationUnread(partner);
    CCAction* blink = background->getActionByTag(kBlinkActionTag);
    if (!blink && unread) {
        CCAction* forever = CCRepeatForever::create(CCSequence::create(
            CCDelayTime::create(1), CCTintTo::create(0, kBlinkColour.r, kBlinkColour.g, kBlinkColour.b),
            CCDelayTime::create(1), CCTintTo::create(0, kPlainColour.r, kPlainColour.g, kPlainColour.b), nullptr));
        forever->setTag(kBlinkActionTag);
        background->runAction(forever);
    } else if (blink && !unread) {
        background->stopActionByTag(kBlinkActionTag);
    }
}

void ChatTableViewElement::onClickAvatarBtn(CCObject* sender) {
    if (!m_bMine) openConversation(sender);
}

void ChatTableViewElement::onClickCheckBtn(CCObject* sender) { openConversation(sender); }

void ChatTableViewElement::openConversation(CCObject* sender) {
    CCNode* button = dynamic_cast<CCNode*>(sender);
    CCString* name = button ? dynamic_cast<CCString*>(button->getUserObject()) : nullptr;
    if (!name) return;
    if (m_pDelegate) m_pDelegate->openConversation(name);
    if (m_pCellBg) {
        m_pCellBg->stopActionByTag(kBlinkActionTag);
        m_pCellBg->setColor(kPlainColour);
    }
}

void ChatTableViewElement::onClickAddFriendBtn(CCObject* sender) {
    CCNode* button = dynamic_cast<CCNode*>(sender);
    const unsigned roleId = button ? unsigned(reinterpret_cast<uintptr_t>(button->getUserData())) : 0;
    if (roleId == 0) return;
    const std::string text = QorvLanguage::getInstance()->getText(kAddFriendText);
    ConfirmDialog* dialog = ConfirmDialog::showOkCancel(
        text.c_str(), this, menu_selector(ChatTableViewElement::onConfirmAddFriend), nullptr);
    if (!dialog) return;
    char id[16];
    std::snprintf(id, sizeof id, "%u", roleId);
    dialog->setLeftBtnUserObject(CCString::create(id));
    dialog->setTitleSpriteFrame(kInviteTitle);
}

void ChatTableViewElement::onConfirmAddFriend(CCObject* sender) {
    CCNode* button = dynamic_cast<CCNode*>(sender);
    CCString* id = button ? dynamic_cast<CCString*>(button->getUserObject()) : nullptr;
    if (!id) return;
    FriendSenders::sendRequestAddFriend(id->uintValue(), QorvLanguage::getInstance()->getText(kAddFriendText));
}
