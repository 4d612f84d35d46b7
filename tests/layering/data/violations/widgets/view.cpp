#include "widgets/view.h"
#include "platform/twips.h"
#include "shell/mainwindow.h"
