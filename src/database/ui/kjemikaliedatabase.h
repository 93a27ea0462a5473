// The chemical database "KJEMIKALIEDATABASE": a name list of every record, six search fields
// (name, CAS number, label, formula and two numeric properties), a form of 40 record fields,
// buttons to store, overwrite and delete records, steps through the records and files, the
// HTML data sheet, and the buttons that open the data-sheet and formula-information windows.
// Norwegian only. Every button sets a few globals and runs Execute, which stores (when an
// operation is pending) and then shows the record the search or step arrives at.
#pragma once
#include "database/dbbrowse.h"
#include "database/datasheet.h"
#include "database/dbform.h"
#include "gui/dialogs.h"
#include "shell/ui/modules.h"

#include <memory>
#include <string>
#include <vector>

class Cwm_KjemikaliedatabaseBaseDlg : public CSimModalDlg {
  public:
    using CSimModalDlg::CSimModalDlg;

    // "Formel": the formula-information window, owned by this dialog.
    void OnShowFormulaInfo();

  protected:
    void InitLook() override;

    std::vector<std::unique_ptr<CUserStatic>> m_labels;  // the labels and unit marks
    std::vector<std::unique_ptr<CUserButton>> m_buttons; // group boxes, radios and check boxes
    std::vector<std::unique_ptr<CUserEdit>> m_shown;     // 10126, 10056, 10129, 10054: read-only
    CUserButton m_formulaInfo;                           // 10081
    CUserGraphicButton m_logo;                           // 10079
};

class Cwm_KjemikaliedatabaseDlg : public Cwm_KjemikaliedatabaseBaseDlg {
    PLAT_DECLARE_MESSAGE_MAP()
  public:
    using Cwm_KjemikaliedatabaseBaseDlg::Cwm_KjemikaliedatabaseBaseDlg;

    // The way a run goes through the records after its store part.
    enum class Walk {
        Search,
        SearchFromStart,
        Open,
        First,
        Previous,
        Next,
        Last,
        PreviousFile,
        NextFile,
        Stored, // after a store: the record stored
    };

    // The opening: name list, property combos, options, the first record.
    void InitDatabase();
    // One run: the store part when g_dbPendingOp is above 0, then (unless the store was
    // cancelled, only collected the form, or failed) the walk, which shows the record it
    // arrives at: after a store the stored record, else the search or step `walk`. A store
    // that found the file changed by another writer leaves the form as typed and says so,
    // naming the file, in the error field; the positions show where the record now stands.
    dbform::StoreOutcome Execute(Walk walk = Walk::Search);

    void OnSearch();
    void OnSearchOn();
    void OnFirst();
    void OnPrevious();
    void OnNext();
    void OnLast();
    void OnNextFile();
    void OnPreviousFile();
    void OnSearchMode(int id);
    void OnOption(int id);
    void OnClearSearch();
    void OnClearForm();
    void OnStoreNew();
    void OnOverwrite();
    void OnDelete();
    void OnExportHtml();
    void OnDataSheet();
    void OnExecute();
    void OnPropertyChange();
    void OnFieldKillFocus(int id);

  protected:
    int UserInitDialog() override;
    // "Lukk": asks first when the form or the data sheet holds unsaved changes.
    void onCancel() override;

  private:
    dbform::FieldTexts ReadForm() const;
    // What the form, the data sheet and the symbols held when the record was shown or the form
    // cleared for a new one: a later difference is an unsaved change.
    struct Unchanged {
        dbform::FieldTexts form;
        datasheet::Sections sheet;
        std::string symbols[3];
    };
    Unchanged Current() const;
    void RememberShown();
    bool HasUnsavedChanges();
    // Before the shown record is replaced: with unsaved changes, asks whether to store them
    // (go on only when stored), drop them (go on) or stay (false).
    bool MayLeaveRecord();
    // "Lagre" and "Overskrive" with the name list kept in step; true when stored.
    bool StoreNew();
    bool Overwrite();
    // The browser's step for a walk other than a search.
    database::Arrival Step(Walk walk);
    // Shows the record the walk arrived at, and hands it to the open windows that follow it.
    void ShowRecord(const database::Arrival& arrival);
    // Fills both property combos and their unit labels: each offers every property but the
    // other's, and shows its own.
    void FillProperties(int first, int second);
    void AddName(const std::string& name);
    void RemoveName(const std::string& name);
    // Lets the data-sheet window unpack the long text of the record now shown.
    void RefreshDataSheet();
    void CheckNumber(int id);
    void CheckFormula();

    database::Browser m_browser;
    // The form was cleared for a new record ("Klargjøre ny post") and no record shown since.
    bool m_newRecord = false;
    // The name of the record last shown, as the name list holds it: the name an overwrite or a
    // delete takes out of the list (g_dbRecord holds the typed name once a store was tried).
    std::string m_shownName;
    Unchanged m_unchanged;
};
