#pragma once

#include <cstdint>

class EquipmentInfo;
class KnightInfo;

// The clan line-ups' own copies of the cards placed in them, by id and line-up (1 attack, any
// other value defence).
class IClanCards {
public:
    virtual ~IClanCards() = default;
    virtual KnightInfo* findKnight(int id, uint32_t type) const = 0;
    virtual EquipmentInfo* findEquipment(int id, uint32_t type) const = 0;
};
