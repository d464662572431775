#include "SenderWrapper.h"

#include "MessageDispatcher.h"
#include "brel.pb.h"

// The session's requests: the keep-alive, the login, the role's creation and selection (the login
// flow in common sends them).

int SenderWrapper::sendKeepAlive() {
    brel::C2S_KeepAlive message;
    message.set_serial(header[3]);
    return send(message);
}

int SenderWrapper::sendLogin(const std::string& token, bool is_normal, const std::string& sp,
                             const std::string& version, const char* mac) {
    brel::C2S_Login message;
    message.set_token(token);
    message.set_is_normal(is_normal);
    message.set_sp(sp);
    message.set_version(version);
    message.set_server_id(MessageDispatcher::getInstance()->currentServerId());
    if (mac) message.set_mac(mac);
    return send(message);
}

int SenderWrapper::sendCreate(const std::string& role_name, uint32_t pick_card_info_id) {
    brel::C2S_Create message;
    message.set_role_name(role_name);
    message.set_pick_card_info_id(pick_card_info_id);
    return send(message);
}

int SenderWrapper::sendSelect(uint32_t role_id) {
    brel::C2S_Select message;
    message.set_role_id(role_id);
    return send(message);
}
