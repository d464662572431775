#pragma once

#include <cstdint>

// The requests, each sent over SenderWrapper::send, whose replies the receivers of gamedata/NoticePadReceivers.cpp
// read.
class NoticePadSenders {
public:
    static int sendGetNoticePad();
};
