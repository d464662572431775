// The client is linked with every library it always needs, so that ldd and the packaging tools
// see them and a missing one stops it before it starts, not at some later call.
#include "testsupport/TestPaths.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

namespace {

// The names of the shared objects the dynamic loader loads with the program, as ldd lists them.
std::set<std::string> loadedWith(const std::string& program) {
    std::set<std::string> names;
    FILE* listing = popen(("ldd '" + program + "' 2>/dev/null").c_str(), "r");
    if (!listing) return names;
    char line[1024];
    while (std::fgets(line, sizeof line, listing)) {
        char name[512];
        if (std::sscanf(line, " %511s =>", name) == 1) names.insert(name);
    }
    pclose(listing);
    return names;
}

TEST(ClientLibrariesTest, TheClientIsLinkedWithEveryLibraryItCalls) {
    const std::set<std::string> loaded = loadedWith(TestPaths::binaryDir() + "/Classes/app/client");
    ASSERT_FALSE(loaded.empty()) << "the client is not built or ldd cannot read it";
    for (const char* library :
         {"libcurl.so.4", "libcairo.so.2", "libopenal.so.1", "libsndfile.so.1", "libfreetype.so.6",
          "libfontconfig.so.1", "libtiff.so.6", "libgif.so.7", "libjpeg.so.62", "libwebp.so.7", "libuuid.so.1",
          "libpcre2-8.so.0", "libminizip.so.1", "libcrypto.so.3", "libz.so.1", "libpng16.so.16"})
        EXPECT_EQ(loaded.count(library), 1u) << library;
}

}  // namespace
