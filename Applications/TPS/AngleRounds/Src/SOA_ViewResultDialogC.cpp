#include "SOA_ViewResultDialogC.h"

#include "GUI/ColumnDefsC.h"
#include "SOA_Defs.h"
#include "SOA_ResultDynList.h"
#include "SOA_ResultTexts.h"
#include "SOA_SetsModel.h"
#include "UTL/Report.h"

#include <vector>

namespace SOA
{
namespace
{
using namespace ResultTexts;
using Col = ViewResultDialogC;
using Align = GUI::ListMultiColCtrlC;

struct ViewS
{
    unsigned long ulTitle;
    long lHelpId;
    std::vector<std::vector<short>> vSets;
    std::vector<short> vColumns;
};

// Per mode: title, help, the column sets and the columns in the order they are added.
ViewS ViewOf(unsigned long unMode)
{
    switch (unMode)
    {
    case 0:
        return {TXT_AngleSetsTitle, 419, {{Col::COL_SetNumber, Col::COL_SumHzResidual, Col::COL_SumVResidual, Col::COL_Use}},
                {Col::COL_SetNumber, Col::COL_Use, Col::COL_SumHzResidual, Col::COL_SumVResidual}};
    case 1:
        return {T_SOA_VIEW_SET_RESULTS_TOK, 420,
                {{Col::COL_TargetId, Col::COL_HzResidual, Col::COL_VResidual, Col::COL_Use},
                 {Col::COL_TargetId, Col::COL_HzAvg, Col::COL_VAvg, Col::COL_Use},
                 {Col::COL_TargetId, Col::COL_HzMean, Col::COL_VMean, Col::COL_Use}},
                {Col::COL_TargetId, Col::COL_Use, Col::COL_HzResidual, Col::COL_VResidual, Col::COL_HzAvg, Col::COL_VAvg,
                 Col::COL_HzMean, Col::COL_VMean}};
    case 2:
        return {TXT_DistSetsTitle, 419, {{Col::COL_SetNumber, Col::COL_DistResidual, Col::COL_Use}},
                {Col::COL_SetNumber, Col::COL_DistResidual, Col::COL_Use}};
    case 3:
        return {T_SOA_VIEW_SET_RESULTS_TOK, 420,
                {{Col::COL_TargetId, Col::COL_DistResidual, Col::COL_DistAvg, Col::COL_Use},
                 {Col::COL_TargetId, Col::COL_DistMean, Col::COL_Use}},
                {Col::COL_TargetId, Col::COL_Use, Col::COL_DistResidual, Col::COL_DistAvg, Col::COL_DistMean}};
    default:
        return {TXT_StdDevTitle, 421,
                {{Col::COL_TargetId, Col::COL_StdDevHz, Col::COL_HzAvg},
                 {Col::COL_TargetId, Col::COL_StdDevV, Col::COL_VAvg},
                 {Col::COL_TargetId, Col::COL_StdDevDist, Col::COL_DistAvg}},
                {Col::COL_TargetId, Col::COL_StdDevHz, Col::COL_HzAvg, Col::COL_StdDevV, Col::COL_VAvg,
                 Col::COL_StdDevDist, Col::COL_DistAvg}};
    }
}

unsigned long HeaderOf(short nColumn, unsigned long unMode)
{
    switch (nColumn)
    {
    case Col::COL_SetNumber: return TT_SOA_SET_TOK;
    case Col::COL_Use: return TT_SOA_USE_TOK;
    case Col::COL_SumHzResidual: return TT_SOA_RESDLHZSUM_TOK;
    case Col::COL_SumVResidual: return TT_SOA_RESDLVSUM_TOK;
    case Col::COL_TargetId: return TT_SOA_POINTID_TOK;
    case Col::COL_HzResidual: return TT_SOA_RESDLHZ_TOK;
    case Col::COL_HzAvg: return TT_SOA_AVGHZ_TOK;
    case Col::COL_HzMean: return TT_SOA_MEANHZ_TOK;
    case Col::COL_VResidual: return TT_SOA_RESDLV_TOK;
    case Col::COL_VAvg: return TT_SOA_AVGV_TOK;
    case Col::COL_VMean: return TT_SOA_MEANV_TOK;
    case Col::COL_DistResidual: return unMode == 2 ? TT_SOA_MAX_RESIDUAL_SD_TOK : TT_SOA_RESDLSD_TOK;
    case Col::COL_DistAvg: return TT_SOA_AVGSD_TOK;
    case Col::COL_DistMean: return TT_SOA_MEANSD_TOK;
    case Col::COL_StdDevHz: return TT_SOA_DEVHZ_TOK;
    case Col::COL_StdDevV: return TT_SOA_DEVV_TOK;
    default: return TT_SOA_DEVSD_TOK;
    }
}

constexpr unsigned long COLUMN_SET_NAMES[] = {TXT_ColumnsResiduals, TXT_ColumnsAverages, TXT_ColumnsMeans};
} // namespace

ViewResultDialogC::ViewResultDialogC(SetsModelC* poSetsModel)
{
    if (!SetModel(poSetsModel))
    {
        UTL_ASSERT_TEXT("ViewResultDialogC::SetModel(poSetsModel)");
    }
}

ViewResultDialogC::~ViewResultDialogC()
{
    if (!m_bListAdded)
    {
        delete m_poList;
    }
}

ResultDynList* ViewResultDialogC::GetResultDynList()
{
    if (m_poList == nullptr)
    {
        m_poList = new ResultDynList(dynamic_cast<SetsModelC*>(GetModel()));
    }
    return m_poList;
}

void ViewResultDialogC::OnDialogCreated()
{
    auto* poModel = dynamic_cast<SetsModelC*>(GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (poModel->GetViewMode() > 5)
    {
        UTL_ASSERT_TEXT("false");
    }
    else
    {
        BuildColumns(*poModel);
    }
    if (!GetResultDynList()->SetConfig(0))
    {
        UTL_ASSERT_TEXT("GetResultDynList()->SetConfig(0)");
    }
    if (!m_bListAdded)
    {
        // The dialog owns the list from here on, also when it refuses it.
        m_bListAdded = true;
        if (!SetTable(GetResultDynList()))
        {
            UTL_ASSERT_TEXT("SetTable(poList)");
        }
    }
    GUI::TableDialogC::OnDialogCreated();
}

void ViewResultDialogC::BuildColumns(SetsModelC& oModel)
{
    const unsigned long unMode = oModel.GetViewMode();
    const ViewS oView = ViewOf(unMode);
    StringC strTitle(APPL_TYPE, oView.ulTitle);
    if (oView.ulTitle == T_SOA_VIEW_SET_RESULTS_TOK)
    {
        strTitle = StringC::Format(strTitle.GetWStr(), static_cast<unsigned>(oModel.GetCurrentSet()));
    }
    SetTitle(strTitle);
    SetHelpId(oView.lHelpId);
    ResultDynList& oList = *GetResultDynList();
    for (const short nColumn : oView.vColumns)
    {
        if (!oList.AddCol(StringC(APPL_TYPE, HeaderOf(nColumn, unMode)), nColumn))
        {
            UTL_ASSERT_TEXT("GetResultDynList()->AddCol(strHeader, nColumn)");
        }
    }
    for (size_t n = 0; n < oView.vSets.size(); ++n)
    {
        GUI::ColumnDefsC oSet(APPL_TYPE, COLUMN_SET_NAMES[n]);
        for (const short nColumn : oView.vSets[n])
        {
            oSet.AddCol(Align::AL_LEFT, nColumn);
        }
        if (!oList.AddConfig(oSet))
        {
            UTL_ASSERT_TEXT("GetResultDynList()->AddConfig(oConfigCols)");
        }
    }
}

void ViewResultDialogC::OnDialogActivated()
{
    if (const auto* poModel = dynamic_cast<SetsModelC*>(GetModel()); poModel != nullptr)
    {
        if (poModel->GetViewMode() == 0)
        {
            SetMessageLine(StringC(APPL_TYPE, TXT_AngleSetsInfo));
        }
        else if (poModel->GetViewMode() == 2)
        {
            SetMessageLine(StringC(APPL_TYPE, TXT_DistSetsInfo));
        }
    }
    GUI::TableDialogC::OnDialogActivated();
}

void ViewResultDialogC::UpdateCtrls()
{
    GetResultDynList()->Refresh(true);
    GUI::TableDialogC::UpdateCtrls();
}
} // namespace SOA
