#pragma once

#include <functional>
#include <memory>
#include <string>

#include "TulmCommonApi.h"

// Sends a request again when its transport fails, up to a number of attempts in all, with the
// same arguments and completion; after the last failure only giveUp runs. Nothing runs once the
// owner's token has expired (its view went away).
struct TulmRetry {
    using Send = std::function<void(TulmCommonApi::Completion, TulmCommonApi::Failed)>;
    using Reply = std::function<void(const std::string& reply)>;

    static void send(int attempts, std::weak_ptr<bool> owner, Send send, Reply reply, std::function<void()> giveUp);
};
