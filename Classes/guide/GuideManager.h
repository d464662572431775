#pragma once

#include <string>

#include "GuideAwardInfo.h"
#include "IGuideSteps.h"
#include "NotificationSubscription.h"
#include "cocoa/CCObject.h"

namespace engine {
class CCInteger;
}

class AssistantGuideLayer;
class GuideLayer;
struct GuideCfg;

// How far the player is in the new-player guide: the step that is due, where and when its display
// shows, the notifications that complete it, the weak guides started by later features, and the
// scene a step needs when the player is elsewhere. Lives until the process ends.
class GuideManager : public engine::CCObject, public IGuideSteps {
public:
    static constexpr int kNoStep = 100;
    static constexpr int kNoWeakGroup = -1;

    static GuideManager* getInstance();

    // Acts once per login; the data reset of a re-login clears the flag.
    void initWithGuideId(int guideId) override;
    // An empty text keeps the previous one.
    void setWeakGuideGroups(const std::string& groups) override;
    void setGuideAward(const GuideAwardInfo& award) override;
    int getCurrentGuideId() const override;
    bool isTaskGuideStep() const override;
    void setInitialized(bool initialized) { m_bInitialized = initialized; }

    bool isFinished() const override { return m_bFinished; }
    int getStep() const { return m_nStep; }
    int getWeakGroup() const { return m_nWeakGroup; }
    const GuideAwardInfo& getGuideAward() const { return m_award; }
    GuideLayer* getGuideLayer() const { return m_pGuideLayer; }
    bool isWeakGroupDone(int group) const;

    void showGuide();
    void removeGuideLayer();
    // Follows the engine's scene-entered notification; again after the notification centre was
    // renewed (the director's end purges it).
    void listenForSceneEntries();

private:
    // Hears kGuideStepConfirmed.
    void onGuideStepConfirmed();
    // Hears kGuideProgress.
    void onGuideProgress(engine::CCInteger* first);
    // Hears kReshowGuide.
    void hearReshowGuide();
    // Hears kStartWeakGuide.
    void onStartWeakGuide(engine::CCInteger* first);
    GuideManager();
    ~GuideManager() override;

    void onSceneEntered(engine::CCObject* sender);
    void onMaskDelayOver(float dt);
    void onStepConfirmed();
    void onGuideAction(int group);
    void onReshowGuide();
    void startWeakGuide(int group);

    // One step on; past the last one the main guide is over.
    void advanceStep();
    void endWeakGroupAtItsLastStep();
    void finishWhenPastMainGuide();
    void rememberAssistant(AssistantGuideLayer* layer);
    const GuideCfg* currentRow() const;

    int m_nStoredId = 8;
    GuideAwardInfo m_award;
    GuideLayer* m_pGuideLayer = nullptr;
    AssistantGuideLayer* m_pAssistantLayer = nullptr;
    bool m_bInitialized = false;
    int m_nStep = kNoStep;
    bool m_bFinished = false;
    int m_nWeakGroup = kNoWeakGroup;
    std::string m_weakGuideText;

    // What it hears, for its life.
    static NotificationHandlers<GuideManager> notifications();
    NotificationSubscription<GuideManager> m_notifications{*this, notifications()};
};

// Posts the navigation notification of a scene name; nothing for a name it does not know.
void openPageByName(const std::string& sceneName);
