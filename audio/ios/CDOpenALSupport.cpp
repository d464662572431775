#include "ios/CDOpenALSupport.h"

#include <strings.h>

#include "Audio/AudioFile.h"
#include "Audio/ExtAudioFile.h"

namespace audio {
namespace ios {

namespace {

std::string pathExtension(const std::string& path) {
    const std::string::size_type slash = path.rfind('/');
    const std::string::size_type dot = path.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return std::string();
    return path.substr(dot + 1);
}

bool loadStoredPCM(const std::string& path, CDAudioData* out) {
    std::unique_ptr<AudioFile> file = AudioFile::openForReading(path);
    if (!file) return false;
    const AudioStreamFormat& format = file->dataFormat();
    const bool accepted = format.channelsPerFrame >= 1 && format.channelsPerFrame <= 2 && format.linearPCM &&
                          !format.bigEndian && (format.bitsPerChannel == 8 || format.bitsPerChannel == 16);
    if (!accepted) return false;
    out->bytes.assign(file->audioDataByteCount(), 0);
    out->size = static_cast<ALsizei>(file->readBytes(0, out->bytes.size(), out->bytes.data()));
    const bool stereo = format.channelsPerFrame > 1;
    if (format.bitsPerChannel == 16)
        out->format = stereo ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    else
        out->format = stereo ? AL_FORMAT_STEREO8 : AL_FORMAT_MONO8;
    out->frequency = static_cast<ALsizei>(format.sampleRate);
    return true;
}

bool loadConvertedPCM(const std::string& path, CDAudioData* out) {
    std::unique_ptr<ExtAudioFile> file = ExtAudioFile::openURL(path);
    if (!file) return false;
    const AudioStreamFormat& fileFormat = file->fileDataFormat();
    if (fileFormat.channelsPerFrame > 2) return false;
    AudioStreamFormat client;
    client.sampleRate = fileFormat.sampleRate;
    client.linearPCM = true;
    client.signedInteger = true;
    client.packed = true;
    client.channelsPerFrame = fileFormat.channelsPerFrame;
    client.bitsPerChannel = 16;
    client.bytesPerFrame = 2 * client.channelsPerFrame;
    if (!file->setClientDataFormat(client)) return false;
    const int64_t frames = file->fileLengthFrames();
    if (frames <= 0) return false;
    out->bytes.assign(static_cast<size_t>(frames) * client.bytesPerFrame, 0);
    uint32_t framesRead = static_cast<uint32_t>(frames);
    if (!file->read(&framesRead, out->bytes.data())) {
        out->bytes.clear();
        return false;
    }
    out->size = static_cast<ALsizei>(framesRead * client.bytesPerFrame);
    out->format = client.channelsPerFrame > 1 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    out->frequency = static_cast<ALsizei>(fileFormat.sampleRate);
    return true;
}

}  // namespace

bool CDGetOpenALAudioData(const std::string& path, CDAudioData* out) {
    const std::string extension = pathExtension(path);
    const bool stored = extension.empty() || strcasecmp(extension.c_str(), "wav") == 0;
    const bool ok = stored ? loadStoredPCM(path, out) : loadConvertedPCM(path, out);
    if (!ok || out->size <= 0) {
        *out = CDAudioData();
        return false;
    }
    return true;
}

}  // namespace ios
}  // namespace audio
