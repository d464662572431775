#pragma once

#include <cstddef>
#include <vector>

typedef void CURL;
struct curl_slist;

namespace engine {
namespace extension {

class CCHttpResponse;

// One libcurl easy handle and its header list for one transfer.
class CURLRaii {
public:
    typedef size_t (*WriteCallback)(void* data, size_t size, size_t count, void* target);

    CURLRaii();
    ~CURLRaii();
    CURLRaii(const CURLRaii&) = delete;
    CURLRaii& operator=(const CURLRaii&) = delete;

    // Sets the options every transfer of the response's request needs; the write callbacks get the
    // response. False when an option was refused.
    bool init(CCHttpResponse* response, WriteCallback writeData, WriteCallback writeHeader, char* errorBuffer,
              int connectTimeout, int readTimeout);
    template <class T>
    bool setOption(int option, T value);
    // True only when the transfer ran and the status is 200; the status is stored whenever obtained.
    bool perform(long* responseCode);
    // The same, following redirects, but only to the same scheme, host and port: a request that
    // carries an account's credentials in its address never reaches another host. A redirect
    // elsewhere ends the transfer with its own status.
    bool performFollowingSameOrigin(long* responseCode);

private:
    CURL* m_curl;
    curl_slist* m_headers = nullptr;
    std::vector<char>* m_data = nullptr;
    std::vector<char>* m_header = nullptr;
};

}  // namespace extension
}  // namespace engine
