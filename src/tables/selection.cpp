#include "tables/selection.h"

int g_selectedElement = 0;
