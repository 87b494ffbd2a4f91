#pragma once
#include "GUI/ActivateSelectionI.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ControllerC.h"
#include "ODM/DbFeatureRefC.h"

#include <memory>

namespace ODM
{
class DbDatabaseC;
}

namespace STO
{
class ManageReferenceControllerC;
class ManageReferenceListIteratorC;

// The box of a reference combo line: a job's reference lines or arcs. Opening it runs the
// reference table on the same list as its sub-controller, so that what the table is left
// on with F1 is what the box shows; any other way out of the table shows what it showed.
class ManageReferenceComboBoxC : public GUI::ComboBoxDynCtrlC, public GUI::ActivateSelectionI, public GUI::ControllerC
{
public:
    static constexpr long ID_ManageController = 1;

    ManageReferenceComboBoxC(bool bArcs, ODM::DbDatabaseC* poDb);
    ~ManageReferenceComboBoxC() override;

    GUI::ListIteratorC* GetListIterator() override;
    GUI::TableDialogC* ActivateSelection() override;
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    // The entries from the job's references, the current one selected.
    void Refresh() override;

    // The entries anew, the list's current reference selected.
    void ShowCurrent() { Fill(StringC()); }
    ODM::DbFeatureRefC GetCurrentReference();
    StringC GetCurrentName();
    bool Next();
    bool Prev();
    void MoveToEnd(bool bLast);
    ManageReferenceControllerC* GetManageController() const { return m_poManageController; }

protected:
    // A reference typed or chosen on the line becomes the list's current one, which is the
    // one the line hands on.
    void OnSelectionChanged() override;

private:
    ManageReferenceListIteratorC* Iterator();
    // The entries anew, on the text.
    void Fill(const StringC& strSelected);

    ODM::DbDatabaseC* m_poDb;
    std::unique_ptr<ManageReferenceListIteratorC> m_poManageListItr;
    ManageReferenceControllerC* m_poManageController = nullptr;
    StringC m_strRemembered;
    bool m_bArcs;
};
} // namespace STO
