// The safety data sheet "DATABLAD" (caption "RISIKO/SIKKERHET"): the long text of the
// database record shown, in ten section edits, and its three hazard symbols in drop-down
// lists. Norwegian only. A modeless window that exists at most once (g_dataSheetWnd), owned
// by the database window that opens it.
//
// The window owns no file of records: it exchanges the text with the database window through
// g_dbLongText and the symbols through g_hazardSymbols, steered by g_dataSheetMode. Every
// change of its activation packs the edits into g_dbLongText, or unpacks g_dbLongText into
// them once after the database window has shown a record (mode 2), then appends a phrase
// handed over by the phrase lists and selects the record's symbols. "Hurtigredigering"
// opens the phrase lists.
#pragma once
#include "database/datasheet.h"
#include "gui/dialogs.h"
#include "shell/ui/modules.h"

#include <memory>
#include <string>
#include <vector>

class Cwm_DatabladDlg;

// The single window object while the window exists, else null.
extern Cwm_DatabladDlg* g_dataSheetWnd;

// The section edits, in the order of the sections.
inline constexpr int kDataSheetEdits[datasheet::kSections] = {10060, 10061, 10062, 10064, 10063,
                                                              10065, 10066, 10067, 10068, 10074};
// The symbol lists: health, fire, environment.
inline constexpr int kDataSheetSymbolLists[datasheet::kSymbolLists] = {10183, 10184, 10253};

class Cwm_DatabladBaseDlg : public CSimModelessDlg {
  public:
    Cwm_DatabladBaseDlg() = default;

    // "Hurtigredigering": the phrase lists, owned by this window.
    void OnQuickEdit();

  protected:
    void InitLook() override;

    CUserEdit m_sections[datasheet::kSections];
    std::vector<std::unique_ptr<CUserStatic>> m_labels; // section and symbol labels, the heading
};

class Cwm_DatabladDlg : public Cwm_DatabladBaseDlg {
    PLAT_DECLARE_MESSAGE_MAP()
  public:
    Cwm_DatabladDlg() = default;

    // Mode 3 packs the edits into g_dbLongText (and sets g_dataSheetPackStatus), mode 2
    // unpacks g_dbLongText into the edits; any other mode does nothing.
    void PackText();
    // On every change of activation, gained or lost.
    void OnActivate(int state, plat::Window* other, bool minimised);
    void OnDestroy();
    // "Fjern tekst og insett mal" and "Fjern tekst": the edits get the template texts or
    // nothing, and are packed at once.
    void OnInsertTemplate();
    void OnClearText();
    // A symbol chosen: its code goes into g_hazardSymbols ("T+" and "F+" as "Tx" and "Fx").
    void OnHealthSymbol();
    void OnFireSymbol();
    void OnEnvironmentSymbol();

    // The text of a section's edit (Windows-1252, CR LF), as a hand-over is appended to it.
    std::string SectionText(int section) const;

  protected:
    int UserInitDialog() override;

  private:
    void SetSections(const datasheet::Sections& sections);
    void AppendPhrase();
    void SelectSymbols();
    void StoreSymbol(int list, bool plusAsX);
    std::vector<std::string> m_items[datasheet::kSymbolLists];
};

// Packs the open data sheet now (nothing when it is closed), so that a store takes what the
// window shows whatever order activation messages come in.
void PackDataSheetNow();
// Unpacks g_dbLongText into the open data sheet when it still waits to (mode 2).
void UnpackDataSheetIfWaiting();
