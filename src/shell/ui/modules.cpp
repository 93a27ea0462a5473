/*
 * Builds the module table by expanding the registry file twice under different macro definitions,
 * then finds modules by template name. The first pass gives each modeless module an Open_NAME
 * wrapper that turns the window from Run_NAME into the int a ToolRunner returns. The second pass
 * makes one ModuleEntry per registry line, in registry order. findModule ignores letter case, and
 * runnerOf and ownerOf both look names up through it.
 */
#include "shell/ui/modules.h"

#include "gui/dialogs.h"

#include <iterator>
#include <strings.h>

// clang-format off

namespace {

// Modeless runners as the menus call them.
#define ATOLYN_MODULE(NAME, KIND, SAMPLE) ATOLYN_OPEN_##KIND(NAME)
// A modal module needs no wrapper: its Run_NAME already returns an int and serves as its runner.
#define ATOLYN_OPEN_Modal(NAME)
#define ATOLYN_OPEN_Modeless(NAME)                                                               \
    int Open_##NAME(plat::Window* parent) { return Run_##NAME(parent) ? 1 : -1; }
#include "shell/ui/modules.def"
#undef ATOLYN_MODULE

// KIND and SAMPLE choose, by token pasting, which of the expansions below fills each field of the
// entry.
#define ATOLYN_MODULE(NAME, KIND, SAMPLE)                                                        \
    {#NAME, ModuleKind::KIND, ATOLYN_RUN_##KIND(NAME), ATOLYN_MODELESS_##KIND(NAME),             \
     &Template_##NAME, ATOLYN_SAMPLE_##SAMPLE(NAME)},
#define ATOLYN_RUN_Modal(NAME) Run_##NAME
#define ATOLYN_RUN_Modeless(NAME) Open_##NAME
#define ATOLYN_MODELESS_Modal(NAME) nullptr
#define ATOLYN_MODELESS_Modeless(NAME) Run_##NAME
#define ATOLYN_SAMPLE_Sample(NAME) Sample_##NAME
#define ATOLYN_SAMPLE_NoSample(NAME) nullptr
const ModuleEntry kModules[] = {
#include "shell/ui/modules.def"
};
#undef ATOLYN_MODULE

} // namespace

// clang-format on

std::span<const ModuleEntry> modules() {
    return kModules;
}

const ModuleEntry* findModule(const char* templateName) {
    if (!templateName) return nullptr;
    for (const ModuleEntry& m : kModules)
        if (strcasecmp(templateName, m.name) == 0) return &m;
    return nullptr;
}

ToolRunner runnerOf(const char* templateName) {
    const ModuleEntry* m = findModule(templateName);
    return m ? m->run : nullptr;
}

// Only the modules named in the first column have an owner, and a name missing from the table
// gives null through findModule.
const ModuleEntry* ownerOf(const ModuleEntry& module) {
    static const struct {
        const char* name;
        const char* owner;
    } owners[] = {
        {"DATABLAD", "KJEMIKALIEDATABASE"},
        {"PLAKAT", "DATABLAD"},
    };
    for (const auto& o : owners)
        if (strcasecmp(module.name, o.name) == 0) return findModule(o.owner);
    return nullptr;
}
