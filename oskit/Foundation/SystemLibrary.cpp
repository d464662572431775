#include "Foundation/SystemLibrary.h"

#include <dlfcn.h>

#include "Foundation/Log.h"

SystemLibrary::SystemLibrary(const char* soname) : m_soname(soname), m_handle(dlopen(soname, RTLD_NOW | RTLD_LOCAL)) {
    if (!m_handle) {
        Log::printf(LogLevel::Error, "cannot load %s: %s", soname, dlerror());
    }
}

void* SystemLibrary::symbol(const char* name) const {
    if (!m_handle) {
        return nullptr;
    }
    void* found = dlsym(m_handle, name);
    if (!found) {
        Log::printf(LogLevel::Error, "%s has no function %s", m_soname.c_str(), name);
    }
    return found;
}
