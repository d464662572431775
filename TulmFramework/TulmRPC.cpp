#include "TulmRPC.h"

#include "Network/HTTPRequestService.h"

namespace {

void send(HTTPRequest request, TulmRPC::CompletionBlock completionBlock, TulmRPC::FailedBlock failedBlock) {
    request.completion = std::move(completionBlock);
    request.failure = std::move(failedBlock);
    HTTPRequestService::shared().start(std::move(request));
}

}  // namespace

void TulmRPC::requestPostUrl(const std::string& address, const std::map<std::string, std::string>& bodyDictionary,
                             CompletionBlock completionBlock, FailedBlock failedBlock) {
    HTTPRequest request;
    request.url = address;
    request.fields.assign(bodyDictionary.begin(), bodyDictionary.end());
    send(std::move(request), std::move(completionBlock), std::move(failedBlock));
}

void TulmRPC::requestGetUrl(const std::string& address, CompletionBlock completionBlock, FailedBlock failedBlock) {
    HTTPRequest request;
    request.post = false;
    request.url = address;
    send(std::move(request), std::move(completionBlock), std::move(failedBlock));
}
