/*
 * Construction loads both config tables and sets maxLevelNum to 20.
 */
#include "services/common/common_water.h"

Common_Water::Common_Water()
    : CommonRunState(20),
      bollConfig(GameConfigDataBase_Water::GetConfigDatas<balls_Water>()),
      skyConfig(GameConfigDataBase_Water::GetConfigDatas<skys_Water>()) {}
