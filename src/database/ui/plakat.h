// The phrase lists "PLAKAT" (caption "HURTIGREDIGERING"): one of eight lists of ready-made
// sentences for the data sheet, chosen with a radio button (a ninth, for hazard marking, is
// hidden). The user selects phrases, sees them joined, and hands the text over to the data
// sheet's section of the list; phrases can be added to a list and removed, and every such
// edit rewrites the list's file at once. Norwegian only. A modeless window that exists at
// most once (g_phraseWnd), owned by the data sheet that opens it.
#pragma once
#include "database/phraselist.h"
#include "gui/dialogs.h"
#include "shell/ui/modules.h"

#include <memory>
#include <vector>

class Cwm_PLAKATDlg;

// The single window object while the window exists, else null.
extern Cwm_PLAKATDlg* g_phraseWnd;

// The window's messages (title "ATOLYN").
extern const char* const kPhraseJoinOverflow;
extern const char* const kPhraseTooLong;
extern const char* const kPhraseNeedsSelection;

class Cwm_PLAKATBaseDlg : public CSimModelessDlg {
  public:
    Cwm_PLAKATBaseDlg() = default;

    // The hand-over's call of the data sheet, with this window as parent.
    void OnCallDb();

  protected:
    void InitLook() override;

    std::vector<std::unique_ptr<CUserButton>> m_radios; // the nine radios and the group box
    CUserStatic m_newLabel;                             // 101
    CUserListBox m_list;                                // 10091
    CUserEdit m_joined;                                 // 10090
};

class Cwm_PLAKATDlg : public Cwm_PLAKATBaseDlg {
    PLAT_DECLARE_MESSAGE_MAP()
  public:
    Cwm_PLAKATDlg() = default;

    // Loads the list of the checked radio button.
    void LoadList();
    // Joins the selected phrases in list order into the text field.
    void OnSelectPhrases();
    // Hands the text field over to the data sheet's section of the list.
    void OnTransfer();
    // Removes the selected phrases from the list and its file.
    void OnRemovePhrases();
    // "Før" (10146) and "Etter" (10149): inserts the new phrase before or after the selected one.
    void OnInsertPhrase(int id);
    // Rewrites the list's file as it stands.
    void SaveList();

    const phraselist::PhraseList& list() const { return m_phrases; }

  protected:
    int UserInitDialog() override;

  private:
    std::vector<bool> Selection() const;
    // True for a written edit; otherwise tells the failed rewrite and, when the list was read
    // again, shows it.
    bool Edited(phraselist::EditStatus status);
    // The list box shows the list's phrases, none selected.
    void ShowPhrases();
    phraselist::PhraseList m_phrases;
};
