/*
 * Checks how drawing threads are assigned to the CPUs the process may use.
 */
#include "platform/render/raster_threads.h"

#include <gtest/gtest.h>

namespace rb::render {
namespace {

TEST(RasterThreads, OneCpuEachOnlyWhenCpusAreScarce) {
  struct Case {
    int threads;
    std::vector<int> allowed, cpus;
  };
  // Three threads on CPUs {0, 1} wrap round to 0, 1, 0; two threads on three CPUs get an empty
  // list, meaning no assignment.
  for (const Case& c : {Case{2, {0, 1}, {0, 1}}, Case{2, {4, 9}, {4, 9}}, Case{3, {0, 1}, {0, 1, 0}},
                        Case{4, {2, 3, 5, 7}, {2, 3, 5, 7}}, Case{2, {0, 1, 2}, {}}, Case{0, {0, 1}, {}},
                        Case{2, {}, {}}}) {
    EXPECT_EQ(TileThreadCpus(c.threads, c.allowed), c.cpus) << c.threads << " threads on " << c.allowed.size() << " CPUs";
  }
}

}  // namespace
}  // namespace rb::render
