#ifndef ENGINE_SUPPORT_ZIP_SUPPORT_ZIPUTILS_H
#define ENGINE_SUPPORT_ZIP_SUPPORT_ZIPUTILS_H

namespace engine {

// Inflates gzip files and files in the engine's compressed container (CCZ), plain or encoded.
class ZipUtils {
public:
    // The number of bytes inflated into a malloc'ed buffer (the caller frees it), or -1.
    static int ccInflateGZipFile(const char* filename, unsigned char** out);
    // The uncompressed length of a CCZ file inflated into a malloc'ed buffer, or -1.
    static int ccInflateCCZFile(const char* filename, unsigned char** out);
    // Decodes words of an encoded file in place: the first 512 and every 64th after them.
    static void ccDecodeEncodedPvr(unsigned int* data, int len);
    // The four 32-bit parts of the key that encoded files are made with; all 0 unless set.
    static void ccSetPvrEncryptionKey(unsigned int keyPart1, unsigned int keyPart2, unsigned int keyPart3,
                                      unsigned int keyPart4);
};

}  // namespace engine

#endif
