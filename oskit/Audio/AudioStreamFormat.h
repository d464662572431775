#pragma once

#include <sndfile.h>

#include <cstdint>

// What a sound file holds, as the audio-file services describe a stream.
struct AudioStreamFormat {
    double sampleRate = 0.0;
    bool linearPCM = false;
    bool bigEndian = false;
    bool signedInteger = false;
    bool packed = true;
    uint32_t channelsPerFrame = 0;
    uint32_t bitsPerChannel = 0;
    uint32_t bytesPerFrame = 0;
};

// The format of an open sound file; bigEndian tells the byte order of its raw sample data.
AudioStreamFormat AudioStreamFormatOfSoundFile(SNDFILE* file, const SF_INFO& info);
