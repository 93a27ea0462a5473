#include "engine/texthelp.h"

int rmblank(char* text) {
    int removed = 0;
    char* out = text;
    for (const char* in = text; *in != '\0'; ++in) {
        if (*in == ' ') {
            ++removed;
        } else {
            *out++ = *in;
        }
    }
    *out = '\0';
    return removed;
}
