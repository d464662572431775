#include "Audio/AudioFile.h"

std::unique_ptr<AudioFile> AudioFile::openForReading(const std::string& path) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file) return nullptr;
    return std::unique_ptr<AudioFile>(new AudioFile(file, info));
}

AudioFile::AudioFile(SNDFILE* file, const SF_INFO& info)
    : file_(file), info_(info), format_(AudioStreamFormatOfSoundFile(file, info)) {}

AudioFile::~AudioFile() { sf_close(file_); }

uint64_t AudioFile::audioDataByteCount() const { return static_cast<uint64_t>(info_.frames) * format_.bytesPerFrame; }

uint64_t AudioFile::readBytes(uint64_t start, uint64_t count, void* out) {
    const uint64_t frameBytes = format_.bytesPerFrame;
    if (frameBytes == 0 || start % frameBytes != 0) return 0;
    if (sf_seek(file_, static_cast<sf_count_t>(start / frameBytes), SEEK_SET) < 0) return 0;
    const sf_count_t wanted = static_cast<sf_count_t>(count - count % frameBytes);
    const sf_count_t got = sf_read_raw(file_, out, wanted);
    return got > 0 ? static_cast<uint64_t>(got) : 0;
}
