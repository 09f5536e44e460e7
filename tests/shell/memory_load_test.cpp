// The memory load read from the operating system's figures.

#include "shell/memory_load.h"

#include <gtest/gtest.h>

TEST(MemoryLoad, IsTheShareOfMemoryNotAvailable)
{
    const struct {
        const char* meminfo;
        int load;
    } cases[] = {
        {"MemTotal:       1000 kB\nMemFree:         100 kB\nMemAvailable:    250 kB\n", 75},
        {"MemTotal:       3000 kB\nMemAvailable:   1000 kB\n", 67},
        {"MemTotal:       1000 kB\nMemAvailable:   1000 kB\n", 0},
        {"MemTotal:       1000 kB\n", 0},  // no figure of available memory
        {"", 0},
        {"MemTotal: 100 kB\nMemAvailable: 500 kB\n", 0}, // figures that contradict each other
    };
    for (const auto& c : cases)
        EXPECT_EQ(shell::memoryLoadFromMeminfo(c.meminfo), c.load) << c.meminfo;
    const int live = shell::MemoryLoad();
    EXPECT_GT(live, 0);
    EXPECT_LE(live, 100);
}
