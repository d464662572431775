#include "devserver/PlatformKeys.h"

#include "devserver/PlatformRules.h"

#include <json/value.h>
#include <json/writer.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include <fcntl.h>
#include <unistd.h>

#include <memory>

namespace devserver {

namespace {

std::string base64Pkcs8(EVP_PKEY* key) {
    std::unique_ptr<PKCS8_PRIV_KEY_INFO, decltype(&PKCS8_PRIV_KEY_INFO_free)> info(EVP_PKEY2PKCS8(key),
                                                                                   &PKCS8_PRIV_KEY_INFO_free);
    unsigned char* der = nullptr;
    const int length = info ? i2d_PKCS8_PRIV_KEY_INFO(info.get(), &der) : -1;
    if (length <= 0) return std::string();
    std::string text(4 * ((size_t(length) + 2) / 3) + 1, '\0');
    text.resize(size_t(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(&text[0]), der, length)));
    OPENSSL_clear_free(der, size_t(length));
    return text;
}

std::string publicPem(EVP_PKEY* key) {
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), &BIO_free);
    if (!bio || PEM_write_bio_PUBKEY(bio.get(), key) != 1) return std::string();
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio.get(), &data);
    return std::string(data, size_t(size));
}

}  // namespace

AlipayKeyPair AlipayKeyPair::generate() {
    AlipayKeyPair made;
    std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> context(EVP_PKEY_CTX_new_id(EVP_PKEY_RSA, nullptr),
                                                                        &EVP_PKEY_CTX_free);
    EVP_PKEY* raw = nullptr;
    if (!context || EVP_PKEY_keygen_init(context.get()) != 1 ||
        EVP_PKEY_CTX_set_rsa_keygen_bits(context.get(), 1024) != 1 || EVP_PKEY_keygen(context.get(), &raw) != 1)
        return made;
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(raw, &EVP_PKEY_free);
    made.privateKeyBase64 = base64Pkcs8(key.get());
    made.publicKeyPem = publicPem(key.get());
    return made;
}

bool alipaySignatureVerifies(const std::string& text, const std::string& escapedSignature,
                             const std::string& publicKeyPem) {
    std::string base64;
    for (size_t i = 0; i < escapedSignature.size(); ++i) {
        if (escapedSignature[i] == '%' && i + 2 < escapedSignature.size()) {
            base64 += char(std::stoi(escapedSignature.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            base64 += escapedSignature[i];
        }
    }
    std::string signature(base64.size(), '\0');
    const int length = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(&signature[0]),
                                       reinterpret_cast<const unsigned char*>(base64.data()), int(base64.size()));
    if (length <= 0 || publicKeyPem.empty()) return false;
    size_t padding = 0;
    for (size_t i = base64.size(); i > 0 && base64[i - 1] == '='; --i) ++padding;
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new_mem_buf(publicKeyPem.data(), int(publicKeyPem.size())),
                                                  &BIO_free);
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        bio ? PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr) : nullptr, &EVP_PKEY_free);
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    return key && context && size_t(length) > padding &&
           EVP_DigestVerifyInit(context.get(), nullptr, EVP_sha1(), nullptr, key.get()) == 1 &&
           EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char*>(signature.data()),
                            size_t(length) - padding, reinterpret_cast<const unsigned char*>(text.data()),
                            text.size()) == 1;
}

bool writePlatformKeys(PlatformService& platform, const std::string& path) {
    const AlipayKeyPair alipay = AlipayKeyPair::generate();
    if (alipay.privateKeyBase64.empty() || alipay.publicKeyPem.empty()) return false;
    PlatformApp app = platform.app();
    app.alipayPublicKey = alipay.publicKeyPem;
    platform.setApp(app);
    Json::Value keys;
    keys["private_key"] = app.privateKey;
    keys["oauth_client_secret"] = app.oauthClientSecret;
    keys["alipay_private_key"] = alipay.privateKeyBase64;
    const std::string text = Json::writeString(Json::StreamWriterBuilder(), keys);
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    const bool written = write(fd, text.data(), text.size()) == ssize_t(text.size());
    return close(fd) == 0 && written;
}

}  // namespace devserver
