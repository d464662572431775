#include "Security/SecKeychain.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include "Foundation/DirectoryLock.h"
#include "Foundation/HomeFileRead.h"
#include "Foundation/NSLog.h"
#include "Foundation/NSPathUtilities.h"

namespace {

const char kMagic[4] = {'S', 'K', 'C', '1'};
const size_t kKeySize = 32;
const size_t kIvSize = 12;
const size_t kTagSize = 16;
const size_t kHeaderSize = sizeof(kMagic) + kIvSize + kTagSize;
// Items hold account names, passwords and tokens: a few hundred bytes.
const uint64_t kMostItemBytes = 64 * 1024;

std::string itemName(const std::string& service, const std::string& account) {
    const std::string joined = service + '\0' + account;
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(joined.data()), joined.size(), digest);
    static const char hex[] = "0123456789abcdef";
    std::string name;
    for (unsigned char byte : digest) {
        name += hex[byte >> 4];
        name += hex[byte & 15];
    }
    return name;
}

// A key or a sealed item; past its bound it is damaged, and read as missing.
std::optional<std::string> readFile(const std::string& path, uint64_t maxBytes) {
    return readHomeFile(path, maxBytes, "read as missing");
}

// Writes beside the target, under a name no other writer uses, and renames over it: a reader never
// sees half a file, and of two clients writing one item at once the last one's file stands whole.
bool writeFile(const std::string& path, const std::string& content) {
    std::string temporary = path + "-XXXXXX";
    const int fd = ::mkostemp(&temporary[0], O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fchmod(fd, 0600) == 0;
    size_t written = 0;
    while (ok && written < content.size()) {
        const ssize_t n = ::write(fd, content.data() + written, content.size() - written);
        ok = n > 0;
        written += ok ? static_cast<size_t>(n) : 0;
    }
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    if (ok && ::rename(temporary.c_str(), path.c_str()) == 0) return true;
    ::unlink(temporary.c_str());
    return false;
}

std::optional<std::string> readKey(const std::string& path) {
    std::optional<std::string> stored = readFile(path, kKeySize);
    if (stored && stored->size() == kKeySize) return stored;
    return std::nullopt;
}

struct CipherContext {
    CipherContext() : ctx(EVP_CIPHER_CTX_new()) {}
    ~CipherContext() { EVP_CIPHER_CTX_free(ctx); }
    EVP_CIPHER_CTX* ctx;
};

const unsigned char* bytes(const std::string& s) { return reinterpret_cast<const unsigned char*>(s.data()); }

// The sealed form: magic, IV, tag, cipher text. The item's name is bound in as extra data.
std::optional<std::string> seal(const std::string& key, const std::string& name, const std::string& plain) {
    std::string iv(kIvSize, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(&iv[0]), static_cast<int>(kIvSize)) != 1) return std::nullopt;
    CipherContext c;
    std::string out(plain.size() + 16, '\0');
    int length = 0, tail = 0;
    unsigned char* dst = reinterpret_cast<unsigned char*>(&out[0]);
    std::string tag(kTagSize, '\0');
    if (!c.ctx || EVP_EncryptInit_ex(c.ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(kIvSize), nullptr) != 1 ||
        EVP_EncryptInit_ex(c.ctx, nullptr, nullptr, bytes(key), bytes(iv)) != 1 ||
        EVP_EncryptUpdate(c.ctx, nullptr, &length, bytes(name), static_cast<int>(name.size())) != 1 ||
        EVP_EncryptUpdate(c.ctx, dst, &length, bytes(plain), static_cast<int>(plain.size())) != 1 ||
        EVP_EncryptFinal_ex(c.ctx, dst + length, &tail) != 1 ||
        EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTagSize), &tag[0]) != 1)
        return std::nullopt;
    out.resize(static_cast<size_t>(length + tail));
    return std::string(kMagic, sizeof kMagic) + iv + tag + out;
}

std::optional<std::string> unseal(const std::string& key, const std::string& name, const std::string& sealed) {
    if (sealed.size() < kHeaderSize || sealed.compare(0, sizeof kMagic, kMagic, sizeof kMagic) != 0)
        return std::nullopt;
    const std::string iv = sealed.substr(sizeof kMagic, kIvSize);
    std::string tag = sealed.substr(sizeof kMagic + kIvSize, kTagSize);
    const std::string body = sealed.substr(kHeaderSize);
    CipherContext c;
    std::string out(body.size() + 16, '\0');
    int length = 0, tail = 0;
    unsigned char* dst = reinterpret_cast<unsigned char*>(&out[0]);
    if (!c.ctx || EVP_DecryptInit_ex(c.ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(kIvSize), nullptr) != 1 ||
        EVP_DecryptInit_ex(c.ctx, nullptr, nullptr, bytes(key), bytes(iv)) != 1 ||
        EVP_DecryptUpdate(c.ctx, nullptr, &length, bytes(name), static_cast<int>(name.size())) != 1 ||
        EVP_DecryptUpdate(c.ctx, dst, &length, bytes(body), static_cast<int>(body.size())) != 1 ||
        EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTagSize), &tag[0]) != 1 ||
        EVP_DecryptFinal_ex(c.ctx, dst + length, &tail) != 1)
        return std::nullopt;
    out.resize(static_cast<size_t>(length + tail));
    return out;
}

}  // namespace

SecKeychain SecKeychain::standard() { return SecKeychain(NSHomeDirectory() + "/Library/Keychains"); }

SecKeychain::SecKeychain(std::string directory) : directory_(std::move(directory)) {}

std::string SecKeychain::itemPath(const std::string& service, const std::string& account) const {
    return directory_ + "/" + itemName(service, account) + ".item";
}

bool SecKeychain::ensureDirectory() const {
    std::string partial;
    size_t from = 0;
    while (from != std::string::npos) {
        const size_t slash = directory_.find('/', from + 1);
        partial = directory_.substr(0, slash);
        from = slash;
        if (!partial.empty() && ::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    struct stat info;
    return ::lstat(directory_.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && ::chmod(directory_.c_str(), 0700) == 0;
}

// Clients starting together on a fresh home make one key between them: the first to hold the
// keychain's lock makes it, the others then read that one, so every item opens for all of them.
std::optional<std::string> SecKeychain::key(bool create) const {
    const std::string path = directory_ + "/key";
    std::optional<std::string> stored = readKey(path);
    if (stored || !create) return stored;
    const DirectoryLock lock(directory_);
    stored = readKey(path);
    if (stored) return stored;
    std::string fresh(kKeySize, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(&fresh[0]), static_cast<int>(kKeySize)) != 1 ||
        !writeFile(path, fresh))
        return std::nullopt;
    return fresh;
}

bool SecKeychain::setString(const std::string& service, const std::string& account, const std::string& value) {
    std::optional<std::string> k = ensureDirectory() ? key(true) : std::nullopt;
    std::optional<std::string> sealed = k ? seal(*k, itemName(service, account), value) : std::nullopt;
    if (sealed && writeFile(itemPath(service, account), *sealed)) return true;
    NSLog("keychain: cannot store item of service %s", service.c_str());
    return false;
}

std::optional<std::string> SecKeychain::stringFor(const std::string& service, const std::string& account) const {
    std::optional<std::string> sealed = readFile(itemPath(service, account), kMostItemBytes);
    if (!sealed) return std::nullopt;
    std::optional<std::string> k = key(false);
    std::optional<std::string> plain = k ? unseal(*k, itemName(service, account), *sealed) : std::nullopt;
    if (!plain) NSLog("keychain: cannot open item of service %s", service.c_str());
    return plain;
}

bool SecKeychain::remove(const std::string& service, const std::string& account) {
    return ::unlink(itemPath(service, account).c_str()) == 0 || errno == ENOENT;
}
