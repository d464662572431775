#pragma once

#include <functional>
#include <map>
#include <string>

// Form posts (and gets) to the platform through the request service; every callback on the main thread.
class TulmRPC {
public:
    using Headers = std::map<std::string, std::string>;
    using CompletionBlock = std::function<void(const std::string& reply, const Headers& headers)>;
    using FailedBlock = std::function<void(const std::string& error)>;

    // URL-encoded UTF-8 form of the body's entries; the completion gets every response, whatever
    // its status, the failure a request that got none.
    static void requestPostUrl(const std::string& address, const std::map<std::string, std::string>& bodyDictionary,
                               CompletionBlock completionBlock, FailedBlock failedBlock);
    // The same for a GET of the address.
    static void requestGetUrl(const std::string& address, CompletionBlock completionBlock, FailedBlock failedBlock);
};
