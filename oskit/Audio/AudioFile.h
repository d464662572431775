#pragma once

#include "Audio/AudioStreamFormat.h"

#include <cstdint>
#include <memory>
#include <string>

// A sound file opened for reading its stored sample bytes as they are.
class AudioFile {
public:
    // Null when the file cannot be opened or is not a sound file.
    static std::unique_ptr<AudioFile> openForReading(const std::string& path);
    ~AudioFile();
    AudioFile(const AudioFile&) = delete;
    AudioFile& operator=(const AudioFile&) = delete;

    const AudioStreamFormat& dataFormat() const { return format_; }
    // Size of the sample data; 0 when the data is not linear PCM.
    uint64_t audioDataByteCount() const;
    // Reads up to count bytes of sample data from byte start on; returns the bytes read.
    uint64_t readBytes(uint64_t start, uint64_t count, void* out);

private:
    AudioFile(SNDFILE* file, const SF_INFO& info);

    SNDFILE* file_;
    SF_INFO info_;
    AudioStreamFormat format_;
};
