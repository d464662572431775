#include "LoginReceivers.h"

#include "LoginHandler.h"
#include "MessageDispatcher.h"
#include "brel.pb.h"

namespace {

void recvKeepAlive(const char* body, int length) { LoginHandler::getInstance()->recvKeepAlive(body, length); }
void recvLogin(const char* body, int length) { LoginHandler::getInstance()->recvLogin(body, length); }
void recvCreate(const char* body, int length) { LoginHandler::getInstance()->recvCreate(body, length); }
void recvSelect(const char* body, int length) { LoginHandler::getInstance()->recvSelect(body, length); }

}  // namespace

bool registerLoginReceivers(MessageDispatcher& dispatcher) {
    dispatcher.setConnectionObserver(LoginHandler::getInstance());
    return dispatcher.registerReceivers({
        {brel::ID_S2C_KeepAlive, recvKeepAlive},
        {brel::ID_S2C_Login, recvLogin},
        {brel::ID_S2C_Create, recvCreate},
        {brel::ID_S2C_Select, recvSelect},
    });
}
