#pragma once
#include "GUI/BaseCtrlC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ControllerC.h"

#include <memory>

namespace ABL
{
class PointListIteratorC;
} // namespace ABL

namespace ODM
{
class DbDatabaseC;
class DbGenericResultC;
} // namespace ODM

namespace CVL
{
class SelectFixPointCtrlC;
class SelectFixPointModelC;

// The offsets page's box of the rail job's fix points: it stands on one of them, and
// opening it runs the fix-point table, whose confirmed row it takes over.
class SelectFixPointComboBoxC : public GUI::ComboBoxDynCtrlC, public GUI::ControllerC
{
public:
    static constexpr long eSelectFixPointControllerID = 1;

    explicit SelectFixPointComboBoxC(ODM::DbDatabaseC* poDatabase);
    ~SelectFixPointComboBoxC() override;

    // The box's iterator, made on first use.
    ABL::PointListIteratorC* GetPointListIterator();
    ABL::PointListIteratorC* GetCurrentIterator() const;
    GUI::ListIteratorC* GetListIterator() override;
    // The table, shown now; null when it cannot be made.
    GUI::TableDialogC* OpenSelection();
    GUI::TableDialogC* GetListDialog() override { return OpenSelection(); }
    // The entries: the fix points' ids, the current one selected.
    void Refresh() override;
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    // The technical point of the fix point the box stands on; false when it stands on none
    // or the job fails (the error shown).
    bool GetCurrentPointRef(ODM::DbGenericResultC& oTpRef);
    // The values of the fix point the box stands on, read anew; false, and the outputs as
    // they were, when there is none.
    bool GetSelectedFixPoint(double& dOffset, double& dHgtDiff, int& nRefRail);
    SelectFixPointModelC* GetFixPointModel() const;
    // The line told of a fix point taken from the table; not owned.
    void SetLine(GUI::BaseCtrlC* poLine) { m_poLine = poLine; }

protected:
    // A fix point typed or chosen on the line is the one the box stands on, whose values
    // the offsets page reads.
    void OnSelectionChanged() override;

private:
    GUI::BaseCtrlC* m_poLine = nullptr;
    std::unique_ptr<ABL::PointListIteratorC> m_poIterator;
    SelectFixPointCtrlC* m_poSelectFixPtController = nullptr;
    StringC m_strLastSelectedPointUnique;
};
} // namespace CVL
