#pragma once

#include "TulmBaseView.h"
#include "UIKit/UITextField.h"

#include <atomic>
#include <functional>
#include <memory>
#include <string>

class TulmButton;
class TulmRequestWatch;
class UIProgressHUD;
class UIImageView;

// Registration of a platform account with a chosen name and password; the form comes filled with
// a generated name and password, so one press registers.
class TulmRegisterView : public TulmBaseView, public UITextFieldDelegate {
public:
    using CompleteBlock = std::function<void(const std::string& username, const std::string& password)>;

    // initWithBlock.
    TulmRegisterView(CompleteBlock complete, bool landScape);
    ~TulmRegisterView() override;

    void normalPressed();
    void backPressed() { dismissWithAnimation(true); }
    bool textFieldShouldReturn(UITextField* textField) override;

    // The whole text is one decimal integer (white space around it and a sign allowed).
    static bool isPureInt(const std::string& text);
    // The message of the first rule the input breaks; empty when it passes.
    static std::string validate(const std::string& username, const std::string& password);

    UITextField* username() const { return m_username.get(); }
    UITextField* password() const { return m_password.get(); }

private:
    void endWait(bool stalled);
    // The success close: the panel shrinks away, then hands over the registered account.
    void dismissWithAnimationWitComplete(const std::string& username, const std::string& password);
    void handleReply(const std::string& text, const std::string& username, const std::string& password);

    CompleteBlock m_complete;
    std::atomic<bool> m_registering{false};
    std::unique_ptr<UIImageView> m_logo;
    std::unique_ptr<UITextField> m_username;
    std::unique_ptr<UITextField> m_password;
    std::unique_ptr<TulmButton> m_backButton;
    std::unique_ptr<TulmButton> m_registerButton;
    UIProgressHUD* m_waiting = nullptr;  // kept by the content area
    std::shared_ptr<TulmRequestWatch> m_watch;
};
