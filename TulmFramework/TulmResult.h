#pragma once

#include <functional>
#include <optional>
#include <string>

// The SDK's result callbacks: a success with one text (absent where a reply carries none) and a
// failure with one negative code.
using TulmSuccessBlock = std::function<void(const std::optional<std::string>&)>;
using TulmFailedBlock = std::function<void(int code)>;

namespace tulm {

constexpr int kConfigurationMissing = -10001;
constexpr int kInstallReportFailed = -10002;
constexpr int kRequestFailed = -30001;
constexpr int kReplyException = -30002;
constexpr int kReplyError = -30003;
constexpr int kReplyNotJson = -30004;
constexpr int kNotLoggedIn = -30005;

// Pay results.
constexpr int kPaid = 0;
constexpr int kPayCancelled = -1005;
constexpr int kPayRequestFailed = -1006;
constexpr int kPayFailed = -1008;
constexpr int kSmsTimedOut = -1009;

}  // namespace tulm
