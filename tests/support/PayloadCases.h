#pragma once

// Messages held to the notification table by the payload check, as a table of cases: the table's
// own rules, and each feature's rows whose payload is of its own type.
#include <gtest/gtest.h>

#include "NotificationMsg.h"
#include "testsupport/NotificationPayloadCheck.h"

#include <initializer_list>
#include <string>

namespace testsupport {

struct PayloadCase {
    const char* what;
    int id;
    bool data;  // the message carries a data pointer
    engine::CCObject* first;
    engine::CCObject* second;
    const char* fault;  // part of what the check says; empty: nothing
};

inline void expectPayloadFaults(std::initializer_list<PayloadCase> cases) {
    int handler = 0;
    for (const PayloadCase& c : cases) {
        SCOPED_TRACE(c.what);
        NotificationMsg message(c.id, c.data ? &handler : nullptr, c.first, c.second);
        const std::string fault = NotificationPayloadCheck::faultOf(message);
        if (*c.fault)
            EXPECT_NE(fault.find(c.fault), std::string::npos) << fault;
        else
            EXPECT_EQ(fault, "");
        message.unInit();
    }
}

}  // namespace testsupport
