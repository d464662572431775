#include "Network/CurlLibrary.h"

#include "Foundation/SystemLibrary.h"

#include <mutex>

namespace {

// The name of libcurl's shared object for the interface its headers declare (ABI version 4).
const char* const kLibraryName = "libcurl.so.4";

std::mutex& initMutex() {
    static std::mutex mutex;
    return mutex;
}

// The flags of the global initialisations asked for before the library's loading started; all
// three under initMutex().
long g_deferredFlags = 0;
bool g_initDeferred = false;
bool g_loadStarted = false;

}  // namespace

CurlLibrary& CurlLibrary::shared() {
    static CurlLibrary library;
    return library;
}

CurlLibrary::CurlLibrary() {
    {
        std::lock_guard<std::mutex> lock(initMutex());
        g_loadStarted = true;
    }
    static const SystemLibrary library(kLibraryName);
    if (!resolve(library)) {
        return;
    }
    m_loaded = true;
    std::lock_guard<std::mutex> lock(initMutex());
    if (g_initDeferred) m_functions.globalInit(g_deferredFlags);
    g_initDeferred = false;
}

bool CurlLibrary::resolve(const SystemLibrary& library) {
    Functions& f = m_functions;
    return library.resolve("curl_global_init", f.globalInit) && library.resolve("curl_easy_init", f.easyInit) &&
           library.resolve("curl_easy_setopt", f.easySetopt) && library.resolve("curl_easy_perform", f.easyPerform) &&
           library.resolve("curl_easy_cleanup", f.easyCleanup) && library.resolve("curl_easy_getinfo", f.easyGetinfo) &&
           library.resolve("curl_easy_strerror", f.easyStrerror) && library.resolve("curl_easy_escape", f.easyEscape) &&
           library.resolve("curl_free", f.freeMemory) && library.resolve("curl_slist_append", f.slistAppend) &&
           library.resolve("curl_slist_free_all", f.slistFreeAll) && library.resolve("curl_url", f.url) &&
           library.resolve("curl_url_cleanup", f.urlCleanup) && library.resolve("curl_url_get", f.urlGet) &&
           library.resolve("curl_url_set", f.urlSet);
}

const CurlLibrary::Functions* CurlLibrary::functions() {
    CurlLibrary& library = shared();
    return library.m_loaded ? &library.m_functions : nullptr;
}

CURLcode CurlLibrary::globalInit(long flags) {
    {
        std::lock_guard<std::mutex> lock(initMutex());
        if (!g_loadStarted) {
            g_deferredFlags |= flags;
            g_initDeferred = true;
            return CURLE_OK;
        }
    }
    const Functions* loaded = functions();
    return loaded ? loaded->globalInit(flags) : CURLE_FAILED_INIT;
}
