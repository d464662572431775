#pragma once

#include <memory>
#include <string>

#include "UIKit/UITextField.h"
#include "UIKit/UIViewController.h"

class NSTimer;
class TulmButton;
class TulmRequestWatch;
class UIProgressHUD;

// Binds a phone number to the platform account: a code is texted to the number, then the code
// typed back binds it. Works with the access token handed over by the account page.
class BindPhoneViewController : public UIViewController, public UITextFieldDelegate {
public:
    static constexpr int kCooldownSeconds = 60;

    // initWithLandscape.
    explicit BindPhoneViewController(bool landscape);
    ~BindPhoneViewController() override;

    const std::string& accessToken() const { return m_accessToken; }
    void setAccessToken(const std::string& token) { m_accessToken = token; }
    bool landscape() const { return m_landscape; }
    UITextField* phoneNumberField() const { return m_phoneNumberField; }
    UITextField* verifyField() const { return m_verifyField; }
    TulmButton* verifyButton() const { return m_verifyButton; }
    int cooldown() const { return m_cooldown; }
    bool verifing() const { return m_verifing; }
    bool binding() const { return m_binding; }
    bool isCountingDown() const;

    void viewDidLoad() override;
    void initNavigation();
    void addSubview();
    void verifyPressed();
    void normalPressed();
    void back();
    void timerFired();
    void getVerifyDespatch();
    void bindDespatch();
    bool textFieldShouldReturn(UITextField* textField) override;
    void touchesBegan(const UITouchSet& touches, UIEvent* event);

private:
    void onCodeReply(const std::string& reply);
    void onBindReply(const std::string& reply);
    void stopCountdown();

    std::string m_accessToken;
    bool m_landscape;
    UIView* m_container = nullptr;
    UITextField* m_phoneNumberField = nullptr;
    UITextField* m_verifyField = nullptr;
    TulmButton* m_verifyButton = nullptr;
    int m_cooldown = 0;
    std::weak_ptr<NSTimer> m_buttonTimer;
    bool m_verifing = false;
    bool m_binding = false;
    UIProgressHUD* m_process = nullptr;
    std::shared_ptr<TulmRequestWatch> m_watch;
    std::shared_ptr<bool> m_life = std::make_shared<bool>(true);
};
