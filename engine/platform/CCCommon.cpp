#include "platform/CCCommon.h"

#include <memory>

#include "UIKit/UIAlertView.h"

namespace engine {

void CCMessageBox(const char* pszMsg, const char* pszTitle) {
    UIAlertView::show(std::make_unique<UIAlertView>(pszTitle ? pszTitle : "", pszMsg ? pszMsg : "", nullptr, "OK"));
}

}  // namespace engine
