#pragma once
// The machine's memory status as the operating system reports it.

namespace shell {

// One figure of the memory status: 1 the memory load in per cent (0..100); 2 total and 3 available
// physical memory; 4 total and 5 available swap (the page file); 6 total and 7 available virtual
// memory, taken as physical memory and swap together; 2..7 in kilobytes. Any other kind, or a
// status that cannot be read, gives 0.
int MemoryLoad(int kind = 1);

// The same figure from the text of /proc/meminfo. The load is
// 100 × (MemTotal − MemAvailable) / MemTotal, rounded.
long long memoryStatusFromMeminfo(const char* meminfo, int kind);
int memoryLoadFromMeminfo(const char* meminfo);

} // namespace shell
