#include "Foundation/SystemLibrary.h"

#include "Foundation/Log.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class SystemLibraryTest : public testing::Test {
protected:
    void SetUp() override {
        m_level = Log::level();
        Log::setLevel(LogLevel::Error);
    }
    void TearDown() override { Log::setLevel(m_level); }

    LogLevel m_level = LogLevel::Notice;
};

typedef const char* VersionFunction();

TEST_F(SystemLibraryTest, ResolvesAFunctionOfALibraryOpenedOnDemand) {
    testing::internal::CaptureStderr();
    const SystemLibrary zlib("libz.so.1");
    VersionFunction* version = nullptr;
    const bool resolved = zlib.resolve("zlibVersion", version);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    ASSERT_TRUE(zlib.isLoaded());
    ASSERT_TRUE(resolved);
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(std::string(version()).substr(0, 2), "1.");
}

TEST_F(SystemLibraryTest, LogsAFunctionTheLibraryLacks) {
    const SystemLibrary zlib("libz.so.1");
    VersionFunction* missing = reinterpret_cast<VersionFunction*>(&Log::level);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(zlib.resolve("zlibNoSuchFunction", missing));
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(missing, nullptr);
    EXPECT_NE(log.find("error: libz.so.1 has no function zlibNoSuchFunction"), std::string::npos) << log;
}

TEST_F(SystemLibraryTest, LogsALibraryThatCannotBeLoadedAndResolvesNothing) {
    testing::internal::CaptureStderr();
    const SystemLibrary absent("libcardclient-absent.so.0");
    VersionFunction* version = reinterpret_cast<VersionFunction*>(&Log::level);
    const bool resolved = absent.resolve("zlibVersion", version);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(absent.isLoaded());
    EXPECT_FALSE(resolved);
    EXPECT_EQ(version, nullptr);
    EXPECT_NE(log.find("error: cannot load libcardclient-absent.so.0: "), std::string::npos) << log;
    // Once at the opening, not again for each function asked for.
    EXPECT_EQ(log.find("error:", log.find("error:") + 1), std::string::npos) << log;
}

// A table of resolved functions as the forwarding functions call it: through the loaded table the
// library's function answers (and is called with the arguments given); without a table the failure
// stands in for the answer, and a function that answers nothing is not called.
struct ZlibTable {
    VersionFunction* version;
    unsigned long (*adler)(unsigned long adler, const unsigned char* bytes, unsigned length);
};

TEST_F(SystemLibraryTest, ForwardingCallsTheLoadedFunctionOrAnswersTheFailure) {
    const SystemLibrary zlib("libz.so.1");
    ZlibTable table{};
    ASSERT_TRUE(zlib.resolve("zlibVersion", table.version));
    ASSERT_TRUE(zlib.resolve("adler32", table.adler));
    const unsigned char text[] = "Wikipedia";
    // Adler-32 of "Wikipedia", as zlib computes it from the starting value 1.
    EXPECT_EQ(callOr(&table, &ZlibTable::adler, 0ul, 1ul, text, 9u), 0x11E60398ul);
    EXPECT_EQ(callOr(static_cast<const ZlibTable*>(nullptr), &ZlibTable::adler, 7ul, 1ul, text, 9u), 7ul);
    EXPECT_STREQ(callOr(static_cast<const ZlibTable*>(nullptr), &ZlibTable::version, "absent"), "absent");

    int calls = 0;
    struct Counter {
        void (*count)(int* calls);
    };
    const Counter counter{[](int* c) { ++*c; }};
    callIfLoaded(&counter, &Counter::count, &calls);
    callIfLoaded(static_cast<const Counter*>(nullptr), &Counter::count, &calls);
    EXPECT_EQ(calls, 1);
}

}  // namespace
