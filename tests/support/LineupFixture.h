#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "BeautyDataManager.h"
#include "DataManager.h"
#include "testsupport/LineupTestTables.h"
#include "SlotInfoList.h"
#include "out_base.pb.h"

// A line-up built from slot messages over the shared cast; the store is emptied after each test.
class LineupFixture : public ::testing::Test {
protected:
    void TearDown() override {
        SlotInfoList::clear();
        DataManager::destroyInstance();
        BeautyDataManager::getInstance()->clearBeauties();
    }
    static out_base::Slot slot(uint32_t number, int knight, int weapon = -1, int armor = -1, int horse = -1) {
        out_base::Slot message;
        message.set_slot(number);
        if (knight >= 0) message.set_knight_id(static_cast<uint32_t>(knight));
        if (weapon >= 0) message.set_weapon_id(static_cast<uint32_t>(weapon));
        if (armor >= 0) message.set_armor_id(static_cast<uint32_t>(armor));
        if (horse >= 0) message.set_horse_id(static_cast<uint32_t>(horse));
        return message;
    }
    static DataManager* store() { return DataManager::getInstance(); }
    static void equipKnight(const out_base::Knight& knight) { store()->addKnight(knight, 1); }
    static void equipEquipment(const out_base::Equipment& piece) { store()->addEquipment(piece, 1); }
    static void setSlots(const std::vector<out_base::Slot>& slots) {
        SlotInfoList::clear();
        for (const out_base::Slot& message : slots) SlotInfoList::addSlot(message);
    }
};
