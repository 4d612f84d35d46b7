#include "presentation/presentation.h"
#include "slidetools/ink.h"
