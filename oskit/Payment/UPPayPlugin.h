#pragma once

#include <string>

class UIViewController;

// Hears the UnionPay plug-in's outcome: "success", "fail" or "cancel".
class UPPayPluginDelegate {
public:
    virtual ~UPPayPluginDelegate() = default;
    virtual void UPPayPluginResult(const std::string& result) = 0;
};

// The UnionPay payment plug-in: its pay view for a transaction number the merchant's server got
// from UnionPay. Paying settles the transaction with the UnionPay service at the configured
// address, then tells the delegate.
class UPPayPlugin {
public:
    // Mode "00" is the production service, "01" the test service; both go to the configured one.
    static bool startPay(const std::string& tn, const std::string& mode, UIViewController* viewController,
                         UPPayPluginDelegate* delegate);
    static void setServiceURL(const std::string& url);
    static const std::string& serviceURL();
};
