// The OpenAL functions the client calls, forwarding to the library that openALLibrary() opens at
// the first of them. Without the library each answers as OpenAL answers where there is no device
// or context: no device opened, no context made, an invalid operation, nothing done.
#include "Audio/OpenALLibrary.h"

#include "Foundation/SystemLibrary.h"

typedef OpenALFunctions AL;

extern "C" {

ALenum AL_APIENTRY alGetError(void) { return callOr(openALLibrary(), &AL::alGetError, ALenum(AL_INVALID_OPERATION)); }

void AL_APIENTRY alGenSources(ALsizei n, ALuint* sources) {
    callIfLoaded(openALLibrary(), &AL::alGenSources, n, sources);
}

void AL_APIENTRY alDeleteSources(ALsizei n, const ALuint* sources) {
    callIfLoaded(openALLibrary(), &AL::alDeleteSources, n, sources);
}

void AL_APIENTRY alSourcei(ALuint source, ALenum param, ALint value) {
    callIfLoaded(openALLibrary(), &AL::alSourcei, source, param, value);
}

void AL_APIENTRY alSourcef(ALuint source, ALenum param, ALfloat value) {
    callIfLoaded(openALLibrary(), &AL::alSourcef, source, param, value);
}

void AL_APIENTRY alSource3f(ALuint source, ALenum param, ALfloat value1, ALfloat value2, ALfloat value3) {
    callIfLoaded(openALLibrary(), &AL::alSource3f, source, param, value1, value2, value3);
}

void AL_APIENTRY alGetSourcei(ALuint source, ALenum param, ALint* value) {
    callIfLoaded(openALLibrary(), &AL::alGetSourcei, source, param, value);
}

void AL_APIENTRY alGetSourcef(ALuint source, ALenum param, ALfloat* value) {
    callIfLoaded(openALLibrary(), &AL::alGetSourcef, source, param, value);
}

void AL_APIENTRY alGetSource3f(ALuint source, ALenum param, ALfloat* value1, ALfloat* value2, ALfloat* value3) {
    callIfLoaded(openALLibrary(), &AL::alGetSource3f, source, param, value1, value2, value3);
}

void AL_APIENTRY alSourcePlay(ALuint source) { callIfLoaded(openALLibrary(), &AL::alSourcePlay, source); }

void AL_APIENTRY alSourcePause(ALuint source) { callIfLoaded(openALLibrary(), &AL::alSourcePause, source); }

void AL_APIENTRY alSourceStop(ALuint source) { callIfLoaded(openALLibrary(), &AL::alSourceStop, source); }

void AL_APIENTRY alSourceRewind(ALuint source) { callIfLoaded(openALLibrary(), &AL::alSourceRewind, source); }

void AL_APIENTRY alSourceQueueBuffers(ALuint source, ALsizei nb, const ALuint* buffers) {
    callIfLoaded(openALLibrary(), &AL::alSourceQueueBuffers, source, nb, buffers);
}

void AL_APIENTRY alSourceUnqueueBuffers(ALuint source, ALsizei nb, ALuint* buffers) {
    callIfLoaded(openALLibrary(), &AL::alSourceUnqueueBuffers, source, nb, buffers);
}

void AL_APIENTRY alGenBuffers(ALsizei n, ALuint* buffers) {
    callIfLoaded(openALLibrary(), &AL::alGenBuffers, n, buffers);
}

void AL_APIENTRY alDeleteBuffers(ALsizei n, const ALuint* buffers) {
    callIfLoaded(openALLibrary(), &AL::alDeleteBuffers, n, buffers);
}

void AL_APIENTRY alBufferData(ALuint buffer, ALenum format, const ALvoid* data, ALsizei size, ALsizei freq) {
    callIfLoaded(openALLibrary(), &AL::alBufferData, buffer, format, data, size, freq);
}

void AL_APIENTRY alListenerf(ALenum param, ALfloat value) {
    callIfLoaded(openALLibrary(), &AL::alListenerf, param, value);
}

void AL_APIENTRY alGetListenerf(ALenum param, ALfloat* value) {
    callIfLoaded(openALLibrary(), &AL::alGetListenerf, param, value);
}

ALCdevice* ALC_APIENTRY alcOpenDevice(const ALCchar* devicename) {
    return callOr(openALLibrary(), &AL::alcOpenDevice, static_cast<ALCdevice*>(nullptr), devicename);
}

ALCboolean ALC_APIENTRY alcCloseDevice(ALCdevice* device) {
    return callOr(openALLibrary(), &AL::alcCloseDevice, ALCboolean(ALC_FALSE), device);
}

ALCcontext* ALC_APIENTRY alcCreateContext(ALCdevice* device, const ALCint* attrlist) {
    return callOr(openALLibrary(), &AL::alcCreateContext, static_cast<ALCcontext*>(nullptr), device, attrlist);
}

void ALC_APIENTRY alcDestroyContext(ALCcontext* context) {
    callIfLoaded(openALLibrary(), &AL::alcDestroyContext, context);
}

ALCboolean ALC_APIENTRY alcMakeContextCurrent(ALCcontext* context) {
    return callOr(openALLibrary(), &AL::alcMakeContextCurrent, ALCboolean(ALC_FALSE), context);
}

ALCcontext* ALC_APIENTRY alcGetCurrentContext(void) {
    return callOr(openALLibrary(), &AL::alcGetCurrentContext, static_cast<ALCcontext*>(nullptr));
}

ALCboolean ALC_APIENTRY alcIsExtensionPresent(ALCdevice* device, const ALCchar* extname) {
    return callOr(openALLibrary(), &AL::alcIsExtensionPresent, ALCboolean(ALC_FALSE), device, extname);
}

void* ALC_APIENTRY alcGetProcAddress(ALCdevice* device, const ALCchar* funcname) {
    return callOr(openALLibrary(), &AL::alcGetProcAddress, static_cast<void*>(nullptr), device, funcname);
}

}  // extern "C"
