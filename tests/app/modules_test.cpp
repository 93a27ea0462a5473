// The module registry: every module it lists answers in the built program with its own dialog.
#include "gui/dialogs.h"
#include "platform/testing.h"
#include "shell/ui/modules.h"
#include "support/workdir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <strings.h>

namespace {

namespace fs = std::filesystem;

TEST(ModuleRegistry, NamesAreUniqueAndModulesCarryTheirOwnTemplate) {
    std::set<std::string> names;
    for (const ModuleEntry& m : modules()) {
        EXPECT_TRUE(names.insert(m.name).second) << m.name;
        ASSERT_NE(m.run, nullptr) << m.name;
        EXPECT_EQ(m.kind == ModuleKind::Modeless, m.openModeless != nullptr) << m.name;
        ASSERT_NE(m.templ, nullptr) << m.name;
        EXPECT_EQ(strcasecmp(m.templ->name, m.name), 0) << m.name;
        EXPECT_EQ(findModule(m.name), &m);
        EXPECT_EQ(runnerOf(m.name), m.run);
    }
    EXPECT_EQ(findModule("balansere"), findModule("BALANSERE"));
    EXPECT_EQ(findModule("NOSUCHTOOL"), nullptr);
    EXPECT_EQ(runnerOf(nullptr), nullptr);
}

// Each module through its runner in this process: it opens its own template, with no box.
TEST(ModuleRegistry, EveryRunnerOpensItsOwnTemplate) {
    testsupport::TempWorkDir dir;
    for (const ModuleEntry& m : modules()) {
        plat::testing::reset();
        std::string opened;
        plat::testing::setModalHook([&](plat::Dialog& d) {
            opened = d.templateName();
            d.endDialog(plat::IdCancel);
        });
        if (m.kind == ModuleKind::Modeless) {
            plat::Window* w = m.openModeless(nullptr);
            if (auto* d = dynamic_cast<plat::Dialog*>(w)) opened = d->templateName();
            if (w) w->destroy();
            plat::testing::pump();
        } else {
            m.run(nullptr);
        }
        EXPECT_EQ(opened, m.name);
        EXPECT_TRUE(plat::testing::messageBoxes().empty()) << m.name;
    }
    plat::testing::reset();
}

// The built program: "atolyn --render NAME out.png" draws every module, the modeless ones
// included, and ends with a failure for an unknown name.
class ProgramRender : public ::testing::TestWithParam<std::string> {};

TEST_P(ProgramRender, ModulesRenderAndUnknownNamesFail) {
    testsupport::TempWorkDir dir;
    fs::copy(ATOLYN_DATA_DIR, fs::path(dir.path()) / "dats", fs::copy_options::recursive);
    const std::string name = GetParam();
    const ModuleEntry* module = findModule(name.c_str());
    const std::string out = dir.path() + "/out.png";
    const std::string command = std::string("QT_QPA_PLATFORM=offscreen '") + ATOLYN_PROGRAM + "' --render " +
                                name + " '" + out + "' >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_NE(status, -1);
    const bool known = module != nullptr;
    EXPECT_EQ(WIFEXITED(status) && WEXITSTATUS(status) == 0, known) << name << " " << status;
    std::error_code ec;
    EXPECT_EQ(fs::exists(out, ec) && fs::file_size(out, ec) > 0, known) << name;
}

std::vector<std::string> renderNames() {
    std::vector<std::string> names = {"NOSUCHTOOL"};
    for (const ModuleEntry& m : modules())
        names.push_back(m.name);
    return names;
}

INSTANTIATE_TEST_SUITE_P(EveryModule, ProgramRender, ::testing::ValuesIn(renderNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

} // namespace
