// Mail, friends, chat and settings: reading and processing mails (a gift mail pays its gold once),
// friend suggestions, search, requests and deletions, other players' line-ups, leaving messages, chat lines echoed back
// (a friend answers a private line), the notice pushed after the login, the notice pad with its pictures,
// problem reports, the gift code of messages/S2C_UseActiviteCode (good once) and role renaming with a held item.
#include "devserver/RuleSupport.h"
#include "devserver/WebEndpoints.h"
#include "devserver/World.h"
#include "devserver/WorldRules.h"

#include "brel.pb.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace devserver {

namespace {

using Message = World::Message;
using Replies = World::Replies;

const uint32_t kReadMail = 2;
const uint32_t kProcessedMail = 3;
// The demo table's gift mail: its "amount" of gold is paid when the player collects it.
const uint32_t kGiftMail = 2;
const char* const kAmountKey = "amount";
const uint32_t kPrivateLine = 1;
const char* const kPrivateAnswer = "Got it: ";
const uint32_t kPictureNotice = 1;

out_base::Mail* findMail(World& world, uint32_t id) {
    for (out_base::Mail& mail : *world.state<brel::S2C_GetMail>().mutable_mail())
        if (mail.id() == id) return &mail;
    return nullptr;
}

uint32_t giftAmount(const out_base::Mail& mail) {
    if (mail.mail_info_id() != kGiftMail) return 0;
    for (int i = 0; i < mail.key_size() && i < mail.value_size(); ++i)
        if (mail.key(i) == kAmountKey) return uint32_t(std::strtoul(mail.value(i).c_str(), nullptr, 10));
    return 0;
}

void readMail(World& world, const Message& message, Replies& replies) {
    const auto& request = static_cast<const brel::C2S_ReadMail&>(message);
    brel::S2C_ReadMail answer;
    answer.set_ret(brel::RET_OK);
    for (uint32_t id : request.id()) {
        out_base::Mail* mail = findMail(world, id);
        if (!mail) continue;
        if (mail->state() < kReadMail) mail->set_state(kReadMail);
        answer.add_id(id);
    }
    world.reply(answer, replies);
}

void processMail(World& world, const Message& message, Replies& replies) {
    const auto& request = static_cast<const brel::C2S_ProcessMail&>(message);
    brel::S2C_ProcessMail answer;
    answer.set_id(request.id());
    out_base::Mail* mail = findMail(world, request.id());
    answer.set_ret(mail ? brel::RET_OK : brel::RET_ERROR);
    const bool paying = mail && mail->state() != kProcessedMail && giftAmount(*mail) > 0;
    if (mail) mail->set_state(kProcessedMail);
    world.reply(answer, replies);
    if (!paying) return;
    out_base::Role& role = *world.state<brel::S2C_GetRole>().mutable_role();
    role.set_presented_gold(role.presented_gold() + giftAmount(*mail));
    world.reply("S2C_GetRole", replies);
}

void leaveMessage(World& world, const Message& message, Replies& replies) {
    const auto& request = static_cast<const brel::C2S_LeaveMessage&>(message);
    brel::S2C_LeaveMessage answer;
    answer.set_ret(request.text().empty() ? brel::RET_ERROR : brel::RET_OK);
    answer.set_id(request.id());
    world.reply(answer, replies);
}

const out_base::Friend* findFriend(World& world, const std::string& name) {
    for (const out_base::Friend& buddy : world.state<brel::S2C_GetFriendList>().friend_())
        if (buddy.name() == name) return &buddy;
    return nullptr;
}

// A world or clan line comes back to the player as every listener hears it; a private line only to
// a friend of the demo player, who answers it at once with the same words behind "Got it: ".
void chat(World& world, const Message& message, Replies& replies) {
    const auto& request = static_cast<const brel::C2S_Chat_Request&>(message);
    const bool privateLine = request.type() == kPrivateLine;
    const out_base::Friend* partner = privateLine ? findFriend(world, request.reciver()) : nullptr;
    brel::S2C_Chat_Request answer;
    answer.set_ret(privateLine && !partner ? brel::RET_ERROR : brel::RET_OK);
    world.reply(answer, replies);
    if (answer.ret() != brel::RET_OK) return;
    const out_base::Role& role = world.state<brel::S2C_GetRole>().role();
    brel::S2C_Chat line;
    line.set_type(request.type());
    line.set_sender(role.name());
    if (privateLine) line.set_reciver(request.reciver());
    line.set_content(request.content());
    line.set_sender_id(role.id());
    line.set_default_avatar_id(role.default_avatar_id());
    line.set_sender_vip(role.vip());
    world.reply(line, replies);
    if (!partner) return;
    brel::S2C_Chat reply;
    reply.set_type(kPrivateLine);
    reply.set_sender(partner->name());
    reply.set_reciver(role.name());
    reply.set_content(kPrivateAnswer + request.content());
    reply.set_sender_id(partner->id());
    reply.set_default_avatar_id(partner->first_hero_info_id());
    world.reply(reply, replies);
}

// The mails asked for after the login, and the world's notice of the day pushed with them.
// The bodies carry the mails' states, which the new-mail count the home page's badge shows is read
// from: the count follows them.
void getMail(World& world, const Message&, Replies& replies) {
    world.reply("S2C_GetMail", replies);
    world.reply("S2C_GetMailCount", replies);
    world.reply("S2C_ServerNoticeData", replies);
}

// The notice pad: the world's text notices, then a notice for each of its pictures, named by the
// address the web endpoints serve it at, which the client downloads.
void getNoticePad(World& world, const Message&, Replies& replies) {
    brel::S2C_GetNoticePad answer = world.state<brel::S2C_GetNoticePad>();
    for (const Json::Value& picture : world.settings()["notice_pictures"]) {
        out_base::NoticePadUnit* unit = answer.add_notice_infos();
        unit->set_type(kPictureNotice);
        unit->set_title(picture["title"].asString());
        unit->set_content(world.webBase() + noticePicturePath(picture["name"].asString()));
    }
    world.reply(answer, replies);
}

// A report of blanks only says nothing: the demo world refuses it.
void submitBug(World& world, const Message& message, Replies& replies) {
    const auto& request = static_cast<const brel::C2S_SubmitBug&>(message);
    brel::S2C_SubmitBug answer;
    const bool blank = request.content().find_first_not_of(" \t\r\n") == std::string::npos;
    answer.set_ret(blank ? brel::RET_ERROR : brel::RET_OK);
    world.reply(answer, replies);
}

// The world's one gift code, matched exactly as typed, pays its gold once; its record then carries
// the used code's result.
void useActiviteCode(World& world, const Message& message, Replies& replies) {
    const auto& request = static_cast<const brel::C2S_UseActiviteCode&>(message);
    brel::S2C_UseActiviteCode& gift = world.state<brel::S2C_UseActiviteCode>();
    brel::S2C_UseActiviteCode answer;
    answer.set_code(request.code());
    if (request.code() != gift.code()) {
        answer.set_ret(brel::RET_USE_ACTIVITE_CODE_NO_EXIST);
        world.reply(answer, replies);
        return;
    }
    if (gift.ret() != brel::RET_OK) {
        answer.set_ret(gift.ret());
        world.reply(answer, replies);
        return;
    }
    answer = gift;
    world.reply(answer, replies);
    gift.set_ret(brel::RET_USE_ACTIVITE_CODE_USED);
    out_base::Role& role = *world.state<brel::S2C_GetRole>().mutable_role();
    role.set_presented_gold(role.presented_gold() + answer.gold());
    world.reply("S2C_GetRole", replies);
}

// A held item renames the role and is used up; a friend's name is taken.
void changeName(World& world, const Message& message, Replies& replies) {
    const auto& request = static_cast<const brel::C2S_ChangeName&>(message);
    auto& bag = *world.state<brel::S2C_GetItem>().mutable_item();
    auto item = std::find_if(bag.begin(), bag.end(),
                             [&](const out_base::Item& held) { return held.id() == request.item_id(); });
    brel::S2C_ChangeName answer;
    answer.set_item_id(request.item_id());
    if (item == bag.end() || request.name().empty())
        answer.set_ret(brel::RET_ERROR);
    else if (findFriend(world, request.name()))
        answer.set_ret(brel::RET_ROLE_NAME_IS_REPEATED);
    else
        answer.set_ret(brel::RET_OK);
    if (answer.ret() != brel::RET_OK) {
        world.reply(answer, replies);
        return;
    }
    answer.set_item_info_id(item->item_info_id());
    world.state<brel::S2C_GetRole>().mutable_role()->set_name(request.name());
    item->set_stack_size(item->stack_size() - 1);
    world.reply(answer, replies);
    if (item->stack_size() == 0) {
        brel::S2C_DelItem gone;
        gone.add_item_id(item->id());
        bag.erase(item);
        world.reply(gone, replies);
    } else {
        brel::S2C_SetItem changed;
        *changed.mutable_item() = *item;
        world.reply(changed, replies);
    }
    world.reply("S2C_GetRole", replies);
}

// ---- Friends ----
// The players the world suggests as friends are those of messages/S2C_GetSearchFriendList; one
// who becomes a friend leaves them. A request is accepted at once, a deletion too.
const int kSuggestionPage = 10;

google::protobuf::RepeatedPtrField<out_base::Friend>& strangers(World& world) {
    return *world.state<brel::S2C_GetSearchFriendList>().mutable_friend_();
}

google::protobuf::RepeatedPtrField<out_base::Friend>& friends(World& world) {
    return *world.state<brel::S2C_GetFriendList>().mutable_friend_();
}

void suggestFriends(World& world, const Message& message, Replies& replies) {
    const auto& request = static_cast<const brel::C2S_GetSearchFriendList&>(message);
    brel::S2C_GetSearchFriendList answer;
    answer.set_ret(brel::RET_OK);
    answer.set_begin_index(request.begin_index());
    const auto& pool = strangers(world);
    const int end = std::min<int>(pool.size(), int(request.begin_index()) + kSuggestionPage);
    for (int i = int(request.begin_index()); i < end; ++i) *answer.add_friend_() = pool.Get(i);
    answer.set_end_index(request.begin_index() + uint32_t(keepWithinFrame(answer, {"friend"})));
    world.reply(answer, replies);
}

// Every stranger whose name holds the text.
void searchFriend(World& world, const Message& message, Replies& replies) {
    const auto& request = static_cast<const brel::C2S_SearchFriend&>(message);
    brel::S2C_SearchFriend answer;
    answer.set_ret(brel::RET_OK);
    for (const out_base::Friend& player : strangers(world))
        if (!request.name().empty() && player.name().find(request.name()) != std::string::npos)
            *answer.add_friend_() = player;
    world.reply(answer, replies);
}

void requestAddFriend(World& world, const Message& message, Replies& replies) {
    const auto& request = static_cast<const brel::C2S_RequestAddFriend&>(message);
    auto& pool = strangers(world);
    auto found = std::find_if(pool.begin(), pool.end(),
                              [&](const out_base::Friend& player) { return player.id() == request.id(); });
    brel::S2C_RequestAddFriend answer;
    answer.set_id(request.id());
    answer.set_ret(found == pool.end() ? brel::RET_ERROR : brel::RET_OK);
    world.reply(answer, replies);
    if (found == pool.end()) return;
    brel::S2C_AddFriend added;
    *added.mutable_friend_() = *found;
    *friends(world).Add() = *found;
    pool.erase(found);
    world.reply(added, replies);
}

void requestDeleteFriend(World& world, const Message& message, Replies& replies) {
    const auto& request = static_cast<const brel::C2S_RequestDeleteFriend&>(message);
    auto& list = friends(world);
    auto found = std::find_if(list.begin(), list.end(),
                              [&](const out_base::Friend& buddy) { return buddy.id() == request.id(); });
    brel::S2C_RequestDeleteFriend answer;
    answer.set_ret(found == list.end() ? brel::RET_ERROR : brel::RET_OK);
    world.reply(answer, replies);
    if (found == list.end()) return;
    list.erase(found);
    brel::S2C_DeleteFriend gone;
    gone.set_id(request.id());
    world.reply(gone, replies);
}

// A ranked player's line-up is the player's own: led by the first hero the ranking shows, its
// knights at the player's level, each next one a few levels below.
void leadRankedLineUp(const out_base::ArenaRole& ranked, out_base::FriendRole& role) {
    const uint32_t kLevelsBelow = 4;
    role.set_name(ranked.name());
    role.set_level(ranked.level());
    uint32_t level = std::max(ranked.level(), 1u);
    for (out_base::FriendSlot& slot : *role.mutable_slot()) {
        if (!slot.has_knight()) continue;
        out_base::Knight& knight = *slot.mutable_knight();
        if (slot.slot() == 1 && ranked.has_first_hero_info_id()) knight.set_knight_info_id(ranked.first_hero_info_id());
        knight.set_level(level);
        level = level > kLevelsBelow ? level - kLevelsBelow : 1;
    }
}

// Another player's line-up: the world's one line-up of messages/S2C_GetFriendRole under the
// player's id, name and level (a friend's or a ranked player's, when the world knows them; a ranked
// player's its own).
template <class Answer>
void roleLineUp(World& world, uint32_t id, Replies& replies) {
    Answer answer;
    answer.set_ret(brel::RET_OK);
    out_base::FriendRole& role = *answer.mutable_role();
    role = world.state<brel::S2C_GetFriendRole>().role();
    role.set_id(id);
    for (const out_base::Friend& buddy : friends(world)) {
        if (buddy.id() != id) continue;
        role.set_name(buddy.name());
        role.set_level(buddy.level());
    }
    for (const out_base::ArenaRole& ranked : world.state<brel::S2C_GetRanking>().role())
        if (ranked.id() == id) leadRankedLineUp(ranked, role);
    world.reply(answer, replies);
}

void getFriendRole(World& world, const Message& message, Replies& replies) {
    roleLineUp<brel::S2C_GetFriendRole>(world, static_cast<const brel::C2S_GetFriendRole&>(message).id(), replies);
}

void getArenaRoleLineUp(World& world, const Message& message, Replies& replies) {
    roleLineUp<brel::S2C_GetArenaRoleLineUp>(world, static_cast<const brel::C2S_GetArenaRoleLineUp&>(message).id(),
                                             replies);
}

}  // namespace

void addSocialRules(World& world) {
    world.addRule("C2S_GetMail", getMail);
    world.addRule("C2S_GetNoticePad", getNoticePad);
    world.addRule("C2S_ReadMail", readMail);
    world.addRule("C2S_ProcessMail", processMail);
    world.addRule("C2S_LeaveMessage", leaveMessage);
    world.addRule("C2S_Chat_Request", chat);
    world.addRule("C2S_SubmitBug", submitBug);
    world.addRule("C2S_UseActiviteCode", useActiviteCode);
    world.addRule("C2S_ChangeName", changeName);
    world.addRule("C2S_GetSearchFriendList", suggestFriends);
    world.addRule("C2S_SearchFriend", searchFriend);
    world.addRule("C2S_RequestAddFriend", requestAddFriend);
    world.addRule("C2S_RequestDeleteFriend", requestDeleteFriend);
    world.addRule("C2S_GetFriendRole", getFriendRole);
    world.addRule("C2S_GetArenaRoleLineUp", getArenaRoleLineUp);
}

}  // namespace devserver
