/*
 * Shows the points of a group in a table of eleven columns, of which a view displays three at a
 * time. The constructor first defines the columns and then one configuration per view. For each
 * row, FillRow takes the model's current point: the group's own settings fill six cells, and the
 * job's database supplies the other five. A point that can't be read from the job therefore still
 * has a row with its id and settings.
 */
#include "SOA_PointListDynCtrlC.h"

#include "ABL/ReportDbError.h"
#include "GUI/ColumnDefsC.h"
#include "ODM/DbApplicationC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbPointS.h"
#include "ODM/DbTransactionC.h"
#include "SOA_PointCells.h"
#include "SOA_PointListIteratorC.h"
#include "SOA_PointListModel.h"
#include "UTL/Report.h"

#include <array>
#include <utility>

namespace SOA
{
namespace
{
constexpr long TEXTS = ODM::DbApplicationC::AT_AngleRounds;
constexpr unsigned long TOK_Yes = 5587;
constexpr unsigned long TOK_No = 5588;
constexpr const wchar_t* NO_CODE = L"-----";

// Every column a view names must be listed here, since the views refer to columns by id only.
constexpr std::array<PointColumnS, 11> COLUMNS{{{PointListDynCtrlC::COL_PointId, 0, 5625},
                                           {PointListDynCtrlC::COL_Date, 0, 5567},
                                           {PointListDynCtrlC::COL_Time, 0, 5562},
                                           {PointListDynCtrlC::COL_Quality, 0, 5700},
                                           {PointListDynCtrlC::COL_Class, 0, 5626},
                                           {PointListDynCtrlC::COL_Code, 0, 5624},
                                           {PointListDynCtrlC::COL_Reflector, 0, 5961},
                                           {PointListDynCtrlC::COL_TargetHeight, 0, 5691},
                                           {PointListDynCtrlC::COL_Aiming, 0, 7838},
                                           {PointListDynCtrlC::COL_TargetView, TEXTS, 171},
                                           {PointListDynCtrlC::COL_AutoSurvey, TEXTS, 172}}};
// View title and the two columns it shows beside the point id. The titles are texts of
// their own (408 to 412): 104 to 108 are the timer's questions and the wait for the next set.
struct ViewS
{
    unsigned long ulToken;
    short nFirst;
    short nSecond;
};
// The position in this array is the configuration's index: SetConfig(0) picks date and time, and
// index 4 would be target view and auto survey.
constexpr std::array<ViewS, 5> VIEWS{{{408, PointListDynCtrlC::COL_Date, PointListDynCtrlC::COL_Time},
                                      {409, PointListDynCtrlC::COL_Quality, PointListDynCtrlC::COL_Class},
                                      {410, PointListDynCtrlC::COL_Code, PointListDynCtrlC::COL_Reflector},
                                      {411, PointListDynCtrlC::COL_TargetHeight, PointListDynCtrlC::COL_Aiming},
                                      {412, PointListDynCtrlC::COL_TargetView, PointListDynCtrlC::COL_AutoSurvey}}};

StringC YesNo(bool bYes) { return StringC(0, bYes ? TOK_Yes : TOK_No); }

StringC AimingText(unsigned short eAiming)
{
    constexpr std::array<unsigned long, 3> TOKENS{7840, 4552, 7841};
    // The aiming value itself is the index: 0 to 2 have a text, and 3 or more gives an empty cell
    // instead of a read past the table.
    return eAiming < TOKENS.size() ? StringC(0, TOKENS[eAiming]) : StringC();
}
} // namespace

PointListDynCtrlC::PointListDynCtrlC(PointsListsModelC* pModel) : m_pModel(pModel)
{
    if (m_pModel == nullptr)
    {
        UTL_ASSERT_TEXT("pModel");
    }
    // The columns go in before the configurations that refer to their ids.
    AddPointColumns(*this, COLUMNS);
    for (const ViewS& oView : VIEWS)
    {
        GUI::ColumnDefsC oConfig(TEXTS, oView.ulToken);
        // The point id leads every view, so a row can be recognised whichever view is chosen.
        oConfig.AddCol(GUI::ListMultiColCtrlC::AL_LEFT, COL_PointId);
        oConfig.AddCol(GUI::ListMultiColCtrlC::AL_LEFT, oView.nFirst);
        oConfig.AddCol(GUI::ListMultiColCtrlC::AL_LEFT, oView.nSecond);
        AddConfig(oConfig);
    }
    SetConfig(0);
}

GUI::ListIteratorC* PointListDynCtrlC::CreateIterator() { return new PointListIteratorC(m_pModel); }

bool PointListDynCtrlC::FillRow(short nRowIndex, GUI::ListMultiColCtrlC& oRow)
{
    // The iterator is only checked for its type; the point itself comes from the model, whose
    // current point has to be the one of this row.
    const auto* poIterator = dynamic_cast<const PointListIteratorC*>(GetListIterator());
    if (poIterator == nullptr)
    {
        UTL_ASSERT_TEXT("pListIterator");
        return false;
    }
    // With no view selected there is nothing to show, and the row passes as filled.
    if (GetConfig() < 0)
    {
        return true;
    }
    const PointInfoC* poPoint = m_pModel == nullptr ? nullptr : m_pModel->GetCurrentPoint();
    if (poPoint == nullptr)
    {
        return false;
    }
    // These six cells need no database, so they are set first and stay even if the read below
    // fails. Cells are filled for all views, not just the one shown.
    oRow.SetCellText(COL_PointId, nRowIndex, poPoint->strPointId);
    oRow.SetCellText(COL_Reflector, nRowIndex, ReflectorDisplayName(poPoint->strTargetType));
    // Always three decimals: a height of 1.5 appears as 1.500.
    oRow.SetCellText(COL_TargetHeight, nRowIndex, StringC::Format(L"%.3f", poPoint->dTargetHeight));
    oRow.SetCellText(COL_Aiming, nRowIndex, AimingText(poPoint->eTargetAiming));
    oRow.SetCellText(COL_TargetView, nRowIndex, YesNo(poPoint->bTargetViewMode));
    oRow.SetCellText(COL_AutoSurvey, nRowIndex, YesNo(poPoint->bAutoSurvey));
    try
    {
        ODM::DbTransactionC oTransaction;
        // Each row reads its point in a transaction of its own.
        oTransaction.Begin(0, 0);
        ODM::DbPointS oData;
        const ODM::DbObjectC& oRef = poPoint->refPoint;
        // A reference without a database, or a point that can't be loaded, leaves date, time,
        // quality, class and code unset; the transaction is still committed.
        if (oRef.GetDatabase() != nullptr && oRef.GetDatabase()->LoadPoint(oRef, oData))
        {
            oRow.SetCellText(COL_Date, nRowIndex, PointDateCell(oData));
            oRow.SetCellText(COL_Time, nRowIndex, PointTimeCell(oData));
            oRow.SetCellText(COL_Quality, nRowIndex, PointQualityCell(oData));
            oRow.SetCellText(COL_Class, nRowIndex, PointClassCell(oData));
            // Dashes mark a point without a code, so it can be told from a row whose point wasn't
            // loaded.
            oRow.SetCellText(COL_Code, nRowIndex, oData.m_strCode.IsEmpty() ? StringC(NO_CODE) : oData.m_strCode);
        }
        oTransaction.Commit();
    }
    catch (const ODM::DbErrorC& oError)
    {
        // The error is shown and the row is kept, so one unreadable point doesn't remove its line
        // from the table.
        ABL::ReportDbError(oError, true);
    }
    return true;
}
} // namespace SOA
