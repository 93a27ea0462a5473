// ATOLYN: start-up of the program.
//
//   atolyn                         runs the program
//   atolyn --render NAME out.png   renders a window to a PNG file without a display and
//                                  ends: NAME is CLIENT (the main frame with its client form)
//                                  or a module's template name (as BALANSERE or EGENSKAPER);
//                                  a name that opens no window ends with exit code 1
//
// The working folder is the current folder when it holds the data tree "dats", that tree is
// the user's own (or root's) and no one else may write it, and the current folder is the
// user's (or root's) and no one else may change its entries; otherwise the user's data
// folder ($XDG_DATA_HOME/atolyn, by default ~/.local/share/atolyn), which is filled once from
// the data the program ships with and never overwritten after that. The shipped data is found
// beside the program (base/programfiles.h); the settings of a freshly filled folder take their
// language from the desktop's locale.
#include "base/datafolder.h"
#include "base/programfiles.h"
#include "platform/plat.h"
#include "platform/testing.h"
#include "shell/ui/mainframe.h"
#include "shell/ui/modules.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <strings.h>
#include <system_error>

namespace fs = std::filesystem;

namespace {

fs::path userDataFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "atolyn";
    const char* home = std::getenv("HOME");
    return fs::path(home && *home ? home : ".") / ".local" / "share" / "atolyn";
}

// Chooses and enters the working folder; false (with a message on stderr) when there is none.
bool enterWorkingFolder() {
    std::error_code ec;
    const fs::path current = fs::current_path(ec);
    if (holdsTrustedDataTree(current)) return true;
    const fs::path folder = userDataFolder();
    // A tree another user could have made or changed is not read: the program would take
    // that user's settings and data, and write wherever the links in it lead.
    if (holdsDataTree(current))
        std::fprintf(stderr,
                     "atolyn: not using the data tree in %s: it or the folder that holds it is not yours (or "
                     "root's), or others may change it; using %s\n",
                     current.c_str(), folder.c_str());
    const ProgramFiles& shipped = programFiles();
    if (!shipped.found() && !holdsDataTree(folder)) {
        std::fprintf(stderr, "atolyn: the data the program ships with is missing: there is no %s\n",
                     installedDataFor(runningProgramFolder()).c_str());
        return false;
    }
    const int language = languageForLocale(desktopLocale());
    if (const std::string failure = fillDataFolder(folder, shipped.data, language); !failure.empty()) {
        std::fprintf(stderr, "atolyn: %s\n", failure.c_str());
        return false;
    }
    fs::current_path(folder, ec);
    if (ec) {
        std::fprintf(stderr, "atolyn: cannot enter %s: %s\n", folder.c_str(), ec.message().c_str());
        return false;
    }
    return true;
}

// Opens the window of a modeless module, with its sample, from the window that owns it (which
// is opened first in the same way; a modal owner runs, and the window opens inside its loop),
// or from the frame; `use` gets the window, which is closed afterwards.
void openWithOwner(const ModuleEntry& module, plat::Window* frame,
                   const std::function<void(plat::Window*)>& use) {
    const auto open = [&](plat::Window* parent) {
        if (module.sample) module.sample();
        if (plat::Window* w = module.openModeless(parent)) {
            use(w);
            if (w->isWindow()) w->destroy();
            plat::testing::pump();
        }
    };
    const ModuleEntry* owner = ownerOf(module);
    if (!owner) {
        open(frame);
    } else if (owner->kind == ModuleKind::Modeless) {
        openWithOwner(*owner, frame, open);
    } else {
        bool opened = false;
        plat::testing::setModalHook([&](plat::Dialog& dlg) {
            if (!opened) {
                opened = true;
                plat::testing::pump();
                open(&dlg);
            }
            if (dlg.isWindow()) dlg.endDialog(plat::IdCancel);
        });
        owner->run(frame);
    }
}

// Renders the main frame, or the window of a module opened from it, into a PNG file. A
// module with a sample gets it first; a modal dialog is caught when its loop starts, a
// modeless window once it is open (after the window that owns it).
int render(const char* name, const char* outPath) {
    const std::string out = fs::absolute(outPath).string();
    bool saved = false;
    plat::Window* frame = g_app.mainWindow();
    if (strcasecmp(name, "CLIENT") == 0 || strcasecmp(name, "MAIN") == 0) {
        plat::testing::pump();
        saved = frame && plat::testing::grab(frame).save(out.c_str());
    } else if (const ModuleEntry* module = findModule(name)) {
        if (module->kind == ModuleKind::Modeless) {
            openWithOwner(*module, frame, [&](plat::Window* w) {
                plat::testing::pump();
                saved = plat::testing::grab(w).save(out.c_str());
            });
        } else {
            if (module->sample) module->sample();
            plat::testing::setModalHook([&](plat::Dialog& dlg) {
                plat::testing::pump();
                saved = plat::testing::grab(&dlg).save(out.c_str());
                dlg.endDialog(plat::IdCancel);
            });
            module->run(frame);
        }
    }
    if (!saved) std::fprintf(stderr, "atolyn: could not render %s\n", name);
    return saved ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    const char* renderName = nullptr;
    const char* renderOut = nullptr;
    if (argc >= 2 && std::strcmp(argv[1], "--render") == 0) {
        if (argc != 4) {
            std::fprintf(stderr, "usage: atolyn --render NAME out.png\n");
            return 2;
        }
        renderName = argv[2];
        renderOut = argv[3];
        if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    const std::string outPath = renderOut ? fs::absolute(renderOut).string() : std::string();
    if (!enterWorkingFolder()) return 1;

    plat::initialize(argc, argv);
    g_app.InitApplication();
    if (!g_app.InitInstance()) {
        g_app.ExitInstance();
        return 1;
    }
    if (renderName) {
        const int rc = render(renderName, outPath.c_str());
        if (plat::Window* frame = g_app.mainWindow(); frame && frame->isWindow()) frame->destroy();
        g_app.ExitInstance();
        return rc;
    }
    g_app.run();
    return g_app.ExitInstance();
}
