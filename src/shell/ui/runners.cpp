// Runners of the tools whose dialog module is not part of the program yet. Until a module
// exists its template is not registered either, so the runner shows "Cannot create dialog
// box " with the template name and returns -1.
//
// A module that is added takes its runner over: it defines Run_<NAME> in its own source (see
// gui/dialogs.h) and the line for NAME below is deleted in the same change.
#include "shell/ui/runners.h"

#include "gui/dialogs.h"

#include <strings.h>

#define ATOLYN_PENDING_RUNNER(NAME) \
    int Run_##NAME(plat::Window* parent) { return RunModalDialog<CSimModalDlg>(#NAME, parent); }

ATOLYN_PENDING_RUNNER(SETTPARA)
ATOLYN_PENDING_RUNNER(OMATOLYN)
ATOLYN_PENDING_RUNNER(TERMODYNAMIKK)
ATOLYN_PENDING_RUNNER(PERIODESYSTEMET)
ATOLYN_PENDING_RUNNER(INDIKATORER)
ATOLYN_PENDING_RUNNER(CONVERT)
ATOLYN_PENDING_RUNNER(GASEQ1)
ATOLYN_PENDING_RUNNER(REDOKS)
ATOLYN_PENDING_RUNNER(SOLUPROD)
ATOLYN_PENDING_RUNNER(SYREBASE)
ATOLYN_PENDING_RUNNER(KJEMIKALIEDATABASE)
ATOLYN_PENDING_RUNNER(ORDLISTE)
ATOLYN_PENDING_RUNNER(MASSSP)
ATOLYN_PENDING_RUNNER(FUNCPLOT)
ATOLYN_PENDING_RUNNER(MOLVIEW)

ToolRunner runnerOf(const char* templateName) {
    static const struct {
        const char* name;
        ToolRunner run;
    } kRunners[] = {
        {"SETTPARA", Run_SETTPARA},
        {"OMATOLYN", Run_OMATOLYN},
        {"BALANSERE", Run_BALANSERE},
        {"MOLEKYLKALKULATOR", Run_MOLEKYLKALKULATOR},
        {"TERMODYNAMIKK", Run_TERMODYNAMIKK},
        {"PERIODESYSTEMET", Run_PERIODESYSTEMET},
        {"INDIKATORER", Run_INDIKATORER},
        {"CONVERT", Run_CONVERT},
        {"GASEQ1", Run_GASEQ1},
        {"REDOKS", Run_REDOKS},
        {"SOLUPROD", Run_SOLUPROD},
        {"SYREBASE", Run_SYREBASE},
        {"KJEMIKALIEDATABASE", Run_KJEMIKALIEDATABASE},
        {"ORDLISTE", Run_ORDLISTE},
        {"MASSSP", Run_MASSSP},
        {"FUNCPLOT", Run_FUNCPLOT},
        {"MOLVIEW", Run_MOLVIEW},
    };
    for (const auto& r : kRunners)
        if (templateName && strcasecmp(templateName, r.name) == 0) return r.run;
    return nullptr;
}
