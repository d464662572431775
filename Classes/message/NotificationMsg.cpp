#include "NotificationMsg.h"

#include "cocoa/CCObject.h"

NotificationMsg::NotificationMsg(int id, void* data, engine::CCObject* first, engine::CCObject* second)
    : id(id), data(data), first(first), second(second) {
    if (first) first->retain();
    if (second) second->retain();
}

void NotificationMsg::unInit() {
    if (first) first->release();
    if (second) second->release();
    first = nullptr;
    second = nullptr;
}
