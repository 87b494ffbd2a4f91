#include "SOA_PointListFromJobDynCtrlC.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/GridConverterC.h"
#include "ABL/PointListIteratorC.h"
#include "ABL/ReportDbError.h"
#include "GUI/ColumnDefsC.h"
#include "ODM/DbApplicationC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbPointS.h"
#include "ODM/DbTransactionC.h"
#include "SOA_PointCells.h"
#include "SOA_PointClassName.h"
#include "SOA_PointListModel.h"
#include "UTL/Report.h"

#include <array>

namespace SOA
{
namespace
{
constexpr long TEXTS = ODM::DbApplicationC::AT_AngleRounds;
constexpr unsigned long TOK_Yes = 5587;
constexpr unsigned long TOK_No = 5588;
constexpr short DIM_HeightOnly = 1;
constexpr short DIM_Plan = 2;

constexpr std::array<PointColumnS, 9> COLUMNS{{{PointListFromJobDynCtrlC::COL_PointId, 0, 5625},
                                          {PointListFromJobDynCtrlC::COL_Date, 0, 5567},
                                          {PointListFromJobDynCtrlC::COL_Time, 0, 5562},
                                          {PointListFromJobDynCtrlC::COL_Quality, 0, 5700},
                                          {PointListFromJobDynCtrlC::COL_Class, 0, 5626},
                                          {PointListFromJobDynCtrlC::COL_First, 0, 5631},
                                          {PointListFromJobDynCtrlC::COL_Second, 0, 5630},
                                          {PointListFromJobDynCtrlC::COL_Height, 0, 5718},
                                          {PointListFromJobDynCtrlC::COL_Selected, TEXTS, 177}}};
// The views have titles of their own from 401 on: 104 to 110 are the timer's questions,
// the wait for the next set and the teach-in's lines.
constexpr unsigned long FIRST_VIEW_TOKEN = 401;

ODM::DbDatabaseC* DataJob()
{
    return ABL::AppSystemInfoC::Instance()->GetJobDatabase(ABL::AppSystemInfoC::JM_DataJob);
}

StringC Coordinate(double dValue) { return StringC::Format(L"%.4f", dValue); }

void FillGrid(GUI::ListMultiColCtrlC& oRow, short nRowIndex, const ODM::DbPointS& oData)
{
    const StringC strNone(0, TOK_NoClass);
    SensorData::PositionC oPosition(oData.m_dEast, oData.m_dNorth, oData.m_dHeight, oData.m_nDimension,
                                    SensorData::PositionC::CK_Grid);
    ABL::GridConverterC oConverter;
    const bool bGrid = oConverter.Convert(oPosition);
    const bool bPlan = bGrid && oData.m_nDimension != DIM_HeightOnly;
    const bool bHeight = bGrid && oData.m_nDimension != DIM_Plan;
    oRow.SetCellText(PointListFromJobDynCtrlC::COL_First, nRowIndex, bPlan ? Coordinate(oPosition.GetEast()) : strNone);
    oRow.SetCellText(PointListFromJobDynCtrlC::COL_Second, nRowIndex,
                     bPlan ? Coordinate(oPosition.GetNorth()) : strNone);
    oRow.SetCellText(PointListFromJobDynCtrlC::COL_Height, nRowIndex,
                     bHeight ? Coordinate(oPosition.GetHeight()) : strNone);
}
} // namespace

PointListFromJobDynCtrlC::PointListFromJobDynCtrlC(PointsListsModelC* pModel) : m_pModel(pModel)
{
    if (m_pModel == nullptr)
    {
        UTL_ASSERT_TEXT("pModel");
    }
    AddPointColumns(*this, COLUMNS);
    for (short nColumn = COL_Date; nColumn <= COL_Height; ++nColumn)
    {
        GUI::ColumnDefsC oConfig(TEXTS, FIRST_VIEW_TOKEN + static_cast<unsigned long>(nColumn) - 1);
        oConfig.AddCol(GUI::ListMultiColCtrlC::AL_LEFT, COL_PointId);
        oConfig.AddCol(GUI::ListMultiColCtrlC::AL_LEFT, nColumn);
        oConfig.AddCol(GUI::ListMultiColCtrlC::AL_LEFT, COL_Selected);
        AddConfig(oConfig);
    }
    SetConfig(0);
    if (m_pModel != nullptr)
    {
        m_pModel->GetJobPointSelection().clear();
    }
}

GUI::ListIteratorC* PointListFromJobDynCtrlC::CreateIterator()
{
    try
    {
        return new ABL::PointListIteratorC(DataJob());
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(oError, true);
        return new ABL::PointListIteratorC(std::vector<ODM::DbObjectC>());
    }
}

ABL::PointListIteratorC* PointListFromJobDynCtrlC::GetJobIterator()
{
    if (GetListIterator() == nullptr)
    {
        Refresh(false);
    }
    return dynamic_cast<ABL::PointListIteratorC*>(GetListIterator());
}

bool PointListFromJobDynCtrlC::FillRow(short nRowIndex, GUI::ListMultiColCtrlC& oRow)
{
    const auto* poIterator = dynamic_cast<const ABL::PointListIteratorC*>(GetListIterator());
    if (poIterator == nullptr)
    {
        UTL_ASSERT_TEXT("pListIterator");
        return false;
    }
    if (GetConfig() < 0)
    {
        return true;
    }
    try
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(0, 0);
        ODM::DbPointS oData;
        if (!poIterator->GetCurrentObject(oData))
        {
            return false;
        }
        oRow.SetCellText(COL_PointId, nRowIndex, oData.m_strId);
        oRow.SetCellText(COL_Date, nRowIndex, PointDateCell(oData));
        oRow.SetCellText(COL_Time, nRowIndex, PointTimeCell(oData));
        oRow.SetCellText(COL_Quality, nRowIndex, PointQualityCell(oData));
        oRow.SetCellText(COL_Class, nRowIndex, PointClassCell(oData));
        FillGrid(oRow, nRowIndex, oData);
        const bool bMarked = m_pModel != nullptr && m_pModel->IsJobPointSelected(oData.m_ulUniqueId);
        oRow.SetCellText(COL_Selected, nRowIndex, StringC(0, bMarked ? TOK_Yes : TOK_No));
        oTransaction.Commit();
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(oError, true);
    }
    return true;
}
} // namespace SOA
