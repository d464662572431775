// Mail, friends, chat and settings: reading and processing mails (a gift mail pays its gold once),
// leaving messages, chat lines echoed back (a friend answers a private line), the notice pushed
// after the login, problem reports, the gift code of messages/S2C_UseActiviteCode (good once) and
// role renaming with a held item.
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
void getMail(World& world, const Message&, Replies& replies) {
    world.reply("S2C_GetMail", replies);
    world.reply("S2C_ServerNoticeData", replies);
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

}  // namespace

void addSocialRules(World& world) {
    world.addRule("C2S_GetMail", getMail);
    world.addRule("C2S_ReadMail", readMail);
    world.addRule("C2S_ProcessMail", processMail);
    world.addRule("C2S_LeaveMessage", leaveMessage);
    world.addRule("C2S_Chat_Request", chat);
    world.addRule("C2S_SubmitBug", submitBug);
    world.addRule("C2S_UseActiviteCode", useActiviteCode);
    world.addRule("C2S_ChangeName", changeName);
}

}  // namespace devserver
