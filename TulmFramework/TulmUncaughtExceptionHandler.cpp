#include "TulmUncaughtExceptionHandler.h"

#include "Foundation/NSLog.h"
#include "Foundation/NSRunLoop.h"
#include "TulmSdk.h"

#include <csignal>
#include <cstdlib>
#include <exception>
#include <execinfo.h>

namespace {

const int kMaxFrames = 128;
const int kFirstFrame = 4;
const int kFramesReported = 5;
const int kSignals[] = {SIGABRT, SIGILL, SIGSEGV, SIGFPE, SIGBUS, SIGPIPE};

// The list as Foundation describes an array: one quoted entry a line in parentheses.
std::string describe(const std::vector<std::string>& entries) {
    std::string text = "(\n";
    for (size_t i = 0; i < entries.size(); ++i)
        text += "    \"" + entries[i] + "\"" + (i + 1 < entries.size() ? ",\n" : "\n");
    return text + ")";
}

}  // namespace

std::vector<std::string> TulmUncaughtExceptionHandler::backtrace() {
    void* frames[kMaxFrames];
    const int count = ::backtrace(frames, kMaxFrames);
    char** symbols = ::backtrace_symbols(frames, count);
    std::vector<std::string> names;
    for (int i = kFirstFrame; symbols && i < count && i < kFirstFrame + kFramesReported; ++i)
        names.push_back(symbols[i]);
    std::free(symbols);
    return names;
}

std::string TulmUncaughtExceptionHandler::reportText(const TulmException& exception) {
    return "\n" + exception.reason + "\n" + describe(exception.addresses);
}

void TulmUncaughtExceptionHandler::sendReport(const TulmException& exception) {
    validateAndSaveCriticalApplicationData();
    m_dismissed = false;
    TulmSdk::error(
        reportText(exception),
        [this](const std::optional<std::string>& ok) {
            NSLog("error:%s", ok ? ok->c_str() : "(null)");
            m_dismissed = true;
        },
        [this](int code) {
            NSLog("error:%d", code);
            m_dismissed = true;
        });
    while (!m_dismissed && NSRunLoop::mainRunLoop().runOnce()) {
    }
}

void TulmUncaughtExceptionHandler::handleException(const TulmException& exception) {
    sendReport(exception);
    std::set_terminate(nullptr);
    for (int signal : kSignals) std::signal(signal, SIG_DFL);
    if (exception.isSignal()) std::raise(exception.signal);
    std::abort();
}
