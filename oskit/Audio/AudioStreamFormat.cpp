#include "Audio/AudioStreamFormat.h"

namespace {

struct Encoding {
    int subtype;
    uint32_t bits;
    bool isSigned;
};

const Encoding kLinearEncodings[] = {
    {SF_FORMAT_PCM_S8, 8, true},   {SF_FORMAT_PCM_U8, 8, false}, {SF_FORMAT_PCM_16, 16, true},
    {SF_FORMAT_PCM_24, 24, true},  {SF_FORMAT_PCM_32, 32, true}, {SF_FORMAT_FLOAT, 32, false},
    {SF_FORMAT_DOUBLE, 64, false},
};

}  // namespace

AudioStreamFormat AudioStreamFormatOfSoundFile(SNDFILE* file, const SF_INFO& info) {
    AudioStreamFormat format;
    format.sampleRate = info.samplerate;
    format.channelsPerFrame = static_cast<uint32_t>(info.channels);
    const int subtype = info.format & SF_FORMAT_SUBMASK;
    for (const Encoding& encoding : kLinearEncodings) {
        if (encoding.subtype != subtype) continue;
        format.linearPCM = true;
        format.bitsPerChannel = encoding.bits;
        format.signedInteger = encoding.isSigned;
        format.bytesPerFrame = encoding.bits / 8 * format.channelsPerFrame;
    }
    // Raw data that needs swapping on this little-endian host is stored big-endian.
    format.bigEndian = sf_command(file, SFC_RAW_DATA_NEEDS_ENDSWAP, nullptr, 0) == SF_TRUE;
    return format;
}
