#include "CCHttpResponse.h"

#include <algorithm>

#include "CCHttpRequest.h"

namespace engine {
namespace extension {

CCHttpResponse::CCHttpResponse(CCHttpRequest* request) : m_request(request) {
    if (m_request) m_request->retain();
}

CCHttpResponse::~CCHttpResponse() {
    if (m_request) m_request->release();
}

bool CCHttpResponse::append(std::vector<char>& to, const char* bytes, size_t length) {
    const size_t limit = m_request ? m_request->getResponseLimit() : 0;
    if (limit != 0 && length > limit - std::min(limit, to.size())) {
        m_tooLarge = true;
        return false;
    }
    to.insert(to.end(), bytes, bytes + length);
    return true;
}

}  // namespace extension
}  // namespace engine
