// Property lists: the Foundation reader, its writer on what it read, and the engine's
// dictionary and array forms of the same file.
#include "FuzzSupport.h"
#include "Foundation/NSPropertyListSerialization.h"
#include "cocoa/CCArray.h"
#include "cocoa/CCDictionary.h"
#include "platform/CCFileUtils.h"

using namespace engine;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const NSPropertyList value = NSPropertyListSerialization::propertyListWithData(text);
    if (!value.isNull())
        NSPropertyListSerialization::propertyListWithData(NSPropertyListSerialization::dataWithPropertyList(value));

    const std::string path = fuzzsupport::writeInput(data, size, "fuzz.plist");
    fuzzsupport::InputPool pool;
    CCFileUtils* files = CCFileUtils::sharedFileUtils();
    if (CCDictionary* dictionary = files->createCCDictionaryWithContentsOfFile(path)) dictionary->release();
    if (CCArray* array = files->createCCArrayWithContentsOfFile(path)) array->release();
    return 0;
}
