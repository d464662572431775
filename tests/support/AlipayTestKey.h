#pragma once

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include <string>
#include <vector>

namespace testsupport {

// A fresh 1024-bit RSA key as the merchant's Alipay signing key: the private key as the Base64
// text of its PKCS#8 form (how the SDK keeps it), the public key in PEM (how the platform does).
struct AlipayTestKey {
    std::string privateKeyBase64;
    std::string publicKeyPem;

    static AlipayTestKey generate() {
        AlipayTestKey made;
        EVP_PKEY_CTX* context = EVP_PKEY_CTX_new_id(EVP_PKEY_RSA, nullptr);
        EVP_PKEY* key = nullptr;
        EVP_PKEY_keygen_init(context);
        EVP_PKEY_CTX_set_rsa_keygen_bits(context, 1024);
        EVP_PKEY_keygen(context, &key);
        EVP_PKEY_CTX_free(context);
        PKCS8_PRIV_KEY_INFO* info = EVP_PKEY2PKCS8(key);
        unsigned char* der = nullptr;
        const int length = i2d_PKCS8_PRIV_KEY_INFO(info, &der);
        std::string text(4 * ((size_t(length) + 2) / 3) + 1, '\0');
        text.resize(size_t(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(&text[0]), der, length)));
        made.privateKeyBase64 = text;
        OPENSSL_free(der);
        PKCS8_PRIV_KEY_INFO_free(info);
        BIO* bio = BIO_new(BIO_s_mem());
        PEM_write_bio_PUBKEY(bio, key);
        char* data = nullptr;
        const long size = BIO_get_mem_data(bio, &data);
        made.publicKeyPem.assign(data, size_t(size));
        BIO_free(bio);
        EVP_PKEY_free(key);
        return made;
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
