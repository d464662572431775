// The resource-update manifest: the input as the downloaded "version-file.xml", merged into an
// empty local record and into the record it left; then the input as the local record itself
// (a damaged "version-file-stats.plist") merged with a small manifest of our own.
#include <filesystem>

#include "AssetsManifest.h"
#include "Foundation/NSPathUtilities.h"
#include "FuzzSupport.h"
#include "cocoa/CCArray.h"
#include "cocoa/CCDictionary.h"
#include "platform/CCFileUtils.h"

using namespace engine;

namespace {

const char kManifest[] =
    "<files version=\"2\" bundleversion=\"1.2\" baseurl=\"http://cdn.example/\">"
    "<group name=\"ui\" relativepath=\"ui/\" remotepath=\"\">"
    "<file name=\"a.png\" extend=\"\" version=\"2\" type=\"\" size=\"10\" url=\"\"/>"
    "<file name=\"b.zip\" extend=\"\" version=\"1\" type=\"archive\" size=\"32\" url=\"\"/></group></files>";

std::string storage;

// Reads the manifest at the path against the record in storage, then asks what an updater asks.
void update(const std::string& manifestPath) {
    AssetsManifest manifest;
    manifest.setStorageDirectory(storage);
    manifest.setLocalPath(storage + "version/version-file-stats.plist");
    manifest.loadRemote(manifestPath);
    CCArray* paths = CCArray::create();
    manifest.rebuildPending(paths);
    manifest.getPendingCount();
    manifest.getPendingSize();
    manifest.getLocalVersion();
    manifest.getLocalBundleVersion();
    manifest.getBaseUrl();
    manifest.getFileAttribute("ui", "a.png", "version");
    CCDictionary* pending = manifest.getPending();
    CCDictElement* element = nullptr;
    CCDICT_FOREACH(pending, element) {
        if (manifest.onFileDownloaded(element->getStrKey())) manifest.markInstalled(element->getStrKey());
        break;
    }
    manifest.isAllUpdated();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    NSSetHomeDirectory(fuzzsupport::scratchDirectory());
    storage = CCFileUtils::sharedFileUtils()->getWritablePath() + "res/";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::error_code ignored;
    std::filesystem::remove_all(storage, ignored);
    std::filesystem::create_directories(storage + "version");
    fuzzsupport::InputPool pool;
    const std::string remote = fuzzsupport::writeInput(data, size, "version-file.xml");
    update(remote);
    update(remote);

    std::filesystem::remove_all(storage, ignored);
    std::filesystem::create_directories(storage + "version");
    const std::string home = fuzzsupport::scratchDirectory() + "/";
    fuzzsupport::writeInput(data, size, (storage + "version/version-file-stats.plist").substr(home.size()));
    update(fuzzsupport::writeInput(reinterpret_cast<const uint8_t*>(kManifest), sizeof kManifest - 1, "ours.xml"));
    return 0;
}
