// PVR textures (version 2 and 3 headers, mipmap levels) read from a file and uploaded.
#include "FuzzSupport.h"
#include "textures/CCTexturePVR.h"

using namespace engine;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::requireGLContext();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fuzzsupport::writeInput(data, size, "fuzz.pvr");
    fuzzsupport::InputPool pool;
    // A texture that cannot be read releases itself.
    CCTexturePVR* texture = new CCTexturePVR();
    if (texture->initWithContentsOfFile(path.c_str())) texture->release();
    return 0;
}
