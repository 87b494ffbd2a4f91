/*
 * Sets up the summary table and keeps it in step with the sets model. The list is made on first
 * request, gets its columns and its one column configuration when the dialog is created, and is
 * then handed over as the dialog's table. Later updates refresh that same list.
 */
#include "SOA_MeasuredSummaryTableDialogC.h"

#include "GUI/ColumnDefsC.h"
#include "SOA_Defs.h"
#include "SOA_MeasureSummaryDynList.h"
#include "SOA_ResultTexts.h"
#include "SOA_SetsModel.h"
#include "UTL/Report.h"

namespace SOA
{
MeasuredSummaryTableDialogC::MeasuredSummaryTableDialogC(SetsModelC* poSetsModel)
{
    SetHelpId(678);
    if (!SetModel(poSetsModel))
    {
        UTL_ASSERT_TEXT("MeasuredSummaryTableDialogC::SetModel(pModel)");
    }
}

MeasuredSummaryTableDialogC::~MeasuredSummaryTableDialogC()
{
    if (!m_bListAdded)
    {
        delete m_poList;
    }
}

// Creating the list on demand lets UpdateCtrls or another caller ask for it before the dialog is
// created; everyone gets the same object.
MeasureSummaryDynList* MeasuredSummaryTableDialogC::GetMeasureSummaryDynList()
{
    if (m_poList == nullptr)
    {
        m_poList = new MeasureSummaryDynList(dynamic_cast<SetsModelC*>(GetModel()));
    }
    return m_poList;
}

void MeasuredSummaryTableDialogC::OnDialogCreated()
{
    using namespace ResultTexts;
    MeasureSummaryDynList& oList = *GetMeasureSummaryDynList();
    const struct
    {
        short nColumn;
        StringC strHeader;
    } aColumns[] = {{C_Point, StringC(0, P_DM_POINT_TOK)},
                    {C_MeasuredSets, StringC(APPL_TYPE, P_SOA_MEASURED_SETS_TOK)},
                    {C_WithinTol, StringC(APPL_TYPE, P_SOA_WITHIN_TOL_TOK)},
                    {C_CompletedSets, StringC(APPL_TYPE, P_SOA_COMPLETE_SETS_TOK)}};
    GUI::ColumnDefsC oConfigCols1(APPL_TYPE, TXT_ColumnsSummary);
    for (const auto& oColumn : aColumns)
    {
        // A column is needed twice under the same id: here in the list with its header, and below
        // in the configuration that decides which columns are shown and how they are aligned.
        if (!oList.AddCol(oColumn.strHeader, oColumn.nColumn))
        {
            UTL_ASSERT_TEXT("GetMeasureSummaryDynList()->AddCol(strHeader, nColumn)");
        }
        if (!oConfigCols1.AddCol(GUI::ListMultiColCtrlC::AL_LEFT, oColumn.nColumn))
        {
            UTL_ASSERT_TEXT("oConfigCols1.AddCol( AL_LEFT, nColumn )");
        }
    }
    if (!oList.AddConfig(oConfigCols1))
    {
        UTL_ASSERT_TEXT("GetMeasureSummaryDynList()->AddConfig(oConfigCols1, true)");
    }
    // Index 0 is the configuration just added, so this has to follow AddConfig.
    if (!oList.SetConfig(0))
    {
        UTL_ASSERT_TEXT("GetMeasureSummaryDynList()->SetConfig(0)");
    }
    // The flag lets the table be handed over once only, and it also tells the destructor to leave
    // the list alone.
    if (!m_bListAdded)
    {
        // The dialog owns the list from here on, also when it refuses it.
        m_bListAdded = true;
        if (!SetTable(&oList))
        {
            UTL_ASSERT_TEXT("SetTable(poList)");
        }
    }
    GUI::TableDialogC::OnDialogCreated();
}

void MeasuredSummaryTableDialogC::UpdateCtrls()
{
    // The rows are rebuilt from the model before the base class updates the controls.
    GetMeasureSummaryDynList()->Refresh(true);
    GUI::TableDialogC::UpdateCtrls();
}
} // namespace SOA
