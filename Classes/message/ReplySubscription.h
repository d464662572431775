#pragma once

#include <functional>
#include <utility>

#include "CommandIds.h"
#include "MessageDispatcher.h"
#include "SubscriptionStart.h"
#include "brel.pb.h"

// A server message that only its page or dialog shows, heard by its type straight from the
// dispatcher: it needs no receiver and no notification. Made, it hears every frame of the message
// (after the message's receiver, if a store has one), decoded, until it is stopped or goes; a body
// that does not decode is reported unreadable and reaches no handler. Only a server message of the
// enum brel::ID compiles. The handler is an operation of the owner or a lambda taking the owner
// first; the owner keeps the subscription as its last member, so it leaves before the rest goes:
//   ReplySubscription<MyDialog, brel::S2C_UseActiviteCode> m_codeReplies{*this, &MyDialog::onCodeUsed,
//                                                                         SubscriptionStart::kStopped};
template <class Owner, class Reply>
class ReplySubscription final : public ReplyListener {
    static_assert(CommandOf<Reply>::fromServer, "a request of the client is not heard");

public:
    using Handler = std::function<void(Owner&, const Reply&)>;

    ReplySubscription(Owner& owner, Handler handler, SubscriptionStart start = SubscriptionStart::kNow,
                      MessageDispatcher& dispatcher = *MessageDispatcher::getInstance())
        : m_owner(owner), m_handler(std::move(handler)), m_dispatcher(dispatcher) {
        if (start == SubscriptionStart::kNow) this->start();
    }
    ReplySubscription(const ReplySubscription&) = delete;
    ReplySubscription& operator=(const ReplySubscription&) = delete;
    ~ReplySubscription() { stop(); }

    // Hears the message from now on; again: no change.
    void start() { m_dispatcher.addReplyListener(CommandOf<Reply>::id, this); }
    // Hears nothing until started again.
    void stop() { m_dispatcher.removeReplyListener(this); }

    void hear(const char* body, int length) override {
        Reply reply;
        if (length < 0 || (length > 0 && !body) || !reply.ParseFromArray(body, length)) {
            m_dispatcher.reportUnreadable(CommandOf<Reply>::id, UnreadableReply::UndecodableBody);
            return;
        }
        // The handler may close the owner and so end this subscription.
        const Handler handler = m_handler;
        handler(m_owner, reply);
    }

private:
    Owner& m_owner;
    Handler m_handler;
    MessageDispatcher& m_dispatcher;
};
