#include "spectroscopy/ui/refeditor.h"

#include "platform/services.h"

namespace refeditor {

void setButtonTexts(CSimDialogBase& dlg) {
    dlg.SetEnglishTexts(nullptr, {{2, "Close"}});
    listbox::setButtonEnglishTexts(dlg, kRecordEditorIds);
}

void tellRefused(plat::Window* owner, const std::string& text) {
    plat::messageBox(owner, text.c_str(), "ATOLYN", plat::MbOk);
}

} // namespace refeditor
