#pragma once

#include <optional>
#include <string>

// Secrets kept apart from the user defaults: one file per item in a 0700 directory, each
// sealed with AES-256-GCM under a random key made on first use. Files are 0600.
class SecKeychain {
public:
    // The keychain of the sandbox home: Library/Keychains.
    static SecKeychain standard();

    explicit SecKeychain(std::string directory);

    bool setString(const std::string& service, const std::string& account, const std::string& value);
    // Nothing when no item is stored or it cannot be opened (logged).
    std::optional<std::string> stringFor(const std::string& service, const std::string& account) const;
    bool remove(const std::string& service, const std::string& account);

    // Where the item's sealed file lives; its name is a digest of service and account.
    std::string itemPath(const std::string& service, const std::string& account) const;
    const std::string& directory() const { return directory_; }

private:
    bool ensureDirectory() const;
    std::optional<std::string> key(bool create) const;

    std::string directory_;
};
