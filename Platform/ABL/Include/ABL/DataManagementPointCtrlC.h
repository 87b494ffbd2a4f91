#pragma once
#include "GUI/AppBaseC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/FunctionKeyEventI.h"
#include "GUI/FunctionKeyI.h"
#include "ODM/DbObjectC.h"
#include "ODM/DbPointS.h"

#include <vector>

namespace ODM
{
class DbDatabaseC;
}

namespace ABL
{
// The framework's point-id line: the id of a point of a job, typed by the user or chosen
// from the job's points in the order of the line's point filter. With a job, only the id
// of one of its points is taken (or none, an empty text); taking an id announces
// EVT_ChoiceChanged, as choosing a point does. The line's own function keys are offered
// while it has the focus; its F3 opens the job's points as a chooser (the framework's
// data-management picker, run by the line), whose chosen point fills the line.
class DataManagementPointCtrlC : public GUI::ComboLineCtrlC,
                                 public GUI::AppBaseC,
                                 public GUI::FunctionKeyI,
                                 public GUI::FunctionKeyEventI
{
public:
    // The job whose points the line offers; it may be null while no job is open.
    explicit DataManagementPointCtrlC(ODM::DbDatabaseC* poJob, long lId = 0);

    ODM::DbDatabaseC* GetJob() const { return m_poJob; }
    // Offers another job's points: the choice goes, the list is read anew on first use.
    void SetJob(ODM::DbDatabaseC* poJob);
    bool OnTextEntered(const StringC& strText) override;
    // The script's SELECT <point id> takes a point whose id is that number.
    bool OnSelectKey(long lPointId) override;

    // Chooses the job's point by its id, or with bUnique by its unique number (as
    // GetUniqueId gives it); false, the choice kept, when the job has no such point.
    // A database error reaches the caller.
    bool SelectPoint(const StringC& strId, bool bUnique);
    // Chooses the point after the chosen one in the list (the first when none is
    // chosen); false at the list's end.
    bool SelectNext();
    // Reads the job's points anew through the point filter.
    void ReloadList();
    // The points the list offers, in its order (read now when it was not yet).
    const std::vector<ODM::DbObjectC>& GetListedPoints();
    void SetPointFilter(const ODM::DbPointFilterS& oFilter) { m_oFilter = oFilter; }
    // The chosen point; null when none is chosen or the id was typed without a job.
    const ODM::DbObjectC& GetSelectedPoint() const { return m_oSelected; }
    // Chooses that point of the job; false, the choice kept, when it is none of its points.
    bool SelectedPointRef(const ODM::DbObjectC& oPoint);
    ODM::DbObjectC GetSelectedPointRef() const { return m_oSelected; }
    // Whether the chosen point is still a point of the job; false with none chosen.
    bool IsInputValid() const;
    // The chosen point's unique number as text; empty when none is chosen.
    StringC GetUniqueId() const;

    // Opens the chooser of the job's points, standing on the chosen one; false without a
    // job, or for a line that cannot be changed.
    bool OpenPointList();
    void OnF3Pressed() override { OpenPointList(); }
    // The chooser ended: a point chosen with CONT fills the line.
    void OnActiveControllerClosed(long lCtrlId, long lExitCode) override;
    GUI::ApplicationC* GetApplication() const override;

private:
    // The job's point of that id; null for none, or when the id cannot name a point.
    ODM::DbObjectC FindJobPoint(const StringC& strId) const;
    bool Take(const StringC& strId, const ODM::DbObjectC& oPoint);

    ODM::DbDatabaseC* m_poJob;
    ODM::DbPointFilterS m_oFilter;
    std::vector<ODM::DbObjectC> m_vecList;
    bool m_bListLoaded = false;
    ODM::DbObjectC m_oSelected;
};
} // namespace ABL
