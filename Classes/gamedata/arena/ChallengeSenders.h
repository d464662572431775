#pragma once

#include <cstdint>

// The requests, each sent over SenderWrapper::send, whose replies the receivers of plunder/PlunderReceivers.cpp read,
// sent from other features too (the battle preview, the mails), so kept below the features.
class ChallengeSenders {
public:
    static int sendChallenge(uint32_t role_id);
};
