#include "CCHttpResponse.h"

#include "CCHttpRequest.h"

namespace engine {
namespace extension {

CCHttpResponse::CCHttpResponse(CCHttpRequest* request) : m_request(request) {
    if (m_request) m_request->retain();
}

CCHttpResponse::~CCHttpResponse() {
    if (m_request) m_request->release();
}

}  // namespace extension
}  // namespace engine
