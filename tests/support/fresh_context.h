#pragma once

#include "foundation/context/own_context_store.h"

namespace test_support {

// A fresh set of the game's managers and player cache for one test, as a new run has them: current while
// the holder lives, ended (last made first) with it, after which the process's are current again. A
// fixture declares it before anything that reaches those objects.
using FreshContext = QARVO::OwnContextStore;

}  // namespace test_support
