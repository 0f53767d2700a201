// Base of every procedure: a state of the procedure machine, whose owner is the
// procedure manager. A hook a procedure does not override does nothing.
#pragma once

#include "frame/fsm/fsm_state.h"

class IProcedureManager;

class ProcedureBase : public FsmState<IProcedureManager> {};
