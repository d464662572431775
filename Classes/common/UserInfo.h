#pragma once

#include "LayoutOwner.h"
#include "NotificationSubscription.h"
#include "sprite_nodes/CCSprite.h"
#include "touch_dispatcher/CCTouchDelegateProtocol.h"

#include <functional>

class CCProgress;
class RoleInfo;
namespace engine {
class CCLabelTTF;
}

// The player information bar at the top of most pages: name, level, currencies, the experience,
// energy, physical-strength and line-up bars, attack and defence ranges and the clan standing. It
// rewrites itself when it enters the stage and whenever the role or the own clan changes, unless
// the page that holds it drives it itself. Every member is optional; unbound ones are skipped.
// A tap on the bar opens the player statistics.
class UserInfo : public LayoutOwner<UserInfo, engine::CCSprite>, public engine::CCTouchDelegate {
public:
    static UserInfo* create();

    void refresh();
    void setIgnoreUpdates(bool ignore) { m_bIgnoreUpdates = ignore; }
    bool isIgnoringUpdates() const { return m_bIgnoreUpdates; }

    // Opens the player statistics dialog; the app tells how (the dialog reads stores above this one).
    static void showStatistic();
    static void setStatisticOpener(std::function<void()> opener);
    static bool hasStatisticOpener();
    // The player's contribution and exploit in the own clan, false while the clan's details are not
    // in; the app tells where they are (the clan's store is above this one).
    using ClanStandingSource = std::function<bool(int& contribution, int& exploit)>;
    static void setClanStandingSource(ClanStandingSource source);
    static bool hasClanStandingSource();
    // The player's rotary-table score; the app tells where it is (the rotary table's store is above
    // this one).
    using ScoreSource = std::function<unsigned()>;
    static void setRotaryScoreSource(ScoreSource source);
    static bool hasRotaryScoreSource();

    bool ccTouchBegan(engine::CCTouch* touch, engine::CCEvent* event) override;
    void ccTouchEnded(engine::CCTouch* touch, engine::CCEvent* event) override;
    void onEnter() override;
    void onExit() override;

private:
    UserInfo();
    bool contains(engine::CCTouch* touch);
    // Draws the role's figures; a post of no role changes nothing.
    void showRole(const RoleInfo* role);
    // The posts it hears, drawn unless it ignores updates.
    void hearRole(RoleInfo* role);
    void hearRedraw();

    CCProgress* exp_Progress = nullptr;
    CCProgress* energy_Progress = nullptr;
    CCProgress* physical_Progress = nullptr;
    CCProgress* lineup_Progress = nullptr;
    engine::CCLabelTTF* lvTTF = nullptr;
    engine::CCLabelTTF* moneyTTF = nullptr;
    engine::CCLabelTTF* goldTTF = nullptr;
    engine::CCLabelTTF* nameTTF = nullptr;
    engine::CCLabelTTF* attackTTF = nullptr;
    engine::CCLabelTTF* defenseTTF = nullptr;
    engine::CCLabelTTF* banggongTTF = nullptr;
    engine::CCLabelTTF* weiminTTF = nullptr;
    engine::CCLabelTTF* soulTTF = nullptr;
    engine::CCLabelTTF* scoreTTF = nullptr;
    bool m_bIgnoreUpdates = false;

private:
    // What the observer hears, named once; a subscription of its own life, started where it starts hearing.
    static NotificationHandlers<UserInfo> notifications();
    NotificationSubscription<UserInfo> m_notifications{*this, notifications(), SubscriptionStart::kStopped};
};
