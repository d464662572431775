#include "CURLRaii.h"

#include <curl/curl.h>
#include <string>

#include "CCHttpRequest.h"
#include "CCHttpResponse.h"

namespace engine {
namespace extension {

namespace {

const int kMaxRedirects = 10;

std::string urlPart(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, part == CURLUPART_PORT ? CURLU_DEFAULT_PORT : 0) != CURLUE_OK) return {};
    std::string value = text;
    curl_free(text);
    return value;
}

// Scheme, host and port of an absolute address; empty when it cannot be read.
std::string origin(const char* address) {
    CURLU* url = curl_url();
    std::string value;
    if (url && address && curl_url_set(url, CURLUPART_URL, address, 0) == CURLUE_OK)
        value =
            urlPart(url, CURLUPART_SCHEME) + "://" + urlPart(url, CURLUPART_HOST) + ":" + urlPart(url, CURLUPART_PORT);
    curl_url_cleanup(url);
    return value;
}

bool isRedirect(long code) { return code == 301 || code == 302 || code == 303 || code == 307 || code == 308; }

}  // namespace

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

bool CURLRaii::init(CCHttpResponse* response, WriteCallback writeData, WriteCallback writeHeader, char* errorBuffer,
                    int connectTimeout, int readTimeout) {
    if (!m_curl) return false;
    CCHttpRequest* request = response->getHttpRequest();
    m_data = response->getResponseData();
    m_header = response->getResponseHeader();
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
           curl_easy_setopt(m_curl, CURLOPT_WRITEDATA, response) == CURLE_OK &&
           curl_easy_setopt(m_curl, CURLOPT_HEADERFUNCTION, writeHeader) == CURLE_OK &&
           curl_easy_setopt(m_curl, CURLOPT_HEADERDATA, response) == CURLE_OK;
}

bool CURLRaii::perform(long* responseCode) {
    if (curl_easy_perform(m_curl) != CURLE_OK) return false;
    if (curl_easy_getinfo(m_curl, CURLINFO_RESPONSE_CODE, responseCode) != CURLE_OK) return false;
    return *responseCode == 200;
}

bool CURLRaii::performFollowingSameOrigin(long* responseCode) {
    for (int hop = 0;; ++hop) {
        const bool succeeded = perform(responseCode);
        const char* current = nullptr;
        const char* next = nullptr;
        if (succeeded || !isRedirect(*responseCode) || hop == kMaxRedirects ||
            curl_easy_getinfo(m_curl, CURLINFO_EFFECTIVE_URL, &current) != CURLE_OK ||
            curl_easy_getinfo(m_curl, CURLINFO_REDIRECT_URL, &next) != CURLE_OK || !next)
            return succeeded;
        const std::string here = origin(current);
        if (here.empty() || here != origin(next)) return false;
        const std::string address = next;
        if (!setOption(CURLOPT_URL, address.c_str())) return false;
        if (m_data) m_data->clear();
        if (m_header) m_header->clear();
    }
}

}  // namespace extension
}  // namespace engine
