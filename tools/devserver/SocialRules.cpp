// Mail, friends and chat: reading and processing mails (a gift mail pays its gold once), leaving
// messages, chat lines echoed back and the notice pushed after the login.
#include "devserver/World.h"
#include "devserver/WorldRules.h"

#include "brel.pb.h"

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

bool isFriendName(World& world, const std::string& name) {
    for (const out_base::Friend& buddy : world.state<brel::S2C_GetFriendList>().friend_())
        if (buddy.name() == name) return true;
    return false;
}

// A world or clan line comes back to the player as every listener hears it; a private line only to
// a friend of the demo player.
void chat(World& world, const Message& message, Replies& replies) {
    const auto& request = static_cast<const brel::C2S_Chat_Request&>(message);
    const bool privateLine = request.type() == kPrivateLine;
    brel::S2C_Chat_Request answer;
    answer.set_ret(privateLine && !isFriendName(world, request.reciver()) ? brel::RET_ERROR : brel::RET_OK);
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
}

// The mails asked for after the login, and the world's notice of the day pushed with them.
void getMail(World& world, const Message&, Replies& replies) {
    world.reply("S2C_GetMail", replies);
    world.reply("S2C_ServerNoticeData", replies);
}

}  // namespace

void addSocialRules(World& world) {
    world.addRule("C2S_GetMail", getMail);
    world.addRule("C2S_ReadMail", readMail);
    world.addRule("C2S_ProcessMail", processMail);
    world.addRule("C2S_LeaveMessage", leaveMessage);
    world.addRule("C2S_Chat_Request", chat);
}

}  // namespace devserver
