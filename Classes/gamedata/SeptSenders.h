#pragma once

#include <cstdint>

// The requests, each sent over SenderWrapper::send, whose replies the receivers of gamedata/SeptReceivers.cpp read.
class SeptSenders {
public:
    static int sendCreateSept(const char* name, uint32_t type);
    static int sendRequestAddSept(const char* text, uint32_t id);
    static int sendConfirmAddSept(uint32_t id, bool accept);
    static int sendGetSeptList(uint32_t start_index, uint32_t end_index);
    static int sendGetSeptMemberList(uint32_t start_index, uint32_t end_index, uint32_t type);
    static int sendGetSeptTask();
    static int sendExecuteSeptTask(uint32_t id);
    static int sendGetResetSeptTaskPrice();
    static int sendResetSeptTask();
    static int sendMemberResetSeptTask();
    static int sendUpLevel();
    static int sendGrantContribute(uint32_t master, uint32_t vice, uint32_t third, uint32_t fourth, uint32_t member);
    static int sendSetPosition(uint32_t id, uint32_t pos);
    static int sendChangeMaster(uint32_t id);
    static int sendDisband();
    static int sendSetNotify(const char* notify);
    static int sendDeleteMember(uint32_t id);
    static int sendGetNotify();
    static int sendResetPosition(uint32_t id);
    static int sendQuitSept();
    static int sendGetSeptEventList(uint32_t start_index, uint32_t end_index);
    static int sendGetCreateSeptColdDownTime();
    static int sendDonateGoldBlock(uint32_t item_id, uint32_t item_size);
};
