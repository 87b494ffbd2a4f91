#pragma once
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ControllerC.h"

#include <memory>

namespace GTK
{
class GtkModelC;
class GtkReferenceSelectionControllerC;
class GtkReferencesListIteratorC;

// The box of a reference line: the model's references list, whose current row it shows;
// opening it runs the reference chooser as its sub-controller 0.
class GtkReferenceComboBoxC : public GUI::ComboBoxDynCtrlC, public GUI::ControllerC
{
public:
    static constexpr long CHOOSER_ID = 0;

    GtkReferenceComboBoxC(GtkModelC* poModel, bool bReadOnly);
    ~GtkReferenceComboBoxC() override;

    // The model's references list, made on first need.
    GUI::ListIteratorC* GetListIterator() override;
    // The list stands on the model's remembered line name.
    virtual void SelectModelReference();
    // Runs the chooser: a new one after the last has closed, else the one there on page 0.
    virtual void OpenSelection();
    virtual void UpdateList(bool bReload);

    bool OpenList() override;
    // The entries from the list, its current row selected.
    void Refresh() override;
    // The chooser closed, however: it is deleted; the box shows the list's current row, and
    // after CONT its line announces the choice.
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    // The line the box is the input of.
    void SetLine(GUI::ComboLineCtrlC* poLine) { m_poLine = poLine; }
    GtkReferenceSelectionControllerC* GetSelectionController() const { return m_poSelectionController; }

protected:
    // A typed name chooses that reference.
    bool AcceptText(const StringC& strText) override;

private:
    GtkModelC* GetGtkModel() const;

    GtkReferenceSelectionControllerC* m_poSelectionController = nullptr; // sub-controller 0 while it runs
    bool m_bReadOnly;
    GUI::ComboLineCtrlC* m_poLine = nullptr;
    // The model's list when this box made it.
    std::unique_ptr<GtkReferencesListIteratorC> m_poOwnedList;
};
} // namespace GTK
