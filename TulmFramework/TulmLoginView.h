#pragma once

#include "TulmBaseView.h"
#include "UIKit/UITextField.h"

#include <atomic>
#include <functional>
#include <memory>
#include <string>

class TulmAutoLoginView;
class TulmForgetAccount;
class TulmRequestWatch;
class UIProgressHUD;
class TulmRegisterView;
class TulmButton;
class UIButton;
class UIImageView;

// The SDK's login panel: an account name, a password, the platform login and the ways to the
// registration and to the password recovery; the automatic login goes over it first.
class TulmLoginView : public TulmBaseView, public UITextFieldDelegate {
public:
    using CodeBlock = std::function<void(const std::string& code)>;
    using FailedBlock = std::function<void(int code)>;

    // initWithBlock.
    TulmLoginView(CodeBlock success, FailedBlock failed, bool landScape);
    ~TulmLoginView() override;

    void show(UIView* parent) override;
    void dismissWithAnimation(bool animated) override;

    void loginPressed();
    void registerPressed();
    // The recovery link: a new chooser of the recovery ways over the panel's parent.
    void findPasswordClick();
    void startLogin();
    bool textFieldShouldReturn(UITextField* textField) override;
    // A touch on the panel closes the keyboard of both fields.
    void touchesBegan(const UITouchSet& touches, UIEvent* event) override;

    UITextField* username() const { return m_username.get(); }
    UITextField* password() const { return m_password.get(); }
    // Made at the first press of the register button.
    TulmRegisterView* registerView() const { return m_registerView.get(); }
    bool isLogining() const { return m_logining; }
    bool isWaiting() const { return m_waiting != nullptr; }
    // The chooser of the last press of the recovery link, while it lives.
    TulmForgetAccount* recoveryChooser() const { return m_recoveryChooser.get(); }

private:
    void layOut();
    void prefill();
    void endWait(bool stalled);
    void handleReply(const std::string& text, const std::string& username, const std::string& password);

    CodeBlock m_success;
    FailedBlock m_failed;
    std::atomic<bool> m_logining{false};
    std::string m_code;
    std::unique_ptr<UIImageView> m_logo;
    std::unique_ptr<UITextField> m_username;
    std::unique_ptr<UITextField> m_password;
    std::unique_ptr<UIButton> m_forgotLabel;
    std::unique_ptr<UIButton> m_recoveryLink;
    std::unique_ptr<TulmButton> m_loginButton;
    std::unique_ptr<TulmButton> m_registerButton;
    std::unique_ptr<TulmAutoLoginView> m_autoLoginView;
    std::unique_ptr<TulmRegisterView> m_registerView;
    std::unique_ptr<TulmForgetAccount> m_recoveryChooser;
    UIProgressHUD* m_waiting = nullptr;  // kept by the content area
    std::shared_ptr<TulmRequestWatch> m_watch;
};
