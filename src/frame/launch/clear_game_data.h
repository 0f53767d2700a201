// The test switch isTest_ClearGameData starts a launch from an empty store.
#pragma once

// Empties the store when the switch is on. A store that cannot be written keeps what
// it holds: the failure is logged once and the launch goes on.
void ClearGameDataIfTestAsks();
