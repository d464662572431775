#pragma once

#include <memory>
#include <string>
#include <vector>

#include "NotificationSubscription.h"
#include "SeptDetailInfo.h"
#include "SeptMemberInfo.h"
#include "cocoa/CCObject.h"

namespace engine {
class CCDictionary;
}

namespace out_base {
class Sept;
class SeptMember;
}  // namespace out_base

// The player's clan: its record, its members in order of office, and the two clan count-downs
// (until the next exploit grant, and the cool-down before a new clan may be created).
class SeptDataManager : public engine::CCObject {
public:
    using Members = std::vector<std::unique_ptr<SeptMemberInfo>>;

    // Created on first use; lives until the process ends.
    static SeptDataManager* getInstance();

    void setSeptInfo(const out_base::Sept& message);
    void clearMembers();
    // Refills the member of the same id, or appends a new one.
    void addOrUpdateMember(const out_base::SeptMember& message);
    // The master first, then the vice master, the third and the fourth offices, then the members
    // by descending exploit.
    void sortMembers();
    // Without a clan record nothing happens. An empty text becomes the default notice naming the
    // clan; the record takes the text.
    void setNotify(std::string& text);
    void setGrantExploitCountdown(int seconds);
    void setCreateCooldown(int seconds);

    SeptDetailInfo* getSeptDetailInfo() const { return m_detail.get(); }
    bool hasSept() const { return m_hasSept; }
    const Members& getMemberList() const { return m_members; }
    SeptMemberInfo* getMemberAt(size_t index) const;
    SeptMemberInfo* findMemberById(int id) const;
    int getMemberPositionById(int id) const;
    SeptMemberInfo* findMemberByPosition(int position) const;
    int countMembersWithPosition(int position) const;
    // The members without an office, in member-list order.
    std::vector<SeptMemberInfo*> getOrdinaryMembers();
    SeptMemberInfo* getOrdinaryMemberAt(size_t index) const;
    int getMyPositionRights() const;
    // 1 when a's office tier is above b's, 0 for the same tier, -1 below; an ordinary member (0)
    // is below everyone, also below another member. Tiers: 1 > 2 > {3, 4} > {5 to 8} > 0.
    static int comparePositions(int a, int b);
    int getGrantExploitCountdown() const { return m_grantExploitCountdown; }
    int getCreateCooldown() const { return m_createCooldown; }
    int requestMemberList(int listType) const;

    // Re-login: forgets the clan, its members and the exploit count-down; the create cool-down stays.
    void reset();

    // Takes the exploit count-down from the role's count-down announcements from now on (the clan
    // feature's registration starts it).
    void startHearing() { m_notifications.start(); }

private:
    // Hears kRemainingDurations.
    void onRemainingDurations(engine::CCDictionary* first);
    SeptDataManager() = default;
    void restartCountdown();
    void onCountdownTick(float dt);

    Members m_members;
    std::unique_ptr<SeptDetailInfo> m_detail;
    bool m_hasSept = false;
    int m_grantExploitCountdown = 0;
    int m_createCooldown = 0;
    std::vector<SeptMemberInfo*> m_ordinaryMembers;
    // What it hears once started.
    static NotificationHandlers<SeptDataManager> notifications();
    NotificationSubscription<SeptDataManager> m_notifications{*this, notifications(), SubscriptionStart::kStopped};
};
