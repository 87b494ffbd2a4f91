/*
 * Shows the points of the model's job in a table whose views put the point name beside one or two
 * other columns. The constructor builds the list and binds it to the job, which also hands the
 * list's iterator to the model; columns and views are added when the dialog is created. List and
 * model then share that one iterator, so moving it here changes the point the model works on.
 * Database errors while binding or reloading are reported here and not passed on.
 */
#include "CV_CogoAlignmentInfoPointsDialog.h"

#include "ABL/DMSettingsC.h"
#include "ABL/PointListCtrlC.h"
#include "CV_AlignmentInfoModel.h"
#include "ODM/DbApplicationC.h"
#include "ODM/DbErrorC.h"
#include "ABL/ReportDbError.h"
#include "UTL/Report.h"

#include <array>

namespace CV
{
namespace
{
constexpr long CONTEXT_POINTS = 642;
constexpr unsigned long V_CV_COLUMN_POINT_TOK = 1026;

struct ColumnS
{
    short nColumn;
    long lModule;
    unsigned long ulTok;
};
using ListC = ABL::PointListCtrlC;
// Each column number named in VIEWS needs an entry here, since OnDialogCreated adds the columns
// from this table before it builds the views.
constexpr std::array<ColumnS, 10> COLUMNS = {{
    {ListC::colName, ODM::DbApplicationC::AT_Corvane, V_CV_COLUMN_POINT_TOK},
    {ListC::colCode, 0, 6038},
    {ListC::colCustomYesNo, 0, 7264},
    {ListC::colTime, 0, 5562},
    {ListC::colDate, 0, 4057},
    {ListC::colEasting, 0, 5631},
    {ListC::colNorthing, 0, 5630},
    {ListC::colElevation, 0, 5718},
    {ListC::col3DCQ, 0, 5700},
    {ListC::colClass, 0, 5626},
}};
// The views after the name column.
const std::array<std::vector<short>, 6> VIEWS = {{
    {ListC::colCode, ListC::colCustomYesNo},
    {ListC::colEasting, ListC::colNorthing},
    {ListC::colElevation},
    {ListC::colTime},
    {ListC::colDate},
    {ListC::col3DCQ, ListC::colClass},
}};
} // namespace

CogoAlignmentInfoPointsDialogC::CogoAlignmentInfoPointsDialogC(AlignmentInfoModelC* poModel)
    : GUI::TableDialogC(CONTEXT_POINTS), m_poModel(poModel)
{
    // Without a model the list stays null, and the other methods test for that before they use the
    // list or the model.
    if (m_poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    m_upSettings = std::make_unique<ABL::DMSettingsC>();
    m_poPointListCtrl = new ABL::PointListCtrlC(m_poModel->GetJobDatabase(), m_upSettings.get());
    // The list reads the job at once: the set-up clears the marks of the points it walks.
    BindToJob();
}

CogoAlignmentInfoPointsDialogC::~CogoAlignmentInfoPointsDialogC()
{
    // The list is deleted here just when no dialog has taken it over, for instance when
    // OnDialogCreated never reached SetTable.
    if (m_poPointListCtrl != nullptr && !IsCtrlOwned(m_poPointListCtrl))
    {
        delete m_poPointListCtrl;
    }
}

void CogoAlignmentInfoPointsDialogC::OnDialogCreated()
{
    // Once the list is the dialog's table this block is skipped, so a repeated call does not add
    // the columns and views twice.
    if (m_poPointListCtrl != nullptr && GetTable() != m_poPointListCtrl)
    {
        for (const ColumnS& oColumn : COLUMNS)
        {
            if (!m_poPointListCtrl->AddCol(StringC(oColumn.lModule, oColumn.ulTok), oColumn.nColumn))
            {
                UTL_ASSERT_TEXT("m_poPointListCtrl->AddCol(StringC(0, P_TIME_TOK), ABL::PointListCtrlC::colTime)");
            }
        }
        for (const std::vector<short>& vnColumns : VIEWS)
        {
            GUI::ListMultiColCtrlC::ColumnConfigC oView;
            oView.AddCol(GUI::ListMultiColCtrlC::AL_LEFT, ListC::colName);
            for (const short nColumn : vnColumns)
            {
                oView.AddCol(GUI::ListMultiColCtrlC::AL_LEFT, nColumn);
            }
            m_poPointListCtrl->AddConfig(oView);
        }
        // View 0 is the first entry of VIEWS: name, code and the yes/no column.
        m_poPointListCtrl->SetConfig(0);
        SetTable(m_poPointListCtrl);
    }
    GUI::TableDialogC::OnDialogCreated();
}

void CogoAlignmentInfoPointsDialogC::UpdateCtrls()
{
    if (m_poPointListCtrl != nullptr)
    {
        try
        {
            m_poPointListCtrl->Reload();
        }
        catch (const ODM::DbErrorC& oError)
        {
            ABL::ReportDbError(*this, oError, true);
        }
    }
    GUI::TableDialogC::UpdateCtrls();
}

void CogoAlignmentInfoPointsDialogC::BindToJob()
{
    if (m_poPointListCtrl == nullptr)
    {
        return;
    }
    try
    {
        m_poPointListCtrl->SetJob(m_poModel->GetJobDatabase());
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(*this, oError, true);
    }
    // The iterator is fetched after SetJob, so the model gets the one that belongs to the list as
    // it is now bound.
    m_poModel->SetPointListIterator(m_poPointListCtrl->GetIterator());
}

void CogoAlignmentInfoPointsDialogC::FollowSelectedRow()
{
    ABL::PointListIteratorC* poPoints = m_poPointListCtrl == nullptr ? nullptr : m_poPointListCtrl->GetIterator();
    if (poPoints == nullptr)
    {
        return;
    }
    poPoints->First();
    // Rows count from 1. For selected row 3 the loop advances twice from the first point; for row
    // 1 or less it stays on the first, and it stops early when Advance finds no further point.
    for (short nRow = 1; nRow < m_poPointListCtrl->GetSelectedId() && poPoints->Advance(); ++nRow)
    {
    }
}
} // namespace CV
