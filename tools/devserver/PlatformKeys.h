#pragma once

#include <string>

namespace devserver {

class PlatformService;

// A fresh 1024-bit RSA key as the merchant's Alipay signing key: the private key as the Base64
// text of its PKCS#8 form (how the SDK keeps it), the public key in PEM (how the platform does).
struct AlipayKeyPair {
    std::string privateKeyBase64;
    std::string publicKeyPem;

    static AlipayKeyPair generate();
};

// Whether the escaped signature (RSA over SHA-1, Base64, every byte but letters and digits
// escaped as %XX) is the merchant's signature of the text, checked with the public key in PEM.
bool alipaySignatureVerifies(const std::string& text, const std::string& escapedSignature,
                             const std::string& publicKeyPem);

// Gives the platform a fresh Alipay key and writes the installation's secrets of this run (the
// application key, the OAuth secret and the Alipay private key) as JSON into the new file path,
// readable by its owner only, for the client's keychain (tools/platformkeys). An existing file
// is not overwritten. False when the key cannot be made or the file written.
bool writePlatformKeys(PlatformService& platform, const std::string& path);

}  // namespace devserver
