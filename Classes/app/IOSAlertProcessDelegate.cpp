#include "IOSAlertProcessDelegate.h"

#include <map>
#include <memory>

namespace {

std::map<const IOSAlertProcessDelegate*, std::unique_ptr<IOSAlertProcessDelegate>>& liveDelegates() {
    static std::map<const IOSAlertProcessDelegate*, std::unique_ptr<IOSAlertProcessDelegate>> delegates;
    return delegates;
}

}  // namespace

IOSAlertProcessDelegate* IOSAlertProcessDelegate::create(int alertId, void (*onDismissed)(int, bool)) {
    std::unique_ptr<IOSAlertProcessDelegate> delegate(new IOSAlertProcessDelegate(alertId, onDismissed));
    IOSAlertProcessDelegate* raw = delegate.get();
    liveDelegates()[raw] = std::move(delegate);
    return raw;
}

void IOSAlertProcessDelegate::alertViewClickedButtonAtIndex(UIAlertView&, int buttonIndex) {
    auto found = liveDelegates().find(this);
    if (found == liveDelegates().end()) return;
    std::unique_ptr<IOSAlertProcessDelegate> self = std::move(found->second);
    liveDelegates().erase(found);
    m_onDismissed(m_alertId, buttonIndex != 0);
}
