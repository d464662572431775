#include "TulmRPC.h"

#include "Network/HTTPRequestService.h"

void TulmRPC::requestPostUrl(const std::string& address, const std::map<std::string, std::string>& bodyDictionary,
                             CompletionBlock completionBlock, FailedBlock failedBlock) {
    HTTPRequest request;
    request.url = address;
    request.fields.assign(bodyDictionary.begin(), bodyDictionary.end());
    request.completion = std::move(completionBlock);
    request.failure = std::move(failedBlock);
    HTTPRequestService::shared().start(std::move(request));
}
