#pragma once

#include "TulmBaseView.h"
#include "TulmResult.h"

#include <memory>
#include <string>

class NSTimer;
class TulmButton;
class UILabel;
class UIView;

// The small panel over the login panel: logs the saved default account in after a one-second
// countdown unless the player switches account; without a saved account it first asks the
// platform for a new one.
class TulmAutoLoginView : public TulmBaseView {
public:
    using CodeBlock = std::function<void(const std::string& code)>;
    using FailedBlock = std::function<void(int code)>;

    // initWithBlock.
    TulmAutoLoginView(CodeBlock success, FailedBlock failed, bool landScape);
    ~TulmAutoLoginView() override;

    void show(UIView* parent) override;
    void cancelPressed();

    UILabel* title() const { return m_title.get(); }
    bool usesScalingPresentation() const override { return true; }
    TulmButton* cancelButton() const { return m_cancelButton.get(); }
    int cooldown() const { return m_cooldown; }

private:
    void testLogin();
    void fastRegister1();
    void startTime1();
    void timerFiredggg();
    void startLogin(const std::string& username, const std::string& password);
    void dismissWithAnimationWhenComplete();
    void stopTimer();

    CodeBlock m_success;
    FailedBlock m_failed;
    std::unique_ptr<UILabel> m_title;
    std::unique_ptr<TulmButton> m_cancelButton;
    std::shared_ptr<NSTimer> m_buttonTimer;
    std::string m_code;
    int m_cooldown = 0;
};
