#include "SystemConfiguration/SCNetworkReachability.h"

#include <gtest/gtest.h>

namespace {

using Target = SCNetworkReachability::Target;

class SCNetworkReachabilityTest : public ::testing::Test {
protected:
    void TearDown() override { SCNetworkReachability::clearOverride(); }
};

TEST_F(SCNetworkReachabilityTest, OverrideFixesEveryTargetAndClearingReturnsToTheHost) {
    const bool hostWiFi = SCNetworkReachability::isReachable(Target::LocalWiFi);
    const bool hostInternet = SCNetworkReachability::isReachable(Target::Internet);
    for (bool fixed : {false, true, false}) {
        SCNetworkReachability::setOverride(fixed);
        EXPECT_EQ(SCNetworkReachability::isReachable(Target::LocalWiFi), fixed);
        EXPECT_EQ(SCNetworkReachability::isReachable(Target::Internet), fixed);
    }
    SCNetworkReachability::clearOverride();
    EXPECT_EQ(SCNetworkReachability::isReachable(Target::LocalWiFi), hostWiFi);
    EXPECT_EQ(SCNetworkReachability::isReachable(Target::Internet), hostInternet);
}

}  // namespace
