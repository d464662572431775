#include "DrawCardSenders.h"

#include "SenderWrapper.h"

#include "brel.pb.h"

int DrawCardSenders::sendGetDrawCardStatus() {
    brel::C2S_GetDrawCardStatus message;
    return SenderWrapper::getInstance()->send(message);
}
