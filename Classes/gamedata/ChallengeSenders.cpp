#include "SenderWrapper.h"

#include "brel.pb.h"

// The requests whose replies the receivers of plunder/PlunderReceivers.cpp read, sent
// from other features too (the battle preview, the mails), so kept below the features.

int SenderWrapper::sendChallenge(uint32_t role_id) {
    brel::C2S_Challenge message;
    message.set_role_id(role_id);
    return send(brel::ID_C2S_Challenge, message);
}
