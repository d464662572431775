#pragma once

#include <memory>
#include <string>

#include "FloatViewController.h"

class BindPhoneViewController;
class ChangePasswordViewController;
class TulmNavViewController;

// The account page: rows that open the password change and the phone binding.
class AccountViewController : public FloatViewController {
public:
    // initWithLandscape: builds the page.
    explicit AccountViewController(bool landscape);
    ~AccountViewController() override;

    bool landscape() const { return m_landscape; }
    const std::string& accessToken() const { return m_accessToken; }
    void setAccessToken(const std::string& token) { m_accessToken = token; }
    BindPhoneViewController* bindPhoneViewController() const { return m_bindPhoneViewController.get(); }
    ChangePasswordViewController* changePasswordController() const { return m_changePasswordController.get(); }

    void viewDidLoad() override { setPageIndex(1); }
    void goToChangePassword();
    void goToBind();

private:
    bool m_landscape;
    std::string m_accessToken;
    std::unique_ptr<BindPhoneViewController> m_bindPhoneViewController;
    std::unique_ptr<TulmNavViewController> m_bindPhoneNavViewController;
    std::unique_ptr<ChangePasswordViewController> m_changePasswordController;
    std::unique_ptr<TulmNavViewController> m_changePasswordNavController;
};
