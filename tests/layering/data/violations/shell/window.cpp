#include "state/sharedstate.h"
#include "widgets/view.h"
