#pragma once

#include <cstdint>

namespace out_base {
class Beauty;
}
struct BeautyCfg;

// One owned beauty companion.
class BeautyInfo {
public:
    void initWithMessage(const out_base::Beauty& message);
    // A beauty of the given row, made without a message.
    void initWithValues(uint32_t beautyId, uint32_t infoId);

    uint32_t getId() const { return id; }
    uint32_t getLevel() const { return level; }
    uint32_t getStar() const { return star; }
    uint32_t getLoveNum() const { return love_num; }
    BeautyCfg* getBeautyCfg() const { return cfg; }

private:
    uint32_t id = 0;
    uint32_t level = 0;
    uint32_t star = 0;
    uint32_t info_id = 0;
    uint32_t love_num = 0;
    BeautyCfg* cfg = nullptr;
};
