#pragma once

#include <string>
#include <vector>

#include "cocoa/CCObject.h"

namespace engine {
namespace extension {

class CCHttpRequest;

// The answer to one request: success flag, status code, body, header bytes and error text.
class CCHttpResponse : public CCObject {
public:
    explicit CCHttpResponse(CCHttpRequest* request);
    ~CCHttpResponse() override;

    CCHttpRequest* getHttpRequest() const { return m_request; }
    bool isSucceed() const { return m_succeed; }
    std::vector<char>* getResponseData() { return &m_responseData; }
    std::vector<char>* getResponseHeader() { return &m_responseHeader; }
    int getResponseCode() const { return m_responseCode; }
    const char* getErrorBuffer() const { return m_errorBuffer.c_str(); }
    // The transfer was stopped because the body or the headers grew past the request's limit.
    bool isTooLarge() const { return m_tooLarge; }

    // Append received bytes; false (nothing appended) when they would pass the request's limit.
    bool appendData(const char* bytes, size_t length) { return append(m_responseData, bytes, length); }
    bool appendHeader(const char* bytes, size_t length) { return append(m_responseHeader, bytes, length); }

    void setSucceed(bool succeed) { m_succeed = succeed; }
    void setResponseCode(int code) { m_responseCode = code; }
    void setErrorBuffer(const char* text) { m_errorBuffer = text ? text : ""; }

private:
    bool append(std::vector<char>& to, const char* bytes, size_t length);

    CCHttpRequest* m_request;
    bool m_succeed = false;
    std::vector<char> m_responseData;
    std::vector<char> m_responseHeader;
    int m_responseCode = -1;
    std::string m_errorBuffer;
    bool m_tooLarge = false;
};

}  // namespace extension
}  // namespace engine
