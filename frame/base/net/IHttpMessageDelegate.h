#pragma once

// Receives web replies on the main thread: code 0 success, -1 time-out ("Request timeout!"),
// -2 a reply too long to deliver, otherwise the HTTP status (or -1 when none was obtained).
class IHttpMessageDelegate {
public:
    virtual void onHttpMessage(const char* tag, int code, const char* body, int bodyLength) = 0;
};
