#include "Network/CurlLibrary.h"

#include "Foundation/NSLog.h"

#include <dlfcn.h>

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

template <class Function>
bool resolveOne(void* library, const char* name, Function*& function) {
    function = reinterpret_cast<Function*>(dlsym(library, name));
    return function != nullptr;
}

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
    void* library = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        NSLog("cannot load %s: %s", kLibraryName, dlerror());
        return;
    }
    if (!resolve(library)) {
        NSLog("%s lacks a function the client calls", kLibraryName);
        return;
    }
    m_loaded = true;
    std::lock_guard<std::mutex> lock(initMutex());
    if (g_initDeferred) m_functions.globalInit(g_deferredFlags);
    g_initDeferred = false;
}

bool CurlLibrary::resolve(void* library) {
    Functions& f = m_functions;
    return resolveOne(library, "curl_global_init", f.globalInit) && resolveOne(library, "curl_easy_init", f.easyInit) &&
           resolveOne(library, "curl_easy_setopt", f.easySetopt) &&
           resolveOne(library, "curl_easy_perform", f.easyPerform) &&
           resolveOne(library, "curl_easy_cleanup", f.easyCleanup) &&
           resolveOne(library, "curl_easy_getinfo", f.easyGetinfo) &&
           resolveOne(library, "curl_easy_strerror", f.easyStrerror) &&
           resolveOne(library, "curl_easy_escape", f.easyEscape) && resolveOne(library, "curl_free", f.freeMemory) &&
           resolveOne(library, "curl_slist_append", f.slistAppend) &&
           resolveOne(library, "curl_slist_free_all", f.slistFreeAll) && resolveOne(library, "curl_url", f.url) &&
           resolveOne(library, "curl_url_cleanup", f.urlCleanup) && resolveOne(library, "curl_url_get", f.urlGet) &&
           resolveOne(library, "curl_url_set", f.urlSet);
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
