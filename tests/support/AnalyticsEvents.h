#pragma once
// What the two analytics services stored, read back from their files: a test checks that an event
// reached both, and how often.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "kits/analytics/EventAnalytics.h"
#include "kits/analytics/ProgressionAnalytics.h"

namespace rw::test {

// Lines of one service's store that carry the event `name`.
inline int StoredEvents(const std::string& store, const std::string& name) {
    int n = 0;
    std::ifstream in(store);
    for (std::string line; std::getline(in, line);) n += line.find("\"" + name + "\"") != std::string::npos;
    return n;
}

// Each service stored the event `n` times.
inline void ExpectStoredEvents(const std::string& name, int n) {
    EXPECT_EQ(StoredEvents(analytics::ProgressionAnalytics::StorePath(), name), n) << name;
    EXPECT_EQ(StoredEvents(analytics::EventAnalytics::StorePath(), name), n) << name;
}

}  // namespace rw::test
