#pragma once

#include <curl/curl.h>

class SystemLibrary;

// libcurl, loaded when the process first asks for a transfer, an escape or a URL rather than when
// it starts: nothing the client shows before its first requests needs HTTP, and libcurl brings two
// dozen libraries (TLS, Kerberos, LDAP, SSH ...) whose loading and relocation the start would pay.
// The curl_* functions the client calls are defined beside this class and forward to the functions
// resolved here, so every caller keeps curl's own interface.
class CurlLibrary {
public:
    // The functions of the library, loaded and resolved at the first call (from any thread); null
    // when it cannot be loaded or lacks one of them, which is logged once.
    struct Functions {
        CURLcode (*globalInit)(long flags);
        CURL* (*easyInit)();
        CURLcode (*easySetopt)(CURL* handle, CURLoption option, ...);
        CURLcode (*easyPerform)(CURL* handle);
        void (*easyCleanup)(CURL* handle);
        CURLcode (*easyGetinfo)(CURL* handle, CURLINFO info, ...);
        const char* (*easyStrerror)(CURLcode code);
        char* (*easyEscape)(CURL* handle, const char* text, int length);
        void (*freeMemory)(void* pointer);
        curl_slist* (*slistAppend)(curl_slist* list, const char* text);
        void (*slistFreeAll)(curl_slist* list);
        CURLU* (*url)();
        void (*urlCleanup)(CURLU* url);
        CURLUcode (*urlGet)(CURLU* url, CURLUPart part, char** content, unsigned int flags);
        CURLUcode (*urlSet)(CURLU* url, CURLUPart part, const char* content, unsigned int flags);
    };
    static const Functions* functions();

    // Global initialisation asked for before the library is loaded is made when it loads, with
    // the flags of every such call; once loaded, it is the library's own.
    static CURLcode globalInit(long flags);

private:
    CurlLibrary();
    static CurlLibrary& shared();
    bool resolve(const SystemLibrary& library);

    Functions m_functions{};
    bool m_loaded = false;
};
