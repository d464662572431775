// Scene files (.ccbi): the reader with the default loader library builds the node graph into a
// 640 x 960 container. The input is also the file "fuzz.ccbi" on the search path, so a document
// can include itself or nest documents through the "ccbFile" property.
#include "CCBReader/CCBReader.h"
#include "CCBReader/CCData.h"
#include "CCBReader/CCNodeLoaderLibrary.h"
#include "FuzzSupport.h"
#include "platform/CCFileUtils.h"

using namespace engine;
using namespace engine::extension;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::requireGLContext();
    CCFileUtils::sharedFileUtils()->setSearchPaths({fuzzsupport::scratchDirectory()});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::writeInput(data, size, "fuzz.ccbi");
    fuzzsupport::InputPool pool;
    CCBReader* reader = new CCBReader(CCNodeLoaderLibrary::newDefaultCCNodeLoaderLibrary(), nullptr, nullptr, nullptr);
    reader->autorelease();
    CCData* bytes = new CCData(data, size);
    bytes->autorelease();
    reader->readNodeGraphFromData(bytes, nullptr, CCSize(640, 960));
    return 0;
}
