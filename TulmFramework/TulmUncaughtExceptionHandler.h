#pragma once

#include <string>
#include <vector>

// A problem that ends the process: an uncaught exception, or a received signal.
struct TulmException {
    static constexpr const char* kSignalExceptionName = "TulmUncaughtExceptionHandlerSignalExceptionName";

    std::string name;
    std::string reason;
    // TulmUncaughtExceptionHandlerAddressesKey: the call stack where the problem occurred.
    std::vector<std::string> addresses;
    // TulmUncaughtExceptionHandlerSignalKey of a signal exception.
    int signal = 0;

    bool isSignal() const { return name == kSignalExceptionName; }
};

// Sends a crash report through the SDK's error report, waits for its answer while the run loop
// turns, then lets the problem end the process with its own cause.
class TulmUncaughtExceptionHandler {
public:
    // The symbolic names of the current call stack: five frames from the fifth on (fewer for a
    // shorter stack).
    static std::vector<std::string> backtrace();
    // The report text: the reason, then the call stack.
    static std::string reportText(const TulmException& exception);

    // Never returns.
    [[noreturn]] void handleException(const TulmException& exception);
    // Sends the report and turns the run loop until it is answered.
    void sendReport(const TulmException& exception);
    void validateAndSaveCriticalApplicationData() {}
    void alertViewClickedButtonAtIndex(int buttonIndex) {
        if (buttonIndex == 0) m_dismissed = true;
    }
    bool dismissed() const { return m_dismissed; }

private:
    bool m_dismissed = false;
};
