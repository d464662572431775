#pragma once

#include <memory>
#include <string>

#include "UIKit/UITextField.h"
#include "UIKit/UIViewController.h"

class TulmRequestWatch;
class UILabel;
class UIProgressHUD;

// Changes the platform password of the last used account: the saved password is the old one,
// the new one is typed twice. Works with the access token handed over by the account page.
class ChangePasswordViewController : public UIViewController, public UITextFieldDelegate {
public:
    static constexpr int kMinimumLength = 6;
    static constexpr int kMaximumLength = 20;

    // initWithLandscape.
    explicit ChangePasswordViewController(bool landscape);
    ~ChangePasswordViewController() override;

    const std::string& accessToken() const { return m_accessToken; }
    void setAccessToken(const std::string& token) { m_accessToken = token; }
    UILabel* oldPasswordValue() const { return m_oldPasswordValue; }
    UITextField* nowPasswordField() const { return m_nowPasswordField; }
    UITextField* nowConfirmPasswordField() const { return m_nowConfirmPasswordField; }
    bool changing() const { return m_changing; }

    // The first rule the two entries break, as its message; empty when they are acceptable.
    static std::string refusal(const std::string& password, const std::string& confirmation);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void initNavigation();
    void addSubview();
    void changePassword();
    void bindDespatch();
    void back();
    bool textFieldShouldReturn(UITextField* textField) override;
    void touchesBegan(const UITouchSet& touches, UIEvent* event);

private:
    void send(const std::string& password, int attempt);
    void onReply(const std::string& reply, const std::string& password);
    void showSavedPassword(const std::string& password);

    std::string m_accessToken;
    bool m_landscape;
    UIView* m_container = nullptr;
    UILabel* m_oldPasswordValue = nullptr;
    UITextField* m_nowPasswordField = nullptr;
    UITextField* m_nowConfirmPasswordField = nullptr;
    bool m_changing = false;
    UIProgressHUD* m_process = nullptr;
    std::shared_ptr<TulmRequestWatch> m_watch;
    std::shared_ptr<bool> m_life = std::make_shared<bool>(true);
};
