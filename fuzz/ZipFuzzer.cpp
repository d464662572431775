// Zip archives: each entry read through the file utilities by its name, then the whole archive
// unpacked as the resource updater unpacks a downloaded one, into a directory under the writable
// path (the unpacker refuses any other) emptied after each input.
#include <filesystem>
#include <string>
#include <vector>

#include <unzip.h>

#include "Foundation/NSPathUtilities.h"
#include "FuzzSupport.h"
#include "UnzipArchive.h"
#include "platform/CCFileUtils.h"

using namespace engine;

namespace {

const unsigned kMostEntries = 64;

std::string target;

std::vector<std::string> entryNames(const std::string& path) {
    std::vector<std::string> names;
    unzFile zip = unzOpen(path.c_str());
    if (!zip) return names;
    for (int at = unzGoToFirstFile(zip); at == UNZ_OK && names.size() < kMostEntries; at = unzGoToNextFile(zip)) {
        std::string name;
        if (!currentEntryName(zip, name)) break;
        names.push_back(name);
    }
    unzClose(zip);
    return names;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    NSSetHomeDirectory(fuzzsupport::scratchDirectory());
    target = CCFileUtils::sharedFileUtils()->getWritablePath() + "unpacked";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fuzzsupport::writeInput(data, size, "fuzz.zip");
    for (const std::string& name : entryNames(path)) {
        unsigned long length = 0;
        delete[] CCFileUtils::sharedFileUtils()->getFileDataFromZip(path.c_str(), name.c_str(), &length);
    }
    std::filesystem::create_directories(target);
    unzipArchive(path, target, 0, nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(target, ignored);
    return 0;
}
