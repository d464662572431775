#include <cstdio>
#include <string>

#include "AppDelegate.h"
#include "ClientOptions.h"

#include "Foundation/NSBundle.h"
#include "Foundation/NSFileManager.h"
#include "Foundation/NSPathUtilities.h"
#include "Foundation/NSRunLoop.h"

namespace {

AppDelegate s_application;

} // namespace

int main(int argc, char** argv)
{
    ClientOptions options;
    std::string error;
    if (!options.parse(argc, argv, error)) {
        std::fprintf(stderr, "client: %s\nusage: client [--bundle DIR] [--home DIR]\n", error.c_str());
        return 2;
    }
    bool isDirectory = false;
    if (!options.bundle.empty()) {
        if (!NSFileManager::defaultManager().fileExistsAtPath(options.bundle, &isDirectory) || !isDirectory) {
            std::fprintf(stderr, "client: bundle directory %s not found\n", options.bundle.c_str());
            return 1;
        }
        NSBundle::setMainBundlePath(options.bundle);
    }
    const std::string home = options.homeOrDefault();
    if (!NSFileManager::defaultManager().createDirectoryAtPath(home, true)) {
        std::fprintf(stderr, "client: cannot make the home directory %s\n", home.c_str());
        return 1;
    }
    NSSetHomeDirectory(home);

    engine::CCApplication::sharedApplication()->run();
    NSRunLoop::mainRunLoop().run();
    return 0;
}
