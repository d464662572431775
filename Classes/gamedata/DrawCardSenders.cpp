#include "SenderWrapper.h"

#include "brel.pb.h"

// The requests whose replies the receivers of gamedata/DrawCardReceivers.cpp read.

int SenderWrapper::sendGetDrawCardStatus() {
    brel::C2S_GetDrawCardStatus message;
    return send(brel::ID_C2S_GetDrawCardStatus, message);
}
