// The SDK object's pay page, floating assistant and opened addresses.
#include "FloatWindow.h"
#include "Foundation/NSBundle.h"
#include "Foundation/NSPropertyListSerialization.h"
#include "PayNavViewController.h"
#include "PayViewController.h"
#include "TulmSdkImp.h"

const char* const TulmSdkImp::kAlipayKeyAccount = "ALIPAY_RSA_PRIVATE_KEY";

std::string TulmSdkImp::bundleSetting(const char* key) {
    const std::string path = NSBundle::mainBundle().pathForResource("tulm", "plist", "");
    if (path.empty()) return std::string();
    const NSPropertyList plist = NSPropertyListSerialization::propertyListWithContentsOfFile(path);
    const NSPropertyList* value = plist.kind() == NSPropertyList::Kind::Dictionary ? plist.objectForKey(key) : nullptr;
    return value && value->kind() == NSPropertyList::Kind::String ? value->stringValue() : std::string();
}

void TulmSdkImp::pay(UIViewController* presenting, bool landscape, const std::map<std::string, std::string>& params,
                     TulmSuccessBlock success, TulmFailedBlock failed) {
    hideFloat();
    if (!m_payViewController) {
        m_payViewController = std::make_shared<PayViewController>(landscape);
        m_payNav = std::make_shared<PayNavViewController>(m_payViewController.get(), landscape ? 1 : 0);
    }
    m_payViewController->setSuccess(std::move(success));
    m_payViewController->setFailed(std::move(failed));
    m_payViewController->setInputInfo(params);
    if (presenting) presenting->presentViewController(m_payNav.get(), true);
}

void TulmSdkImp::execute(UIView*, bool landscape, const std::map<std::string, std::string>& params, TulmSuccessBlock,
                         TulmFailedBlock, UIViewController* context) {
    if (!m_floatWindow) {
        auto token = params.find("access_token");
        m_floatWindow = FloatWindow::shareInstance();
        m_floatWindow->setViewController(context, landscape, token == params.end() ? std::string() : token->second);
    }
    m_floatWindow->show();
}

void TulmSdkImp::showFloat() {
    if (m_floatWindow) m_floatWindow->show();
}

void TulmSdkImp::hideFloat() {
    if (m_floatWindow) m_floatWindow->dismissPop();
}

void TulmSdkImp::handleOpenurl(const std::string& url) {
    if (m_payViewController) m_payViewController->alipay(url);
}
