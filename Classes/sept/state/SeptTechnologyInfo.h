#pragma once

struct SeptTechnologyCfg;
namespace out_base {
class SeptTechnology;
}

// One researched clan technology.
class SeptTechnologyInfo {
public:
    SeptTechnologyInfo() = default;
    virtual ~SeptTechnologyInfo() = default;

    // Also looks up the technology's row (null when the table has none).
    void initWithMessage(const out_base::SeptTechnology& message);

    int getTechId() const { return tech_id; }
    int getInfoId() const { return info_id; }
    int getIsActive() const { return is_active; }
    SeptTechnologyCfg* getTechnologyCfg() const { return cfg; }

    int tech_id = 0;
    int info_id = 0;
    int is_active = 0;
    SeptTechnologyCfg* cfg = nullptr;
};
