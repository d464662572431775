#ifndef CLASSES_DATA_DISABLEFUNCCONFIG_H
#define CLASSES_DATA_DISABLEFUNCCONFIG_H

#include <memory>
#include <string>
#include <vector>

// One feature switched off for a platform and an app version.
struct DisableFuncCfg {
    int platform_id = 0;
    int system_id = 0;
    std::string version;
};

// "zconfig/disable_function_info.xml", every row in file order.
class DisableFuncConfig {
public:
    static DisableFuncConfig* getInstance();
    virtual ~DisableFuncConfig() = default;

    int load(const std::string& path);
    // True when a row names the feature for this platform id and exactly this bundle version.
    bool isFunctionDisabled(int systemId, int platformId, const std::string& bundleVersion) const;

private:
    DisableFuncConfig();

    std::vector<std::unique_ptr<DisableFuncCfg>> rows_;
};

#endif
