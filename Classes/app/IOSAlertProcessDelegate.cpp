#include "IOSAlertProcessDelegate.h"

#include "NativeAlert.h"

#include <map>
#include <memory>

namespace {

std::map<const IOSAlertProcessDelegate*, std::unique_ptr<IOSAlertProcessDelegate>>& liveDelegates() {
    static std::map<const IOSAlertProcessDelegate*, std::unique_ptr<IOSAlertProcessDelegate>> delegates;
    return delegates;
}

}  // namespace

IOSAlertProcessDelegate* IOSAlertProcessDelegate::create(int alertId) {
    std::unique_ptr<IOSAlertProcessDelegate> delegate(new IOSAlertProcessDelegate(alertId));
    IOSAlertProcessDelegate* raw = delegate.get();
    liveDelegates()[raw] = std::move(delegate);
    return raw;
}

void IOSAlertProcessDelegate::alertViewClickedButtonAtIndex(UIAlertView&, int buttonIndex) {
    auto found = liveDelegates().find(this);
    if (found == liveDelegates().end()) return;
    std::unique_ptr<IOSAlertProcessDelegate> self = std::move(found->second);
    liveDelegates().erase(found);
    onNativeAlertDismissed(m_alertId, buttonIndex != 0);
}
