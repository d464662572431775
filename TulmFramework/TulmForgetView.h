#pragma once

#include <memory>
#include <string>

#include "TulmBaseView.h"
#include "UIKit/UITextField.h"

class NSTimer;
class TulmButton;
class TulmRequestWatch;
class UIProgressHUD;

// The password reset of an account with a bound phone: the account (or the phone number), a
// code the platform sends by text message, and the new password.
class TulmForgetView : public TulmBaseView, public UITextFieldDelegate {
public:
    static constexpr int kCooldownSeconds = 60;

    // initWithLandscape.
    explicit TulmForgetView(bool landscape);
    ~TulmForgetView() override;

    UITextField* username() const { return m_username; }
    UITextField* verify() const { return m_verify; }
    UITextField* password() const { return m_password; }
    TulmButton* getVerify() const { return m_getVerify; }
    int cooldown() const { return m_cooldown; }
    bool verifing() const { return m_verifing; }
    bool reseting() const { return m_reseting; }
    bool isCountingDown() const;

    void verifyPressed();
    void normalPressed();
    void backPressed() { back(); }
    void back();
    void resign();
    void timerFired();
    bool textFieldShouldReturn(UITextField* textField) override;

protected:
    bool usesScalingPresentation() const override { return true; }

private:
    void build();
    void onCodeReply(const std::string& reply);
    void onResetReply(const std::string& reply);
    void flash(const std::string& message);
    UIView* content() const { return alertContentContainer(); }

    UITextField* m_username = nullptr;
    UITextField* m_verify = nullptr;
    UITextField* m_password = nullptr;
    TulmButton* m_getVerify = nullptr;
    std::weak_ptr<NSTimer> m_buttonTimer;
    int m_cooldown = 0;
    bool m_verifing = false;
    bool m_reseting = false;
    UIProgressHUD* m_verifyIndicator = nullptr;
    UIProgressHUD* m_resetIndicator = nullptr;
    std::shared_ptr<TulmRequestWatch> m_verifyWatch;
    std::shared_ptr<TulmRequestWatch> m_resetWatch;
};
