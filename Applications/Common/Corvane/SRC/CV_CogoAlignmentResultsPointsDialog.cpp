/*
 * Lists the computed points in a table and hands the chosen row to the model as its current point.
 * The table is built once, with a view for each of the three offset columns beside point id and
 * chainage. Each UpdateCtrls clears the rows, fills them again from the model and restores the
 * selection. Row ids are the model's indices plus one.
 */
#include "CV_CogoAlignmentResultsPointsDialog.h"

#include "CV_AlignmentInfoModel.h"
#include "CV_PointInfo.h"
#include "CV_SetoutValueItems.h"
#include "GUI/FormatValue.h"
#include "GUI/ListMultiColCtrlC.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

#include <array>

namespace CV
{
namespace
{
constexpr long CONTEXT_RESULTS = 643;
constexpr long AT_Corvane = ODM::DbApplicationC::AT_Corvane;
using ModelT = AlignmentInfoModelC;

// Pairs a column id of the model with the text token of its heading.
struct ColumnS
{
    short nColumn;
    unsigned long ulTok;
};
constexpr std::array<ColumnS, 5> COLUMNS = {{{ModelT::Col_PointId, 1026},
                                              {ModelT::Col_Chainage, 447},
                                              {ModelT::Col_Offset, 174},
                                              {ModelT::Col_HeightDiff, 499},
                                              {ModelT::Col_CLOffset, 498}}};
// Each entry makes one view of three columns, in this order; the first two are the same in all of
// them.
constexpr std::array<short, 3> VIEW_THIRD_COLUMNS = {ModelT::Col_Offset, ModelT::Col_HeightDiff,
                                                     ModelT::Col_CLOffset};
const StringC& NoValueText()
{
    // Built at the first call and then shared, so the returned reference stays valid for later
    // callers.
    static const StringC s_strNone(L"---");
    return s_strNone;
}

StringC DistanceText(const KRT::ValueC& oValue)
{
    // An invalid value reads as dashes, so it cannot be mistaken for a distance of zero.
    return oValue.IsValid() ? GUI::FormatDistance(oValue.GetDbl(), 0) : NoValueText();
}
} // namespace

CogoAlignmentResultsPointsDialogC::CogoAlignmentResultsPointsDialogC()
    : GUI::TableDialogC(CONTEXT_RESULTS), m_oObserver(this, &CogoAlignmentResultsPointsDialogC::OnListEvent)
{
}

CogoAlignmentResultsPointsDialogC::~CogoAlignmentResultsPointsDialogC()
{
    // The list is still null when the dialog was never created.
    if (m_poList != nullptr)
    {
        m_poList->GetSubject().Detach(&m_oObserver);
    }
}

void CogoAlignmentResultsPointsDialogC::OnDialogCreated()
{
    // Guards against a second creation, which would otherwise build another list and attach the
    // observer again.
    if (m_poList == nullptr)
    {
        m_poList = new GUI::ListMultiColCtrlC();
        m_poList->SetConfig(0);
        for (const ColumnS& oColumn : COLUMNS)
        {
            if (!m_poList->AddCol(StringC(AT_Corvane, oColumn.ulTok), oColumn.nColumn))
            {
                UTL_ASSERT_TEXT("m_poPointListCtrl->AddCol(StringC(ODM::DbApplicationC::AT_Corvane, "
                                "P_CV_CHAINAGE_TOK), CV::AlignmentInfoModelC::Col_Chainage)");
            }
        }
        for (const short nThird : VIEW_THIRD_COLUMNS)
        {
            GUI::ListMultiColCtrlC::ColumnConfigC oView;
            oView.AddCol(GUI::ListMultiColCtrlC::AL_LEFT, ModelT::Col_PointId);
            oView.AddCol(GUI::ListMultiColCtrlC::AL_LEFT, ModelT::Col_Chainage);
            oView.AddCol(GUI::ListMultiColCtrlC::AL_LEFT, nThird);
            m_poList->AddConfig(oView);
        }
        SetTable(m_poList);
        FillPointList();
        m_poList->SetConfig(0);
        UpdateCtrls();
        // Attached last, so that filling the rows and setting the first selection above do not
        // come back through OnListEvent as a choice of the user.
        m_poList->GetSubject().Attach(&m_oObserver);
    }
    GUI::TableDialogC::OnDialogCreated();
}

void CogoAlignmentResultsPointsDialogC::UpdateCtrls()
{
    FillPointList();
    GUI::TableDialogC::UpdateCtrls();
}

void CogoAlignmentResultsPointsDialogC::OnListEvent(long lEventId, long)
{
    if (lEventId == GUI::ListMultiColCtrlC::EVT_RowChosen && m_poModel != nullptr && m_poList != nullptr)
    {
        // Row id 3 is the result at index 2.
        m_poModel->SetCurrentPoint(m_poList->GetSelectedId() - 1);
    }
}

// Rebuilds all rows from the model. Without a list or a model the rows stay as they are.
void CogoAlignmentResultsPointsDialogC::FillPointList()
{
    if (m_poList == nullptr || m_poModel == nullptr)
    {
        return;
    }
    m_poList->ClearRows();
    for (size_t n = 0; n < m_poModel->GetPointInfoCount(); ++n)
    {
        const short nRow = static_cast<short>(n + 1);
        m_poList->AddRow(nRow);
        const PointInfoC* poInfo = m_poModel->GetPointInfo(n);
        // The row is added before this test, so a result without a computed point keeps an empty
        // row and the later rows still match their index: the result at index 4 is in row 5 either
        // way.
        if (poInfo->GetPoint(MVI_ActPntCmp).IsEmpty())
        {
            continue;
        }
        const KRT::ChainageC oChainage = poInfo->GetChainage(MVI_ActSta);
        m_poList->SetCellText(ModelT::Col_PointId, nRow, poInfo->GetPointId());
        // The chainage has its own validity and format, so it does not go through DistanceText.
        m_poList->SetCellText(ModelT::Col_Chainage, nRow,
                              oChainage.IsValid() ? GUI::FormatChainage(oChainage.GetDbl(), 0) : NoValueText());
        m_poList->SetCellText(ModelT::Col_Offset, nRow, DistanceText(poInfo->GetDouble(MVI_StlActHosPntRef)));
        m_poList->SetCellText(ModelT::Col_HeightDiff, nRow, DistanceText(poInfo->GetDouble(MVI_StlActVosPntRef)));
        m_poList->SetCellText(ModelT::Col_CLOffset, nRow, DistanceText(poInfo->GetDouble(MVI_ActHosPntCtl)));
    }
    // Set once the rows exist again, from the model and not from the old selection, so a point
    // chosen elsewhere on the same model is selected here too.
    m_poList->SetSelectedId(static_cast<short>(m_poModel->GetCurrentPoint() + 1));
}
} // namespace CV
