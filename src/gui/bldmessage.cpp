#include "gui/bldmessage.h"

unsigned g_bldPrivateMessage = 0;

unsigned registerBldPrivateMessage() {
    if (g_bldPrivateMessage == 0) g_bldPrivateMessage = plat::registerMessage("BLDPrivateMessage");
    return g_bldPrivateMessage;
}
