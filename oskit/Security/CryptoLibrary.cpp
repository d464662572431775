#include "Security/CryptoLibrary.h"

#include "Foundation/SystemLibrary.h"

namespace {

// The shared object of the OpenSSL 3 interface the headers declare.
const char kLibraryName[] = "libcrypto.so.3";

bool resolveAll(const SystemLibrary& library, CryptoFunctions& f) {
    return library.resolve("RAND_bytes", f.randomBytes) && library.resolve("OPENSSL_cleanse", f.cleanse) &&
           library.resolve("EVP_CIPHER_CTX_new", f.cipherContextNew) &&
           library.resolve("EVP_CIPHER_CTX_free", f.cipherContextFree) &&
           library.resolve("EVP_CIPHER_CTX_ctrl", f.cipherContextControl) &&
           library.resolve("EVP_aes_256_gcm", f.aes256Gcm) && library.resolve("EVP_EncryptInit_ex", f.encryptInit) &&
           library.resolve("EVP_EncryptUpdate", f.encryptUpdate) &&
           library.resolve("EVP_EncryptFinal_ex", f.encryptFinal) &&
           library.resolve("EVP_DecryptInit_ex", f.decryptInit) &&
           library.resolve("EVP_DecryptUpdate", f.decryptUpdate) &&
           library.resolve("EVP_DecryptFinal_ex", f.decryptFinal) && library.resolve("EVP_Digest", f.digest) &&
           library.resolve("EVP_md5", f.md5) && library.resolve("EVP_sha1", f.sha1) &&
           library.resolve("SHA256", f.sha256) && library.resolve("EVP_MD_CTX_new", f.digestContextNew) &&
           library.resolve("EVP_MD_CTX_free", f.digestContextFree) &&
           library.resolve("EVP_DigestSignInit", f.digestSignInit) && library.resolve("EVP_DigestSign", f.digestSign) &&
           library.resolve("d2i_AutoPrivateKey", f.readPrivateKey) && library.resolve("EVP_PKEY_free", f.keyFree) &&
           library.resolve("EVP_EncodeBlock", f.encodeBlock) && library.resolve("EVP_DecodeBlock", f.decodeBlock);
}

}  // namespace

const CryptoFunctions* cryptoLibrary() { return SystemLibrary::table(kLibraryName, &resolveAll); }
