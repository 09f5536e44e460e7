#pragma once
// How much of the machine's memory is in use, in per cent (0..100), as the operating system
// reports it; 0 when it cannot be read.

namespace shell {

int MemoryLoad();

// The load from the text of /proc/meminfo: 100 × (MemTotal − MemAvailable) / MemTotal, rounded.
int memoryLoadFromMeminfo(const char* meminfo);

} // namespace shell
