/*
 * Pins each llvmpipe thread of this process to one CPU, picked from those the calling thread may
 * run on. The choice of CPUs is plain arithmetic, kept apart from the Linux calls that read
 * /proc/self/task and set the affinity. Only tile threads that already exist when it runs are
 * found.
 */
#include "platform/render/raster_threads.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <utility>

#ifdef __linux__
#include <sched.h>
#endif

namespace rb::render {

std::vector<int> TileThreadCpus(int threads, const std::vector<int>& allowed) {
  // Threads may share a CPU, but CPUs may not outnumber threads: with CPUs {0, 1}, two threads get
  // 0, 1, three get 0, 1, 0, and one gets an empty list.
  if (threads <= 0 || allowed.empty() || static_cast<int>(allowed.size()) > threads) return {};
  std::vector<int> cpus;
  for (int i = 0; i < threads; ++i) cpus.push_back(allowed[i % allowed.size()]);
  return cpus;
}

#ifdef __linux__

std::string SpreadRasterThreads() {
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) != 0) return "";
  std::vector<int> allowed;
  for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
    if (CPU_ISSET(cpu, &set)) allowed.push_back(cpu);
  }
  // Tile threads are named "llvmpipe-<n>"; their order does not matter.
  std::vector<pid_t> tiles;
  // When the directory cannot be opened, the error code makes the iterator an end iterator, so no
  // threads are found.
  std::error_code ignored;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", ignored)) {
    std::string name;
    std::getline(std::ifstream(task.path() / "comm"), name);
    if (name.rfind("llvmpipe-", 0) == 0) tiles.push_back(std::stoi(task.path().filename().string()));
  }
  std::sort(tiles.begin(), tiles.end());
  const auto cpus = TileThreadCpus(static_cast<int>(tiles.size()), allowed);
  if (cpus.empty()) return "";
  std::string list;
  for (size_t i = 0; i < tiles.size(); ++i) {
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(cpus[i], &one);
    if (sched_setaffinity(tiles[i], sizeof one, &one) != 0) return "";
    list += (list.empty() ? "" : ",") + std::to_string(cpus[i]);
  }
  return "render: " + std::to_string(tiles.size()) + " llvmpipe tile threads kept one to a CPU (" + list + ")";
}

#else

std::string SpreadRasterThreads() { return ""; }

#endif

}  // namespace rb::render
