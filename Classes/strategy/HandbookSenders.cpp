#include "HandbookSenders.h"

#include "SenderWrapper.h"

#include "brel.pb.h"

int HandbookSenders::sendGetHandbook() {
    brel::C2S_GetHandbook message;
    return SenderWrapper::getInstance()->send(message);
}
