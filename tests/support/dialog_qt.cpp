#include "support/dialog_qt.h"

#include <deque>

namespace testsupport {

DialogHarness::DialogHarness() {
    plat::testing::reset();
    // The responder runs for each message box shown while the harness lives and answers OK; the
    // three vectors grow together, so index i in each describes the same box.
    plat::testing::setMessageBoxResponder([this](const plat::testing::MessageBoxCall& box) {
        boxes.push_back(box.text);
        titles.push_back(box.title);
        buttons.push_back(box.buttons);
        return plat::IdOk;
    });
}

DialogHarness::~DialogHarness() {
    base::testing::injectFileFault(base::testing::FileFault::None);
    plat::testing::reset();
    plat::setProgramLanguage(language_);
}

void DialogHarness::clearBoxes() {
    boxes.clear();
    titles.clear();
    buttons.clear();
}

void registerStandIn(const char* name, const char* caption, const ControlTexts& buttons) {
    // The template and its texts live as long as the registration: to the end of the run.
    struct StandIn {
        std::string name, caption;
        ControlTexts buttons;
        std::vector<plat::ControlTemplate> controls;
        plat::DialogTemplate templ{};
    };
    // A deque keeps its elements in place on emplace_back, so the strings and control array
    // already handed to registerTemplate stay valid.
    static std::deque<StandIn> standIns;
    StandIn& s = standIns.emplace_back();
    s.name = name;
    s.caption = caption;
    s.buttons = buttons;
    // Buttons sit in one row, 40 wide with 4 between: with two buttons x goes 4, 48, ends at 92,
    // and the template is 96 wide.
    int x = 4;
    for (const auto& [id, text] : s.buttons) {
        s.controls.push_back({id, plat::ControlKind::Button, plat::BsPushButton | plat::WsTabStop,
                              text.c_str(), x, 4, 40, 14});
        x += 44;
    }
    s.templ = {s.name.c_str(),
               s.caption.c_str(),
               10,
               10,
               x + 4,
               22,
               "Helv",
               8,
               plat::WsCaption | plat::WsSysMenu,
               0,
               s.controls.data(),
               static_cast<int>(s.controls.size())};
    plat::registerTemplate(&s.templ);
}

std::vector<std::string> listEntries(plat::ListBoxCtl* list) {
    std::vector<std::string> out;
    for (int i = 0; i < list->count(); ++i) {
        std::string t;
        list->getText(i, t);
        out.push_back(t);
    }
    return out;
}

std::vector<std::string> comboEntries(plat::ComboBoxCtl* combo) {
    std::vector<std::string> out;
    for (int i = 0; i < combo->count(); ++i) {
        std::string t;
        combo->getLBText(i, t);
        out.push_back(t);
    }
    return out;
}

void expectTexts(const plat::TemplateWindow& dlg, const std::string& caption, const ControlTexts& texts) {
    EXPECT_EQ(dlg.text(), caption);
    expectTexts(dlg, texts);
}

void expectTexts(const plat::TemplateWindow& dlg, const ControlTexts& texts) {
    for (const auto& [id, text] : texts)
        EXPECT_EQ(dlg.itemText(id), text) << dlg.text() << ": control " << id;
}

} // namespace testsupport
