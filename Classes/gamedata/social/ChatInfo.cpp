#include "ChatInfo.h"

#include "brel.pb.h"

ChatInfo* ChatInfo::create(const brel::S2C_Chat& message) {
    ChatInfo* info = new ChatInfo();
    info->type = int(message.type());
    info->sender = message.sender();
    info->receiver = message.reciver();
    info->content = message.content();
    info->sender_id = int(message.sender_id());
    info->default_avatar_id = int(message.default_avatar_id());
    info->sender_vip = int(message.sender_vip());
    info->receiver_vip = int(message.receiver_vip());
    info->autorelease();
    return info;
}
