#include "Audio/ExtAudioFile.h"

std::unique_ptr<ExtAudioFile> ExtAudioFile::openURL(const std::string& path) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file) return nullptr;
    return std::unique_ptr<ExtAudioFile>(new ExtAudioFile(file, info));
}

ExtAudioFile::ExtAudioFile(SNDFILE* file, const SF_INFO& info)
    : file_(file), info_(info), fileFormat_(AudioStreamFormatOfSoundFile(file, info)) {}

ExtAudioFile::~ExtAudioFile() { sf_close(file_); }

bool ExtAudioFile::setClientDataFormat(const AudioStreamFormat& format) {
    clientSet_ = format.linearPCM && format.signedInteger && format.packed && !format.bigEndian &&
                 format.bitsPerChannel == 16 && format.sampleRate == fileFormat_.sampleRate &&
                 format.channelsPerFrame == fileFormat_.channelsPerFrame &&
                 format.bytesPerFrame == 2 * format.channelsPerFrame;
    return clientSet_;
}

bool ExtAudioFile::read(uint32_t* ioFrames, void* out) {
    if (!clientSet_) {
        *ioFrames = 0;
        return false;
    }
    const sf_count_t got = sf_readf_short(file_, static_cast<short*>(out), *ioFrames);
    *ioFrames = got > 0 ? static_cast<uint32_t>(got) : 0;
    return sf_error(file_) == SF_ERR_NO_ERROR;
}
