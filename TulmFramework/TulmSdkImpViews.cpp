// The SDK object's login, logout and welcome.
#include "TulmLoginView.h"
#include "TulmMessageFlash.h"
#include "TulmReply.h"
#include "TulmSdkImp.h"

#include <exception>

namespace {

const double kWelcomeSeconds = 2.0;

TulmLoginView::CodeBlock codeBlock(TulmSuccessBlock success) {
    return [success](const std::string& code) {
        if (success) success(code);
    };
}

}  // namespace

TulmSdkImp::TulmSdkImp() = default;

TulmSdkImp::~TulmSdkImp() = default;

void TulmSdkImp::login(UIView* parent, bool landscape, TulmSuccessBlock success, TulmFailedBlock failed) {
    if (!m_loginView) m_loginView = std::make_unique<TulmLoginView>(codeBlock(std::move(success)), failed, landscape);
    m_shownLoginView = m_loginView.get();
    m_loginView->show(parent);
}

void TulmSdkImp::showLogin(UIView* parent, bool landscape, TulmSuccessBlock success, TulmFailedBlock failed) {
    auto view = std::make_unique<TulmLoginView>(codeBlock(std::move(success)), failed, landscape);
    view->show(parent);
    m_shownLoginView = view.get();
    m_logoutLoginView = std::move(view);
}

void TulmSdkImp::forgetViews() {
    hideFloat();
    m_floatWindow = nullptr;
    m_shownLoginView = nullptr;
    m_logoutLoginView.reset();
    m_loginView.reset();
    // The navigation controller holds the page, and tells the controller it was presented over.
    m_payNav.reset();
    m_payViewController.reset();
}

void TulmSdkImp::logout(UIView* parent, TulmSuccessBlock success, TulmFailedBlock failed) {
    if (!m_username) {
        if (failed) failed(tulm::kNotLoggedIn);
        return;
    }
    TulmCommonApi::sharedInstance()->logout(
        *m_username,
        [this, parent, success, failed](const std::string& text, const TulmRPC::Headers&) {
            m_username.reset();
            try {
                const TulmReply reply(text);
                if (!reply.isOk()) {
                    if (failed) failed(reply.failureCode());
                    return;
                }
            } catch (const std::exception&) {
                if (failed) failed(tulm::kReplyException);
                return;
            }
            showLogin(parent, m_landscape, success, failed);
        },
        [failed](const std::string&) {
            if (failed) failed(tulm::kRequestFailed);
        });
}

void TulmSdkImp::showWelcome(UIView* view, const std::string& username) {
    m_username = username;
    if (view) TulmMessageFlash::flash(view, username + "，欢迎归来", kWelcomeSeconds);
}
