#pragma once

#include "Audio/AudioStreamFormat.h"

#include <cstdint>
#include <memory>
#include <string>

// A sound file of any supported encoding, read as converted to a client format.
class ExtAudioFile {
public:
    // Null when the file cannot be opened or decoded.
    static std::unique_ptr<ExtAudioFile> openURL(const std::string& path);
    ~ExtAudioFile();
    ExtAudioFile(const ExtAudioFile&) = delete;
    ExtAudioFile& operator=(const ExtAudioFile&) = delete;

    const AudioStreamFormat& fileDataFormat() const { return fileFormat_; }
    // Only packed signed 16-bit linear PCM at the file's rate and channel count converts here.
    bool setClientDataFormat(const AudioStreamFormat& format);
    // May be an estimate for compressed streams.
    int64_t fileLengthFrames() const { return info_.frames; }
    // Reads up to *ioFrames frames of the client format; *ioFrames becomes the frames read.
    bool read(uint32_t* ioFrames, void* out);

private:
    ExtAudioFile(SNDFILE* file, const SF_INFO& info);

    SNDFILE* file_;
    SF_INFO info_;
    AudioStreamFormat fileFormat_;
    bool clientSet_ = false;
};
