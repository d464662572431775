#pragma once

#include <string>
#include <vector>

#include "cocoa/CCSet.h"
#include "touch_dispatcher/CCTouch.h"
#include "touch_dispatcher/EGLTouchDelegate.h"

namespace testsupport {

// Records what the GL view hands on: the phase, and each touch's slot and design point.
class RecordingTouchDelegate : public engine::EGLTouchDelegate {
public:
    struct Seen {
        int slot;
        engine::CCPoint point;
    };
    struct Call {
        std::string phase;
        std::vector<Seen> touches;
    };

    void touchesBegan(engine::CCSet* touches, engine::CCEvent*) override { record("began", touches); }
    void touchesMoved(engine::CCSet* touches, engine::CCEvent*) override { record("moved", touches); }
    void touchesEnded(engine::CCSet* touches, engine::CCEvent*) override { record("ended", touches); }
    void touchesCancelled(engine::CCSet* touches, engine::CCEvent*) override { record("cancelled", touches); }

    std::vector<Call> calls;

private:
    void record(const char* phase, engine::CCSet* touches) {
        Call call{phase, {}};
        for (engine::CCObject* object : *touches) {
            engine::CCTouch* touch = static_cast<engine::CCTouch*>(object);
            call.touches.push_back({touch->getID(), touch->getLocationInView()});
        }
        calls.push_back(call);
    }
};

}  // namespace testsupport
