// The run flags and skin-trial bookkeeping every mode's shared game state holds. None
// of it is saved; the holder keeps it for the whole process.
#pragma once

#include "services/common/common_utilities.h"

class CommonRunState : public CommonUtilities {
 public:
  // A level is being played; the ball ignores input and collisions while false.
  bool isGame = false;
  // An item was newly obtained and the shop has not been opened since.
  bool isNewProperty = false;
  // Number of distinct level layouts.
  int maxLevelNum;
  // A locked ball is being tried for one level.
  bool isSkinTrial = false;
  // Levels ended since the last trial offer.
  int skinTrialNum = 0;
  // The trial is offered once skinTrialNum reaches this.
  int skinTrialParameter = 4;
  // Ball-table row of the ball being tried.
  int curSkinTrialIndex = 0;

 protected:
  explicit CommonRunState(int maxLevelNum) : maxLevelNum(maxLevelNum) {}
};
