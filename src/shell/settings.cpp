#include "shell/settings.h"

int g_language = 47;
