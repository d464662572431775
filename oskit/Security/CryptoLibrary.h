#pragma once

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>
#include <openssl/x509.h>

// OpenSSL's libcrypto, opened at the first cipher, digest, signature or random number the client
// asks for rather than when it starts: nothing before the first frames needs it, and the library
// binds its thousands of symbols as it loads. The functions the client calls, under names of
// their own; where the library cannot be loaded (logged once) the callers fail as they do when one
// of these functions reports a failure.
struct CryptoFunctions {
    decltype(&RAND_bytes) randomBytes;
    decltype(&OPENSSL_cleanse) cleanse;
    decltype(&EVP_CIPHER_CTX_new) cipherContextNew;
    decltype(&EVP_CIPHER_CTX_free) cipherContextFree;
    decltype(&EVP_CIPHER_CTX_ctrl) cipherContextControl;
    decltype(&EVP_aes_256_gcm) aes256Gcm;
    decltype(&EVP_EncryptInit_ex) encryptInit;
    decltype(&EVP_EncryptUpdate) encryptUpdate;
    decltype(&EVP_EncryptFinal_ex) encryptFinal;
    decltype(&EVP_DecryptInit_ex) decryptInit;
    decltype(&EVP_DecryptUpdate) decryptUpdate;
    decltype(&EVP_DecryptFinal_ex) decryptFinal;
    decltype(&EVP_Digest) digest;
    decltype(&EVP_md5) md5;
    decltype(&EVP_sha1) sha1;
    decltype(&SHA256) sha256;
    decltype(&EVP_MD_CTX_new) digestContextNew;
    decltype(&EVP_MD_CTX_free) digestContextFree;
    decltype(&EVP_DigestSignInit) digestSignInit;
    decltype(&EVP_DigestSign) digestSign;
    decltype(&d2i_AutoPrivateKey) readPrivateKey;
    decltype(&EVP_PKEY_free) keyFree;
    decltype(&EVP_EncodeBlock) encodeBlock;
    decltype(&EVP_DecodeBlock) decodeBlock;
};

// Null when the library cannot be loaded or lacks one of the functions.
const CryptoFunctions* cryptoLibrary();
