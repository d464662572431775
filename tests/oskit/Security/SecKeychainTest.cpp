#include "Security/SecKeychain.h"

#include <cstdio>
#include <memory>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "Foundation/DirectoryLock.h"
#include "testsupport/ForkedClient.h"
#include "testsupport/TempDirectory.h"

namespace {

mode_t modeOf(const std::string& path) {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 ? (info.st_mode & 07777) : 0;
}

TEST(SecKeychainTest, StoresSealedFilesOnlyTheOwnerCanRead) {
    TempDirectory home;
    const std::string secret = "s3cr3t-Passw0rd";
    SecKeychain keychain(home.file("Library/Keychains"));
    ASSERT_TRUE(keychain.setString("game", "pw", secret));

    const std::string item = keychain.itemPath("game", "pw");
    EXPECT_EQ(modeOf(home.file("Library/Keychains")), 0700u);
    EXPECT_EQ(modeOf(item), 0600u);
    EXPECT_EQ(modeOf(home.file("Library/Keychains/key")), 0600u);
    const std::string onDisk = home.read(item.substr(home.path().size() + 1));
    ASSERT_FALSE(onDisk.empty());
    EXPECT_EQ(onDisk.find(secret), std::string::npos);
    EXPECT_EQ(onDisk.find("Passw0rd"), std::string::npos);

    // A fresh instance (a restart) reads it back.
    EXPECT_EQ(SecKeychain(home.file("Library/Keychains")).stringFor("game", "pw"), secret);
}

TEST(SecKeychainTest, ItemsAreKeptApartAndCanBeReplacedAndRemoved) {
    TempDirectory home;
    SecKeychain keychain(home.file("k"));
    EXPECT_FALSE(keychain.stringFor("game", "pw").has_value());
    ASSERT_TRUE(keychain.setString("game", "pw", "one"));
    ASSERT_TRUE(keychain.setString("game", "device", ""));
    ASSERT_TRUE(keychain.setString("game", "pw", "two"));
    EXPECT_EQ(keychain.stringFor("game", "pw"), "two");
    EXPECT_EQ(keychain.stringFor("game", "device"), "");
    EXPECT_FALSE(keychain.stringFor("other", "pw").has_value());
    EXPECT_TRUE(keychain.remove("game", "pw"));
    EXPECT_FALSE(keychain.stringFor("game", "pw").has_value());
    EXPECT_TRUE(keychain.remove("game", "pw"));
    EXPECT_EQ(keychain.stringFor("game", "device"), "");
}

TEST(SecKeychainTest, ATamperedOrMovedItemDoesNotOpen) {
    TempDirectory home;
    SecKeychain keychain(home.file("k"));
    ASSERT_TRUE(keychain.setString("game", "a", "alpha"));
    ASSERT_TRUE(keychain.setString("game", "b", "beta"));
    const auto relative = [&](const std::string& path) { return path.substr(home.path().size() + 1); };
    const std::string a = home.read(relative(keychain.itemPath("game", "a")));
    // Item a's file copied over item b's: bound to its own name, so it does not open as b.
    home.write(relative(keychain.itemPath("game", "b")), a);
    EXPECT_FALSE(keychain.stringFor("game", "b").has_value());
    std::string flipped = a;
    flipped.back() ^= 1;
    home.write(relative(keychain.itemPath("game", "a")), flipped);
    EXPECT_FALSE(keychain.stringFor("game", "a").has_value());
}

}  // namespace

namespace {

// An item far larger than items ever are is damaged: it reads as missing, and the others stay.
TEST(SecKeychainTest, AnOversizedItemReadsAsMissingAndTheOthersStay) {
    TempDirectory home;
    SecKeychain keychain(home.file("k"));
    ASSERT_TRUE(keychain.setString("game", "pw", "kept"));
    ASSERT_TRUE(keychain.setString("game", "big", std::string(70 * 1024, 'b')));
    SecKeychain restarted(home.file("k"));
    EXPECT_FALSE(restarted.stringFor("game", "big").has_value());
    EXPECT_EQ(restarted.stringFor("game", "pw"), "kept");
}

}  // namespace

namespace {

// Two clients start together on a fresh home. Client B is making the keychain's key (it holds the
// lock) when client A stores its first item: A waits, then takes B's key instead of making its
// own, so neither client's items are locked out by the other's key.
TEST(SecKeychainTest, TwoClientsStoringTheirFirstItemsAtOnceShareOneKey) {
    TempDirectory home;
    const std::string shared = home.file("Library/Keychains");
    SecKeychain clientB(home.file("b"));  // B's key and first item, moved in while B holds the lock
    ASSERT_TRUE(clientB.setString("game", "b", "beta"));
    testsupport::ForkedClient clientA([&] { return SecKeychain(shared).setString("game", "a", "alpha"); });
    ASSERT_TRUE(clientA.started());
    auto makingTheKey = std::make_unique<DirectoryLock>(shared);
    ASSERT_TRUE(makingTheKey->locked());
    clientA.go();
    EXPECT_TRUE(clientA.waitsForALockOrEnds()) << "A stored its item without waiting for B's key";
    ASSERT_EQ(std::rename(home.file("b/key").c_str(), (shared + "/key").c_str()), 0);
    ASSERT_EQ(std::rename(clientB.itemPath("game", "b").c_str(), SecKeychain(shared).itemPath("game", "b").c_str()), 0);
    makingTheKey.reset();
    ASSERT_TRUE(clientA.succeeded());

    SecKeychain restarted(shared);
    EXPECT_EQ(restarted.stringFor("game", "a"), "alpha");
    EXPECT_EQ(restarted.stringFor("game", "b"), "beta");
}

}  // namespace
