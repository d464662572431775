#ifndef FRAME_BASE_NET_XTEA_H
#define FRAME_BASE_NET_XTEA_H

#include <cstdint>

// XTEA (64-bit blocks, 128-bit key) and its padded, chained buffer form.
// A key is a zero-terminated string of at least 16 bytes; its first 16 bytes
// are the four little-endian key words. Every operation returns 0 on failure.

int xteaBlock(const void* in, void* out, const char* key, int rounds);

int xteaEncrypt(const void* data, uint32_t length, void* out, uint32_t capacity, const char* key);
int xteaDecrypt(const void* data, uint32_t length, void* out, uint32_t capacity, const char* key);
int xteaEncryptRounds(const void* data, uint32_t length, void* out, uint32_t capacity, const char* key, int rounds);
int xteaDecryptRounds(const void* data, uint32_t length, void* out, uint32_t capacity, const char* key, int rounds);

uint32_t xteaEncryptCapacity(uint32_t length);
uint32_t xteaDecryptCapacity(uint32_t length);

// Source of the padding bytes (low 8 bits of each draw); the system's rand by default.
using XteaRandomSource = int (*)();
void xteaSetRandomSource(XteaRandomSource source);

#endif
