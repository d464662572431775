#include "CCHttpRequest.h"

namespace engine {
namespace extension {

CCHttpRequest::~CCHttpRequest() {
    if (m_target) m_target->release();
}

void CCHttpRequest::setRequestData(const char* data, size_t length) { m_requestData.assign(data, data + length); }

void CCHttpRequest::setResponseCallback(CCObject* target, SEL_CallFuncND selector) {
    if (target) target->retain();
    if (m_target) m_target->release();
    m_target = target;
    m_selector = selector;
}

}  // namespace extension
}  // namespace engine
