// Bitmap fonts (.fnt): the font configuration, its glyph and kerning lookups, and a label laid
// out with it. A page named "fuzz.png" finds a 4 x 4 image beside the font.
#include "FuzzSupport.h"
#include "testsupport/ImageFixtures.h"
#include "label_nodes/CCBMFontConfiguration.h"
#include "label_nodes/CCLabelBMFont.h"

using namespace engine;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::requireGLContext();
    const fixtures::Bytes page = fixtures::png(4, 4, 4, fixtures::Bytes(4 * 4 * 4, 0xFF));
    fuzzsupport::writeInput(page.data(), page.size(), "fuzz.png");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fuzzsupport::writeInput(data, size, "fuzz.fnt");
    fuzzsupport::InputPool pool;
    if (CCBMFontConfiguration* font = CCBMFontConfiguration::create(path.c_str())) {
        for (unsigned int c = 0; c < 128; ++c) {
            font->fontDefForChar(c);
            font->kerningAmountForPair(c, 'A');
        }
        CCLabelBMFont::create("Fuzz 0123\nAV\xE4\xB8\xAD", path.c_str(), 64, kCCTextAlignmentCenter, CCPoint(0, 0));
    }
    FNTConfigRemoveCache();
    return 0;
}
