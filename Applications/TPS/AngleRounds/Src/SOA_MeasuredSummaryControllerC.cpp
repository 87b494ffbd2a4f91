/*
 * Wraps the summary table in a controller with a single dialog and a single key. The constructor
 * hands the same sets model to itself and to the dialog, Setup labels F1, and F1 closes the
 * controller.
 */
#include "SOA_MeasuredSummaryControllerC.h"

#include "SOA_Defs.h"
#include "SOA_MeasuredSummaryTableDialogC.h"
#include "SOA_ResultTexts.h"
#include "SOA_SetsModel.h"
#include "UTL/Report.h"

namespace SOA
{
MeasuredSummaryControllerC::MeasuredSummaryControllerC(SetsModelC* poSetsModel)
{
    if (poSetsModel == nullptr)
    {
        UTL_ASSERT_TEXT("pModel");
    }
    SetModel(poSetsModel);
    SetTitle(StringC(APPL_TYPE, ResultTexts::TXT_SummaryTitle));
    m_pMeasuredSummaryDlg = new MeasuredSummaryTableDialogC(poSetsModel);
    if (!AddDialog(DLG_MeasuredSummary, m_pMeasuredSummaryDlg, true))
    {
        UTL_ASSERT_TEXT("AddDialog( DLG_MeasuredSummary, m_pMeasuredSummaryDlg, true )");
    }
}

void MeasuredSummaryControllerC::Setup()
{
    GUI::ControllerC::Setup();
    SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(APPL_TYPE, ResultTexts::TXT_Continue));
}

void MeasuredSummaryControllerC::OnF1Pressed()
{
    // The exit code 1 is what the starting controller gets to tell how the summary was left.
    if (!Close(1))
    {
        UTL_ASSERT_TEXT("Close(EC_KEY_CONT)");
    }
}
} // namespace SOA
