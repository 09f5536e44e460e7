// The memory load read from the operating system's figures.

#include "shell/memory_load.h"

#include <gtest/gtest.h>

// The load is the rounded percentage of MemTotal that is not MemAvailable. 750 of 1000 gives 75,
// and 2000 of 3000 gives 66.7, rounded to 67. MemFree plays no part, and a missing or
// contradictory figure yields 0.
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
    // This is read from the running system, so only its range is checked.
    const int live = shell::MemoryLoad();
    EXPECT_GT(live, 0);
    EXPECT_LE(live, 100);
}

// With 8000 total and 3000 available, kind 1 is the load: 5000/8000 = 62.5, rounded to 63. Kinds 2
// to 5 are the raw figures. Kind 6 adds total and swap total, and kind 7 adds available and swap
// free. Kinds 0 and 8 give 0.
TEST(MemoryLoad, OtherKindsInKilobytes)
{
    const char* meminfo = "MemTotal:       8000 kB\nMemAvailable:   3000 kB\nSwapTotal:      2000 kB\nSwapFree:       1500 kB\n";
    const struct {
        int kind;
        long long figure;
    } cases[] = {{1, 63}, {2, 8000}, {3, 3000}, {4, 2000}, {5, 1500}, {6, 10000}, {7, 4500}, {0, 0}, {8, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(shell::memoryStatusFromMeminfo(meminfo, c.kind), c.figure) << "kind " << c.kind;
    // On the live system, total memory is at least the available memory.
    EXPECT_GT(shell::MemoryLoad(2), shell::MemoryLoad(3) - 1);
}
