#include "SenderWrapper.h"

#include "brel.pb.h"

// The requests whose replies the receivers of gamedata/NoticePadReceivers.cpp read.

int SenderWrapper::sendGetNoticePad() {
    brel::C2S_GetNoticePad message;
    return send(brel::ID_C2S_GetNoticePad, message);
}
