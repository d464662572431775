#include "CURLRaii.h"

#include <curl/curl.h>

#include "CCHttpRequest.h"

namespace engine {
namespace extension {

CURLRaii::CURLRaii() : m_curl(curl_easy_init()) {}

CURLRaii::~CURLRaii() {
    if (m_curl) curl_easy_cleanup(m_curl);
    if (m_headers) curl_slist_free_all(m_headers);
}

template <class T>
bool CURLRaii::setOption(int option, T value) {
    return curl_easy_setopt(m_curl, static_cast<CURLoption>(option), value) == CURLE_OK;
}

template bool CURLRaii::setOption<long>(int, long);
template bool CURLRaii::setOption<const char*>(int, const char*);
template bool CURLRaii::setOption<char*>(int, char*);

bool CURLRaii::init(CCHttpRequest* request, WriteCallback writeData, std::vector<char>* data, WriteCallback writeHeader,
                    std::vector<char>* header, char* errorBuffer, int connectTimeout, int readTimeout) {
    if (!m_curl) return false;
    if (!setOption(CURLOPT_ERRORBUFFER, errorBuffer) || !setOption(CURLOPT_TIMEOUT, long(readTimeout)) ||
        !setOption(CURLOPT_CONNECTTIMEOUT, long(connectTimeout)))
        return false;
    setOption(CURLOPT_SSL_VERIFYPEER, 1L);
    setOption(CURLOPT_SSL_VERIFYHOST, 2L);
    setOption(CURLOPT_NOSIGNAL, 1L);
    if (!request->getHeaders().empty()) {
        for (const std::string& line : request->getHeaders()) m_headers = curl_slist_append(m_headers, line.c_str());
        if (curl_easy_setopt(m_curl, CURLOPT_HTTPHEADER, m_headers) != CURLE_OK) return false;
    }
    return setOption(CURLOPT_URL, request->getUrl()) &&
           curl_easy_setopt(m_curl, CURLOPT_WRITEFUNCTION, writeData) == CURLE_OK &&
           curl_easy_setopt(m_curl, CURLOPT_WRITEDATA, data) == CURLE_OK &&
           curl_easy_setopt(m_curl, CURLOPT_HEADERFUNCTION, writeHeader) == CURLE_OK &&
           curl_easy_setopt(m_curl, CURLOPT_HEADERDATA, header) == CURLE_OK;
}

bool CURLRaii::perform(long* responseCode) {
    if (curl_easy_perform(m_curl) != CURLE_OK) return false;
    if (curl_easy_getinfo(m_curl, CURLINFO_RESPONSE_CODE, responseCode) != CURLE_OK) return false;
    return *responseCode == 200;
}

}  // namespace extension
}  // namespace engine
