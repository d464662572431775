#pragma once

#include "devserver/PlatformKeys.h"

#include <string>

namespace testsupport {

// A fresh merchant's Alipay signing key and the check of its signatures.
struct AlipayTestKey : devserver::AlipayKeyPair {
    static AlipayTestKey generate() { return AlipayTestKey{devserver::AlipayKeyPair::generate()}; }

    // Whether the escaped Base64 signature is this key's RSA/SHA-1 signature of the text.
    bool verifies(const std::string& text, const std::string& escaped) const {
        return devserver::alipaySignatureVerifies(text, escaped, publicKeyPem);
    }
};

}  // namespace testsupport
