#pragma once

#include <string>

namespace net {

struct stDownloadUrl;

// Receives download results and progress on the main thread, through the network pump.
class DownloadDelegateProtocol {
public:
    virtual ~DownloadDelegateProtocol() = default;
    virtual void onDownloadFinished(const stDownloadUrl& item) = 0;
    virtual void onDownloadProgress(const std::string& key, double received, double total, double speed) = 0;
};

}  // namespace net
