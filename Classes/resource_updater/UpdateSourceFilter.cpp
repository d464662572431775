#include "UpdateSourceFilter.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace {

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// One part of a URL as libcurl reads it; empty when the URL or the part is missing.
std::string urlPart(const std::string& url, CURLUPart part) {
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> handle(curl_url(), &curl_url_cleanup);
    if (handle == nullptr || curl_url_set(handle.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return "";
    char* value = nullptr;
    if (curl_url_get(handle.get(), part, &value, 0) != CURLUE_OK || value == nullptr) return "";
    std::string text = value;
    curl_free(value);
    return text;
}

}  // namespace

UpdateSourceFilter::UpdateSourceFilter(const std::vector<std::string>& trustedUrls) {
    for (const std::string& url : trustedUrls) {
        const std::string host = webHost(url);
        if (!host.empty() && std::find(m_hosts.begin(), m_hosts.end(), host) == m_hosts.end()) m_hosts.push_back(host);
    }
}

std::string UpdateSourceFilter::webHost(const std::string& url) {
    const std::string scheme = lower(urlPart(url, CURLUPART_SCHEME));
    if (scheme != "http" && scheme != "https") return "";
    // User information in an address is a way to dress one host up as another.
    if (!urlPart(url, CURLUPART_USER).empty()) return "";
    return lower(urlPart(url, CURLUPART_HOST));
}

std::string UpdateSourceFilter::refusal(const std::string& url) const {
    const std::string host = webHost(url);
    if (host.empty()) return "not an http or https address";
    if (std::find(m_hosts.begin(), m_hosts.end(), host) == m_hosts.end())
        return "host " + host + " is not one the package configuration names";
    return "";
}
