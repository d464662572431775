#pragma once

#include <string>
#include <vector>

#include "cocoa/CCObject.h"

namespace engine {

class CCNode;
// A callback taking a sender node and a data pointer.
typedef void (CCObject::*SEL_CallFuncND)(CCNode*, void*);
#ifndef callfuncND_selector
#define callfuncND_selector(_SELECTOR) static_cast<engine::SEL_CallFuncND>(&_SELECTOR)
#endif

namespace extension {

// One request for the HTTP client: method, URL, headers, body, tag and the callback that gets the response.
class CCHttpRequest : public CCObject {
public:
    enum HttpRequestType { kHttpGet = 0, kHttpPost = 1, kHttpPut = 2, kHttpDelete = 3, kHttpUnkown = 4 };

    CCHttpRequest() = default;
    ~CCHttpRequest() override;

    void setRequestType(HttpRequestType type) { m_requestType = type; }
    HttpRequestType getRequestType() const { return m_requestType; }
    void setUrl(const char* url) { m_url = url ? url : ""; }
    const char* getUrl() const { return m_url.c_str(); }
    void setRequestData(const char* data, size_t length);
    char* getRequestData() { return m_requestData.data(); }
    size_t getRequestDataSize() const { return m_requestData.size(); }
    void setTag(const char* tag) { m_tag = tag ? tag : ""; }
    const char* getTag() const { return m_tag.c_str(); }
    // Keeps a reference to the target until the request is destroyed.
    void setResponseCallback(CCObject* target, SEL_CallFuncND selector);
    CCObject* getTarget() const { return m_target; }
    SEL_CallFuncND getSelector() const { return m_selector; }
    void setUserData(void* data) { m_userData = data; }
    void* getUserData() const { return m_userData; }
    void setHeaders(const std::vector<std::string>& headers) { m_headers = headers; }
    const std::vector<std::string>& getHeaders() const { return m_headers; }
    // The most bytes of body, and of headers, the response keeps (0: no limit). A transfer whose
    // response grows past it is stopped there and answered as too large.
    void setResponseLimit(size_t bytes) { m_responseLimit = bytes; }
    size_t getResponseLimit() const { return m_responseLimit; }

private:
    HttpRequestType m_requestType = kHttpUnkown;
    std::string m_url;
    std::vector<char> m_requestData;
    std::string m_tag;
    CCObject* m_target = nullptr;
    SEL_CallFuncND m_selector = nullptr;
    void* m_userData = nullptr;
    std::vector<std::string> m_headers;
    size_t m_responseLimit = 0;
};

}  // namespace extension
}  // namespace engine
