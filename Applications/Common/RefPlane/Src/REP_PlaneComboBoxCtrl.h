#pragma once
#include "GUI/ActivateSelectionI.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ControllerC.h"
#include "ODM/DbObjectC.h"

#include <functional>
#include <vector>

namespace ODM
{
class DbDatabaseC;
}

namespace REP
{
// The box of the plane line: the job's planes by name. Opening it runs the table of the
// job's planes, where planes can be deleted too; continue there takes the plane the table
// stands on, any other way out shows the plane shown before.
class PlaneComboBoxCtrlC : public GUI::ComboBoxDynCtrlC, public GUI::ActivateSelectionI, public GUI::ControllerC
{
public:
    static constexpr long CTL_ManagePlane = 1;

    explicit PlaneComboBoxCtrlC(ODM::DbDatabaseC* poDatabase);
    ~PlaneComboBoxCtrlC() override;

    // The entries from the job's planes, the one shown kept where it is still there.
    void Refresh() override;
    // The planes of the entries, an entry's id its index.
    const std::vector<ODM::DbObjectC>& GetPlanes() const { return m_vecPlanes; }
    GUI::TableDialogC* ActivateSelection() override;
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    // Told after the table closed, so that the line announces what the box shows.
    void SetChoiceCallback(std::function<void()> fnChosen) { m_fnChosen = std::move(fnChosen); }

private:
    ODM::DbDatabaseC* m_poDatabase;
    std::vector<ODM::DbObjectC> m_vecPlanes;
    StringC m_strRemembered;
    std::function<void()> m_fnChosen;
};
} // namespace REP
