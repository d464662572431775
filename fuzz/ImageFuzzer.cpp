// Images: the decoder that tells the format by content (PNG, JPEG and the others the platform
// reads) and the WebP decoder, as the texture cache calls them on a file's bytes.
#include <vector>

#include "FuzzSupport.h"
#include "platform/CCImage.h"

using namespace engine;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 0x7FFFFFFF) return 0;
    fuzzsupport::InputPool pool;
    for (CCImage::EImageFormat format : {CCImage::kFmtUnKnown, CCImage::kFmtWebp}) {
        std::vector<uint8_t> bytes(data, data + size);
        CCImage* image = new CCImage();
        if (image->initWithImageData(bytes.data(), int(bytes.size()), format)) {
            const size_t pixels = size_t(image->getWidth()) * image->getHeight();
            if (pixels > 0) {
                volatile unsigned char last = image->getData()[pixels * 4 - 1];
                (void)last;
            }
        }
        image->release();
    }
    return 0;
}
