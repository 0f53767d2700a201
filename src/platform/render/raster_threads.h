// Mesa's software rasteriser (llvmpipe) shades the frame on tile threads of its own. When
// the process may use no more CPUs than there are tile threads (a two-core machine, or a
// process held to two), the scheduler often wakes both threads onto the CPU of the thread
// that flushed the frame (it is about to wait), and one CPU idles while the other
// rasterises alone: a frame then took 1.5 to 2 times as long. Keeping each tile thread on a
// CPU of its own keeps them apart.
#pragma once

#include <string>
#include <vector>

namespace rb::render {

// The CPU for each of `threads` tile threads, round robin over the allowed CPUs; empty
// when there are more allowed CPUs than threads (the scheduler has room to spread them).
std::vector<int> TileThreadCpus(int threads, const std::vector<int>& allowed);

// Keeps this process's llvmpipe tile threads one to a CPU, as above; returns a line for
// the log ("" when nothing was changed). Linux only; elsewhere it does nothing.
std::string SpreadRasterThreads();

}  // namespace rb::render
