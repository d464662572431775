// The libsndfile functions the client calls, forwarding to the library that soundFileLibrary()
// opens at the first of them. Without the library no file opens, and a call on a file answers as
// libsndfile answers an error (a system error, no frames read, a failed seek).
#include "Audio/SoundFileLibrary.h"

#include "Foundation/SystemLibrary.h"

typedef SoundFileFunctions SF;

extern "C" {

SNDFILE* sf_open(const char* path, int mode, SF_INFO* sfinfo) {
    return callOr(soundFileLibrary(), &SF::sf_open, static_cast<SNDFILE*>(nullptr), path, mode, sfinfo);
}

int sf_close(SNDFILE* sndfile) { return callOr(soundFileLibrary(), &SF::sf_close, int(SF_ERR_SYSTEM), sndfile); }

int sf_error(SNDFILE* sndfile) { return callOr(soundFileLibrary(), &SF::sf_error, int(SF_ERR_SYSTEM), sndfile); }

int sf_command(SNDFILE* sndfile, int command, void* data, int datasize) {
    return callOr(soundFileLibrary(), &SF::sf_command, int(SF_FALSE), sndfile, command, data, datasize);
}

sf_count_t sf_seek(SNDFILE* sndfile, sf_count_t frames, int whence) {
    return callOr(soundFileLibrary(), &SF::sf_seek, sf_count_t(-1), sndfile, frames, whence);
}

sf_count_t sf_read_raw(SNDFILE* sndfile, void* ptr, sf_count_t bytes) {
    return callOr(soundFileLibrary(), &SF::sf_read_raw, sf_count_t(0), sndfile, ptr, bytes);
}

sf_count_t sf_readf_short(SNDFILE* sndfile, short* ptr, sf_count_t frames) {
    return callOr(soundFileLibrary(), &SF::sf_readf_short, sf_count_t(0), sndfile, ptr, frames);
}

}  // extern "C"
