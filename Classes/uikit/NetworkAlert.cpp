#include "NetworkAlert.h"

#include "QorvLanguage.h"
#include "platform/CCCommon.h"

namespace {

const unsigned kAlertTitle = 910310;
const unsigned kAlertMessage = 910311;

NetworkReachabilityCheck g_reachability = nullptr;

}  // namespace

void setNetworkReachabilityCheck(NetworkReachabilityCheck check) { g_reachability = check; }

NetworkReachabilityCheck networkReachabilityCheck() { return g_reachability; }

bool isNetworkAvailable() { return !g_reachability || g_reachability(); }

void showNetworkUnavailableAlert() {
    QorvLanguage* language = QorvLanguage::getInstance();
    engine::CCMessageBox(language->getText(kAlertMessage).c_str(), language->getText(kAlertTitle).c_str());
}
