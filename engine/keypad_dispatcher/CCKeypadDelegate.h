#ifndef ENGINE_KEYPAD_DISPATCHER_CCKEYPADDELEGATE_H
#define ENGINE_KEYPAD_DISPATCHER_CCKEYPADDELEGATE_H

namespace engine {

// Receiver of the back and menu keys.
class CCKeypadDelegate {
public:
    virtual void keyBackClicked() {}
    virtual void keyMenuClicked() {}

protected:
    ~CCKeypadDelegate() = default;
};

}  // namespace engine

#endif
