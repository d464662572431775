#include "Foundation/Log.h"
#include "TulmTestSupport.h"
#include "TulmUncaughtExceptionHandler.h"

#include <csignal>

namespace {

using tulmtest::SdkTest;

TEST(TulmUncaughtExceptionHandlerStack, TakesFiveFramesFromTheFifthOn) {
    const std::vector<std::string> frames = TulmUncaughtExceptionHandler::backtrace();
    EXPECT_EQ(frames.size(), 5u);  // a gtest stack is deeper than nine frames
    for (const std::string& frame : frames) EXPECT_FALSE(frame.empty());
}

TEST(TulmUncaughtExceptionHandlerStack, ReportTextIsTheReasonThenTheStack) {
    TulmException exception;
    exception.reason = "index out of range";
    exception.addresses = {"0 app f", "1 app g"};
    EXPECT_EQ(TulmUncaughtExceptionHandler::reportText(exception),
              "\nindex out of range\n(\n    \"0 app f\",\n    \"1 app g\"\n)");
}

TEST_F(SdkTest, TheCrashReportIsSentAndAnsweredBeforeTheHandlerGoesOn) {
    ASSERT_TRUE(initSdk().success);
    TulmException exception;
    exception.name = "NSRangeException";
    exception.reason = "boom";
    exception.addresses = {"frame"};
    TulmUncaughtExceptionHandler handler;
    handler.sendReport(exception);
    EXPECT_TRUE(handler.dismissed());
    ASSERT_EQ(received("data/error"), 1u);
    EXPECT_EQ(lastReceived("data/error").at("log"), TulmUncaughtExceptionHandler::reportText(exception));
}

TEST_F(SdkTest, ASignalExceptionEndsTheProcessWithItsSignalAfterTheReport) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The report's outcome is logged at the level NSLog writes at, below the default.
    Log::setLevel(LogLevel::Info);
    ASSERT_TRUE(initSdk().success);
    TulmCommonApi::sharedInstance()->setBaseUrl(deadBaseUrl());
    TulmException exception;
    exception.name = TulmException::kSignalExceptionName;
    exception.signal = SIGUSR1;
    EXPECT_EXIT(TulmUncaughtExceptionHandler().handleException(exception), ::testing::KilledBySignal(SIGUSR1),
                "error:-30001");
}

}  // namespace
