#include "Network/PercentEncoding.h"

#include <curl/curl.h>

std::string percentEncoded(const std::string& text) {
    char* escaped = curl_easy_escape(nullptr, text.data(), int(text.size()));
    if (!escaped) return std::string();
    std::string result(escaped);
    curl_free(escaped);
    return result;
}
