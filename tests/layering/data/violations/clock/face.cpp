#include "aids/breathsounds.h"
