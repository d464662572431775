#pragma once

#include <cstdint>

// The requests, each sent over SenderWrapper::send, whose replies the receivers of gamedata/HandbookReceivers.cpp read.
class HandbookSenders {
public:
    static int sendGetHandbook();
};
