#include "FuzzSupport.h"

#include <cstdio>
#include <cstdlib>
#include <ftw.h>
#include <unistd.h>

#include "cocoa/CCAutoreleasePool.h"
#include "testsupport/GLTestContext.h"

namespace fuzzsupport {

namespace {

int removeEntry(const char* path, const struct stat*, int, struct FTW*) { return std::remove(path); }

void removeScratchDirectory() { nftw(scratchDirectory().c_str(), removeEntry, 16, FTW_DEPTH | FTW_PHYS); }

}  // namespace

const std::string& scratchDirectory() {
    static const std::string directory = [] {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/client-fuzz-XXXXXX";
        if (!mkdtemp(pattern.data())) {
            std::perror("mkdtemp");
            std::abort();
        }
        std::atexit(removeScratchDirectory);
        return pattern;
    }();
    return directory;
}

std::string writeInput(const uint8_t* data, size_t size, const std::string& name) {
    const std::string path = scratchDirectory() + "/" + name;
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file || std::fwrite(data, 1, size, file) != size || std::fclose(file) != 0) {
        std::perror(path.c_str());
        std::abort();
    }
    return path;
}

void useHeadlessEnvironment() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
}

void requireGLContext() {
    useHeadlessEnvironment();
    if (testsupport::currentGLContext()) return;
    std::fprintf(stderr, "no GL context\n");
    std::abort();
}

InputPool::InputPool() { engine::CCPoolManager::sharedPoolManager()->push(); }

InputPool::~InputPool() { engine::CCPoolManager::sharedPoolManager()->pop(); }

}  // namespace fuzzsupport
