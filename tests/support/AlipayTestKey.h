#pragma once

#include "devserver/PlatformKeys.h"

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <string>
#include <vector>

namespace testsupport {

// A fresh merchant's Alipay signing key (devserver::AlipayKeyPair) and the check of its
// signatures.
struct AlipayTestKey {
    std::string privateKeyBase64;
    std::string publicKeyPem;

    static AlipayTestKey generate() {
        const devserver::AlipayKeyPair pair = devserver::AlipayKeyPair::generate();
        return AlipayTestKey{pair.privateKeyBase64, pair.publicKeyPem};
    }

    // Whether the escaped Base64 signature is this key's RSA/SHA-1 signature of the text.
    bool verifies(const std::string& text, const std::string& escaped) const {
        std::string base64;
        for (size_t i = 0; i < escaped.size(); ++i) {
            if (escaped[i] == '%' && i + 2 < escaped.size()) {
                base64 += char(std::stoi(escaped.substr(i + 1, 2), nullptr, 16));
                i += 2;
            } else {
                base64 += escaped[i];
            }
        }
        std::vector<unsigned char> signature(base64.size());
        int length = EVP_DecodeBlock(signature.data(), reinterpret_cast<const unsigned char*>(base64.data()),
                                     int(base64.size()));
        for (size_t i = base64.size(); i > 0 && base64[i - 1] == '='; --i) --length;
        BIO* bio = BIO_new_mem_buf(publicKeyPem.data(), int(publicKeyPem.size()));
        EVP_PKEY* key = PEM_read_bio_PUBKEY(bio, nullptr, nullptr, nullptr);
        BIO_free(bio);
        EVP_MD_CTX* context = EVP_MD_CTX_new();
        const bool good = key && length > 0 && EVP_DigestVerifyInit(context, nullptr, EVP_sha1(), nullptr, key) == 1 &&
                          EVP_DigestVerify(context, signature.data(), size_t(length),
                                           reinterpret_cast<const unsigned char*>(text.data()), text.size()) == 1;
        EVP_MD_CTX_free(context);
        EVP_PKEY_free(key);
        return good;
    }
};

}  // namespace testsupport
