#include "NoticePadSenders.h"

#include "SenderWrapper.h"

#include "brel.pb.h"

int NoticePadSenders::sendGetNoticePad() {
    brel::C2S_GetNoticePad message;
    return SenderWrapper::getInstance()->send(message);
}
