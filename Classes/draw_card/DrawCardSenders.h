#pragma once

#include <cstdint>

// The requests, each sent over SenderWrapper::send, whose replies the receivers of gamedata/DrawCardReceivers.cpp read.
class DrawCardSenders {
public:
    static int sendGetDrawCardStatus();
};
