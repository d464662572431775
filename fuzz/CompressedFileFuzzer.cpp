// Compressed files: the same bytes as a CCZ container (plain or encoded) and as a gzip file.
#include <cstdlib>

#include "FuzzSupport.h"
#include "support/zip_support/ZipUtils.h"

using namespace engine;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    ZipUtils::ccSetPvrEncryptionKey(0x12345678, 0x9abcdef0, 0x0fedcba9, 0x87654321);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (const char* name : {"fuzz.ccz", "fuzz.gz"}) {
        const std::string path = fuzzsupport::writeInput(data, size, name);
        unsigned char* out = nullptr;
        const int length = name[5] == 'c' ? ZipUtils::ccInflateCCZFile(path.c_str(), &out)
                                          : ZipUtils::ccInflateGZipFile(path.c_str(), &out);
        if (length > 0 && out) {
            volatile unsigned char last = out[length - 1];
            (void)last;
        }
        std::free(out);
    }
    return 0;
}
