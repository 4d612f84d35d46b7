#include "controls/view.h"
#include "state/sharedstate.h"
