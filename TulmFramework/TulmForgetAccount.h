#pragma once

#include <memory>

#include "TulmBaseView.h"

class TulmForgetView;

// The ways to reset a lost password, as picture buttons: the telephone opens the reset by a
// code sent to the bound phone; the home phone and QQ are not open yet.
class TulmForgetAccount : public TulmBaseView {
public:
    // initWithLandscape.
    explicit TulmForgetAccount(bool landscape);
    ~TulmForgetAccount() override;

    void mobilePhoneClick();
    void phoneClick();
    void qqClick();
    void back();
    // The reset view of the last telephone press, while it lives.
    TulmForgetView* forgetView() const { return m_forgetView.get(); }

private:
    void build();

    std::unique_ptr<TulmForgetView> m_forgetView;
};
