#include "TulmRetry.h"

void TulmRetry::send(int attempts, std::weak_ptr<bool> owner, Send sender, Reply reply, std::function<void()> giveUp) {
    TulmCommonApi::Completion completion = [owner, reply](const std::string& text, const TulmRPC::Headers&) {
        if (!owner.expired() && reply) reply(text);
    };
    TulmCommonApi::Failed failed = [attempts, owner, sender, reply, giveUp](const std::string&) {
        if (owner.expired()) return;
        if (attempts > 1) {
            send(attempts - 1, owner, sender, reply, giveUp);
        } else if (giveUp) {
            giveUp();
        }
    };
    sender(std::move(completion), std::move(failed));
}
