#include "ChatModel.h"

#include <cstdio>
#include <cstdlib>

#include "ChatInfo.h"
#include "ConfigDataManager.h"
#include "CoreTableRecords.h"
#include "DataManager.h"
#include "tools/CCHtmlTTF.h"
#include "QorvLanguage.h"
#include "brel.pb.h"
#include "cocoa/CCArray.h"
#include "cocoa/CCBool.h"
#include "cocoa/CCDictionary.h"
#include "cocoa/CCString.h"

namespace {

const unsigned kChannelCap = 101;
const unsigned kAllCap = 201;
const unsigned kWorldTag = 30013, kPrivateTag = 30014, kClanTag = 30021;
const unsigned kMineWorld = 30015, kToText = 30016, kSaysText = 30017, kSaysToMeText = 30018;
const unsigned kAddFriendText = 30022;
const unsigned kDefaultAvatarHero = 128;

ChatModel* g_instance = nullptr;
bool g_exitHandlerSet = false;

std::string text(unsigned id) { return QorvLanguage::getInstance()->getText(id); }

std::string tag(unsigned id) { return "<font color=\"#CC0000\">[" + text(id) + "]</font>"; }

// A name as a link to itself.
std::string nameLink(const std::string& name) {
    const std::string safe = engine::CCHtmlTTF::escapeText(name);
    return "<a href=\"" + safe + "\">" + safe + "</a>";
}

std::string addFriendLink(int senderId) {
    char link[64];
    std::snprintf(link, sizeof link, "<font color='#0033FF'>  <a href='[$add-friend$]%u'>", unsigned(senderId));
    return link + text(kAddFriendText) + "</a></font>";
}

void appendCapped(engine::CCArray* list, ChatInfo* info, unsigned cap) {
    if (list->count() >= cap) list->removeObjectAtIndex(0);
    list->addObject(info);
}

template <class Container>
Container* retained(Container* container) {
    container->retain();
    return container;
}

}  // namespace

ChatModel* ChatModel::getInstance() {
    if (!g_instance) {
        g_instance = new ChatModel();
        if (!g_exitHandlerSet) std::atexit(&ChatModel::destroyInstance);
        g_exitHandlerSet = true;
    }
    return g_instance;
}

void ChatModel::destroyInstance() {
    if (g_instance) g_instance->release();
    g_instance = nullptr;
}

ChatModel::ChatModel()
    : world_messages(retained(engine::CCArray::create())),
      private_messages(retained(engine::CCArray::create())),
      clan_messages(retained(engine::CCArray::create())),
      all_messages(retained(engine::CCArray::create())),
      conversations(retained(engine::CCDictionary::create())),
      unread_conversations(retained(engine::CCDictionary::create())),
      sender_names(retained(engine::CCDictionary::create())) {}

ChatModel::~ChatModel() {
    world_messages->release();
    private_messages->release();
    clan_messages->release();
    all_messages->release();
    conversations->release();
    unread_conversations->release();
    sender_names->release();
}

engine::CCString* ChatModel::addChat(const brel::S2C_Chat& message) {
    sender_names->setObject(engine::CCString::create(message.sender()), int(message.sender_id()));
    ChatInfo* info = ChatInfo::create(message);
    const bool mine = info->sender == DataManager::getInstance()->getRoleInfo().name;
    engine::CCString* line = engine::CCString::create(displayLine(*info, mine));
    file(info);
    return line;
}

// Channel tag, header and text; the player's and the server's words are escaped, ours are markup.
std::string ChatModel::displayLine(const ChatInfo& info, bool mine) const {
    const std::string content = engine::CCHtmlTTF::escapeText(info.content);
    switch (info.type) {
        case kPrivate:
            return tag(kPrivateTag) +
                   (mine ? "<b>" + text(kToText) + nameLink(info.receiver) + " " + text(kSaysText) + "</b>"
                         : "<b>" + nameLink(info.sender) + " " + text(kSaysToMeText) + "</b>") +
                   content;
        case kWorld:
        case kClan: {
            const std::string header = mine ? "<b>" + text(kMineWorld) + "</b>"
                                            : "<b>" + nameLink(info.sender) + " " + text(kSaysText) + "</b>";
            const std::string line = tag(info.type == kWorld ? kWorldTag : kClanTag) + header + content;
            return info.type == kWorld && !mine ? line + addFriendLink(info.sender_id) : line;
        }
        default:
            return content;
    }
}

void ChatModel::file(ChatInfo* info) {
    switch (info->type) {
        case kPrivate: {
            has_unread_private = true;
            const bool sentByMe = unsigned(info->sender_id) == DataManager::getInstance()->getRoleInfo().id;
            const std::string key = sentByMe ? info->receiver : info->sender;
            auto* conversation = dynamic_cast<engine::CCArray*>(conversations->objectForKey(key));
            if (!conversation) {
                conversation = engine::CCArray::create();
                conversations->setObject(conversation, key);
            }
            appendCapped(conversation, info, kChannelCap);
            appendCapped(private_messages, info, kChannelCap);
            unread_conversations->setObject(engine::CCBool::create(true), key);
            break;
        }
        case kWorld:
            appendCapped(world_messages, info, kChannelCap);
            break;
        case kClan:
            appendCapped(clan_messages, info, kChannelCap);
            break;
        default:
            break;
    }
    appendCapped(all_messages, info, kAllCap);
    has_new_message = true;
}

std::string ChatModel::getConversationAvatarIcon(const std::string& name) const {
    int avatar = 0;
    const unsigned me = DataManager::getInstance()->getRoleInfo().id;
    if (auto* conversation = dynamic_cast<engine::CCArray*>(conversations->objectForKey(name)))
        for (unsigned i = 0; i < conversation->count(); ++i) {
            auto* info = static_cast<ChatInfo*>(conversation->objectAtIndex(i));
            if (unsigned(info->sender_id) == me) continue;
            avatar = info->default_avatar_id;
            break;
        }
    const ConfigDataManager* tables = ConfigDataManager::getInstance();
    const HeroCfg* hero = tables->getHeroCfg(unsigned(avatar));
    if (!hero) hero = tables->getHeroCfg(kDefaultAvatarHero);
    return hero ? hero->icon_path : std::string();
}

bool ChatModel::isConversationUnread(const std::string& name) const {
    auto* flag = dynamic_cast<engine::CCBool*>(unread_conversations->objectForKey(name));
    return flag && flag->getValue();
}

bool ChatModel::hasUnreadConversation() const {
    engine::CCArray* keys = unread_conversations->allKeys();
    for (unsigned i = 0; keys && i < keys->count(); ++i) {
        auto* key = static_cast<engine::CCString*>(keys->objectAtIndex(i));
        if (isConversationUnread(key->getCString())) return true;
    }
    return false;
}

void ChatModel::markConversationRead(const std::string& name) { unread_conversations->removeObjectForKey(name); }

void ChatModel::removeConversation(const std::string& name) { conversations->removeObjectForKey(name); }
