#include "ChallengeSenders.h"

#include "SenderWrapper.h"

#include "brel.pb.h"

int ChallengeSenders::sendChallenge(uint32_t role_id) {
    brel::C2S_Challenge message;
    message.set_role_id(role_id);
    return SenderWrapper::getInstance()->send(message);
}
