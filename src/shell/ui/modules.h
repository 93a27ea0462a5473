// The program's dialog modules, as the registry (shell/ui/modules.def) lists them: the
// declaration of every runner Run_NAME and of every template Template_NAME,
// and the table through which the program finds a module by its template name.
//
// Menu commands, client-form buttons and dialogs open a tool through its runner; a module's
// header includes this one, so that its own definitions must agree with the registry.
#pragma once
#include "platform/dialog.h"

#include <span>

// clang-format off
#define ATOLYN_MODULE(NAME, KIND, SAMPLE)                                                        \
    ATOLYN_DECLARE_RUNNER_##KIND(NAME) extern const plat::DialogTemplate Template_##NAME;        \
    ATOLYN_DECLARE_SAMPLE_##SAMPLE(NAME)
#define ATOLYN_DECLARE_RUNNER_Modal(NAME) int Run_##NAME(plat::Window* parent);
#define ATOLYN_DECLARE_RUNNER_Modeless(NAME) plat::Window* Run_##NAME(plat::Window* parent);
#define ATOLYN_DECLARE_SAMPLE_Sample(NAME) void Sample_##NAME();
#define ATOLYN_DECLARE_SAMPLE_NoSample(NAME)
#include "shell/ui/modules.def"
#undef ATOLYN_MODULE
#undef ATOLYN_DECLARE_RUNNER_Modal
#undef ATOLYN_DECLARE_RUNNER_Modeless
#undef ATOLYN_DECLARE_SAMPLE_Sample
#undef ATOLYN_DECLARE_SAMPLE_NoSample
// clang-format on

// A runner as the menus and the client form call it: the modal end code, or for a modeless
// window 1 when it is open and -1 when it could not be made.
using ToolRunner = int (*)(plat::Window*);

enum class ModuleKind { Modal, Modeless };

struct ModuleEntry {
    const char* name;
    ModuleKind kind;
    ToolRunner run;
    plat::Window* (*openModeless)(plat::Window*); // modeless modules: Run_NAME; else null
    const plat::DialogTemplate* templ;            // the module's own template
    void (*sample)();                             // null when the module has no sample
};

// Every module, in the registry's order.
std::span<const ModuleEntry> modules();
// The module of a template name (letter case ignored), or null.
const ModuleEntry* findModule(const char* templateName);
// The runner of a template name, or null.
ToolRunner runnerOf(const char* templateName);
// The module whose window opens a modeless module's window and owns it, when the window is
// opened only from there (the data sheet from the database, the phrase lists from the data
// sheet); null otherwise. "atolyn --render" opens the owner first.
const ModuleEntry* ownerOf(const ModuleEntry& module);
