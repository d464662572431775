#include "RepeatedRequestGuard.h"

#include "brel.pb.h"
#include "platform/CCLog.h"

namespace {

const char kRequestMark[] = "_C2S_";
const char kReplyMark[] = "_S2C_";

}  // namespace

uint32_t RepeatedRequestGuard::replyOf(uint32_t requestId) {
    const google::protobuf::EnumDescriptor* ids = brel::ID_descriptor();
    const google::protobuf::EnumValueDescriptor* request = ids->FindValueByNumber(int(requestId));
    if (!request) return 0;
    std::string name = request->name();
    const size_t mark = name.find(kRequestMark);
    if (mark == std::string::npos) return 0;
    name.replace(mark, sizeof kRequestMark - 1, kReplyMark);
    const google::protobuf::EnumValueDescriptor* reply = ids->FindValueByName(name);
    return reply ? uint32_t(reply->number()) : 0;
}

void RepeatedRequestGuard::beginReply(uint32_t replyId) {
    m_replying = replyId;
    for (auto at = m_unanswered.begin(); at != m_unanswered.end();) {
        at = answers(replyId, *at) ? m_unanswered.erase(at) : std::next(at);
    }
}

bool RepeatedRequestGuard::answers(uint32_t replyId, const Request& request) {
    const uint32_t own = replyOf(std::get<1>(request));
    return own ? own == replyId : std::get<0>(request) != replyId;
}

bool RepeatedRequestGuard::holdsBack(uint32_t requestId, const std::string& body) {
    if (!m_replying || !m_unanswered.count(Request(m_replying, requestId, body))) return false;
    if (m_logged.insert(requestId).second)
        engine::CCLogWarning("MessageDispatcher: request %u held back, an identical one sent on reply %u is unanswered",
                             requestId, m_replying);
    return true;
}

void RepeatedRequestGuard::sent(uint32_t requestId, const std::string& body) {
    if (m_replying) m_unanswered.emplace(m_replying, requestId, body);
}
