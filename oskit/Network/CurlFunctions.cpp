// The libcurl functions the client calls, forwarding to the library that CurlLibrary loads at the
// first of them. Where it cannot be loaded each answers as libcurl answers a failure.
#include "Network/CurlLibrary.h"

#include <cstdarg>

namespace {

// What a variadic option or information call passes after its code: curl encodes the argument's
// type in the code's range (CURLOPTTYPE_*), and every information call passes a pointer.
typedef void (*FunctionArgument)();

CURLcode forwardOption(const CurlLibrary::Functions& curl, CURL* handle, CURLoption option, va_list args) {
    switch ((option / 10000) * 10000) {
        case CURLOPTTYPE_LONG:
            return curl.easySetopt(handle, option, va_arg(args, long));
        case CURLOPTTYPE_FUNCTIONPOINT:
            return curl.easySetopt(handle, option, va_arg(args, FunctionArgument));
        case CURLOPTTYPE_OFF_T:
            return curl.easySetopt(handle, option, va_arg(args, curl_off_t));
        default:
            return curl.easySetopt(handle, option, va_arg(args, void*));
    }
}

}  // namespace

// curl's variadic functions take an enumeration as their last named parameter, which clang warns
// of as a type that may be promoted; it is passed as an int is, and va_start finds what follows.
#if defined(__clang__)
#pragma clang diagnostic ignored "-Wvarargs"
#endif

extern "C" {

CURLcode curl_global_init(long flags) { return CurlLibrary::globalInit(flags); }

CURL* curl_easy_init() {
    const CurlLibrary::Functions* curl = CurlLibrary::functions();
    return curl ? curl->easyInit() : nullptr;
}

CURLcode curl_easy_setopt(CURL* handle, CURLoption option, ...) {
    const CurlLibrary::Functions* curl = CurlLibrary::functions();
    if (!curl) return CURLE_FAILED_INIT;
    va_list args;
    va_start(args, option);
    const CURLcode code = forwardOption(*curl, handle, option, args);
    va_end(args);
    return code;
}

CURLcode curl_easy_perform(CURL* handle) {
    const CurlLibrary::Functions* curl = CurlLibrary::functions();
    return curl ? curl->easyPerform(handle) : CURLE_FAILED_INIT;
}

void curl_easy_cleanup(CURL* handle) {
    const CurlLibrary::Functions* curl = CurlLibrary::functions();
    if (curl) curl->easyCleanup(handle);
}

CURLcode curl_easy_getinfo(CURL* handle, CURLINFO info, ...) {
    const CurlLibrary::Functions* curl = CurlLibrary::functions();
    if (!curl) return CURLE_FAILED_INIT;
    va_list args;
    va_start(args, info);
    const CURLcode code = curl->easyGetinfo(handle, info, va_arg(args, void*));
    va_end(args);
    return code;
}

const char* curl_easy_strerror(CURLcode code) {
    const CurlLibrary::Functions* curl = CurlLibrary::functions();
    return curl ? curl->easyStrerror(code) : "the HTTP library could not be loaded";
}

char* curl_easy_escape(CURL* handle, const char* text, int length) {
    const CurlLibrary::Functions* curl = CurlLibrary::functions();
    return curl ? curl->easyEscape(handle, text, length) : nullptr;
}

void curl_free(void* pointer) {
    const CurlLibrary::Functions* curl = CurlLibrary::functions();
    if (curl) curl->freeMemory(pointer);
}

curl_slist* curl_slist_append(curl_slist* list, const char* text) {
    const CurlLibrary::Functions* curl = CurlLibrary::functions();
    return curl ? curl->slistAppend(list, text) : nullptr;
}

void curl_slist_free_all(curl_slist* list) {
    const CurlLibrary::Functions* curl = CurlLibrary::functions();
    if (curl) curl->slistFreeAll(list);
}

CURLU* curl_url() {
    const CurlLibrary::Functions* curl = CurlLibrary::functions();
    return curl ? curl->url() : nullptr;
}

void curl_url_cleanup(CURLU* url) {
    const CurlLibrary::Functions* curl = CurlLibrary::functions();
    if (curl) curl->urlCleanup(url);
}

CURLUcode curl_url_get(CURLU* url, CURLUPart part, char** content, unsigned int flags) {
    const CurlLibrary::Functions* curl = CurlLibrary::functions();
    return curl ? curl->urlGet(url, part, content, flags) : CURLUE_OUT_OF_MEMORY;
}

CURLUcode curl_url_set(CURLU* url, CURLUPart part, const char* content, unsigned int flags) {
    const CurlLibrary::Functions* curl = CurlLibrary::functions();
    return curl ? curl->urlSet(url, part, content, flags) : CURLUE_OUT_OF_MEMORY;
}

}  // extern "C"
