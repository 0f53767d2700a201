// A process killed while it saves leaves the last committed record in the store.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/prefs/store_test_support.h"
#include "services/save/game_local_mgr.h"

namespace {

// Saves records with Coin 1, 2, 3, ... (continuing from the stored one) and reports
// each committed Coin on `progress` until it is killed.
void SaveUntilKilled(int progress) {
  ::alarm(60);  // never outlives a stuck test run
  GameLocalMgr& mgr = GameLocalMgr::Instance();
  mgr.GetFromLocal();
  for (int coin = mgr.Coin() + 1;; ++coin) {
    mgr.setCoin(coin);
    mgr.setBallLockArr(std::string(static_cast<size_t>(coin % 64) * 50, 'T'));  // records of varying size
    mgr.SaveToLocal();
    if (::write(progress, &coin, sizeof coin) != sizeof coin) return;
  }
}

TEST(SaveCrashTest, AProcessKilledWhileSavingLeavesTheLastCommittedRecord) {
  rb::test::TempDataDir dir;
  int committed = 0;
  for (int round = 1; round <= 3; ++round) {
    int progress[2];
    ASSERT_EQ(::pipe(progress), 0);
    const pid_t child = rb::test::ForkChild([&] {
      ::close(progress[0]);
      SaveUntilKilled(progress[1]);
    });
    ::close(progress[1]);
    const int killAt = committed + 40 * round;
    int coin = committed;
    while (coin < killAt && ::read(progress[0], &coin, sizeof coin) == sizeof coin) {
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    while (::read(progress[0], &coin, sizeof coin) == sizeof coin) {
    }
    ::close(progress[0]);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "round " << round;
    ASSERT_GE(coin, killAt) << "round " << round;

    rb::test::LogCapture log;
    const SaveData record = SaveData::BeJson(rb::prefs::GetString("_SaveKey"));
    rb::prefs::Close();
    EXPECT_TRUE(log.errors().empty());
    // The child may have committed one more record than it could report.
    EXPECT_GE(record.Coin, coin) << "round " << round;
    EXPECT_LE(record.Coin, coin + 1) << "round " << round;
    EXPECT_EQ(record.ballLockArr, std::string(static_cast<size_t>(record.Coin % 64) * 50, 'T'));
    committed = record.Coin;
  }
}

}  // namespace
