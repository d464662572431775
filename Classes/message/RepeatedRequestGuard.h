#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <tuple>

// Keeps the receiver of a reply from asking again what it asked on an earlier reply of the same
// command while that request is still unanswered. A server that answers every request with that
// one reply would otherwise be asked the same thing for as long as the connection lasts. A
// request goes out again once its own reply (the server message of the same name) has arrived;
// one answered under another name counts as answered by the next reply of a command other than
// the one it was sent on. Requests sent outside a reply's dispatch (a player's tap) are never held
// back.
class RepeatedRequestGuard {
public:
    // A reply of the command is about to reach its receiver: the requests it answers are answered.
    void beginReply(uint32_t replyId);
    void endReply() { m_replying = 0; }
    // Whether the request is held back; logged once per request command.
    bool holdsBack(uint32_t requestId, const std::string& body);
    // The request went out; remembered when a reply's receiver sent it.
    void sent(uint32_t requestId, const std::string& body);
    // A new or lost connection: nothing sent before it will be answered.
    void forget() { m_unanswered.clear(); }

    // The server message that answers a client request of the command id, 0 when none does.
    static uint32_t replyOf(uint32_t requestId);

private:
    // The reply being dispatched, the request's command id and its body.
    using Request = std::tuple<uint32_t, uint32_t, std::string>;

    static bool answers(uint32_t replyId, const Request& request);

    uint32_t m_replying = 0;
    std::set<Request> m_unanswered;
    std::set<uint32_t> m_logged;
};
