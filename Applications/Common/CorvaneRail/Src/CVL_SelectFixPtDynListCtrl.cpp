/*
 * Shows the rail job's fix points by passing them one at a time through the shared
 * SelectFixPointModelC. The constructor sets up the columns and the two views over them,
 * CreateIterator chooses the starting position, and FillRow loads a point into the model and then
 * prints the model's values. Drawing therefore replaces the id, offset, height difference and rail
 * that the model held before, and code that needs a certain point there has to load it again.
 */
#include "CVL_SelectFixPtDynListCtrl.h"

#include "CVL_SelectFixPointModel.h"
#include "TmqDataBase/DbTransactionGuardC.h"
#include "ABL/PointListIteratorC.h"
#include "ABL/ReportDbError.h"
#include "GUI/EditDistanceCtrlC.h"
#include "ODM/DbApplicationC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbMeasurementS.h"
#include "UTL/Report.h"

namespace CVL
{
namespace
{
constexpr long MODULE = ODM::DbApplicationC::AT_Corvane;
// The column is headed as the edit page asks for the id: "Point id".
constexpr unsigned long TOK_PointId = 1131;
constexpr unsigned long TOK_Offset = 686;
constexpr unsigned long TOK_HgtDiff = 687;
constexpr unsigned long TOK_RefRail = 685;
constexpr unsigned long TOK_LeftRail = 669;
constexpr unsigned long TOK_Centreline = 671;
constexpr unsigned long TOK_RightRail = 670;
// Tested as a bit mask, so the other flags do not matter: a flag value of 5 counts as removed, 4
// does not.
constexpr unsigned long FLAG_Removed = 1;
} // namespace

SelectFixPtDynListCtrlC::SelectFixPtDynListCtrlC(SelectFixPointModelC* poModel)
{
    if (!SetModel(poModel))
    {
        UTL_ASSERT_TEXT("pModel");
    }
    UTL_VERIFY(AddCol(StringC(MODULE, TOK_PointId), CI_PtId));
    UTL_VERIFY(AddCol(StringC(MODULE, TOK_Offset), CI_Offset));
    UTL_VERIFY(AddCol(StringC(MODULE, TOK_HgtDiff), CI_HgtDiff));
    UTL_VERIFY(AddCol(StringC(MODULE, TOK_RefRail), CI_RefRail));
    ColumnConfigC oValues;
    oValues.SetTitle(StringC(MODULE, TOK_Offset));
    for (const short nColumn : {CI_PtId, CI_Offset, CI_HgtDiff})
    {
        UTL_VERIFY(oValues.AddCol(AL_LEFT, nColumn));
    }
    ColumnConfigC oRails;
    oRails.SetTitle(StringC(MODULE, TOK_RefRail));
    for (const short nColumn : {CI_PtId, CI_RefRail})
    {
        UTL_VERIFY(oRails.AddCol(AL_LEFT, nColumn));
    }
    UTL_VERIFY(AddConfig(oValues));
    UTL_VERIFY(AddConfig(oRails));
    SetConfig(0);
}

// The cast gives null for an unset model as well as for one of another type, so CreateIterator and
// FillRow both test the result.
SelectFixPointModelC* SelectFixPtDynListCtrlC::GetFixPointModel() const
{
    auto* poModel = dynamic_cast<SelectFixPointModelC*>(GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("pModel");
    }
    return poModel;
}

ABL::PointListIteratorC* SelectFixPtDynListCtrlC::GetPointListIterator() const
{
    return dynamic_cast<ABL::PointListIteratorC*>(GetListIterator());
}

GUI::ListIteratorC* SelectFixPtDynListCtrlC::CreateIterator()
{
    SelectFixPointModelC* poModel = GetFixPointModel();
    ODM::DbDatabaseC* poDb = poModel == nullptr ? nullptr : poModel->GetDatabase();
    if (poDb == nullptr)
    {
        UTL_ASSERT_TEXT("pDb");
        return nullptr;
    }
    ABL::PointListIteratorC* poIterator = SelectFixPointModelC::CreateFixPointIterator(poDb);
    const ABL::PointListIteratorC* poBoxIterator = poModel->GetPointListIterator();
    // The new iterator looks for the box's point by its date-time string. The order of the tests
    // matters: the string is read only from an iterator that exists and is not empty. When the
    // search finds nothing, the table starts on the first point.
    if (poBoxIterator == nullptr || poBoxIterator->IsEmpty() ||
        !poIterator->SearchUnique(poBoxIterator->GetDateTimeStr(), true))
    {
        poIterator->First();
    }
    return poIterator;
}

StringC SelectFixPtDynListCtrlC::RefRailText(int nRail)
{
    switch (nRail)
    {
    case 0:
        return StringC(MODULE, TOK_LeftRail);
    case 1:
        return StringC(MODULE, TOK_Centreline);
    case 2:
        return StringC(MODULE, TOK_RightRail);
    default:
        UTL_ASSERT_TEXT("false");
        return StringC();
    }
}

bool SelectFixPtDynListCtrlC::FillRow(short nRowIndex, GUI::ListMultiColCtrlC& oRow)
{
    auto* poIterator = GetPointListIterator();
    SelectFixPointModelC* poModel = GetFixPointModel();
    if (poIterator == nullptr || poModel == nullptr)
    {
        return false;
    }
    try
    {
        ABL::DbTransactionC oTransaction(1, 0);
        const ODM::DbGenericResultC oTpRef = poIterator->GetCurrentTechPointRef();
        ODM::DbMeasurementS oTechPoint;
        // A null reference is caught before it reaches LoadMeasurement, and the flags are read
        // only after a successful load.
        if (oTpRef.IsNull() || !poModel->GetDatabase()->LoadMeasurement(oTpRef, oTechPoint) ||
            (oTechPoint.m_ulFlags & FLAG_Removed) != 0)
        {
            return false;
        }
        oTransaction.Commit();
        // A point that the model cannot load still counts as a row, but its cells are not set
        // here. False is kept for a missing iterator or model, an unreadable or removed point, and
        // a database error.
        if (!poModel->LoadFromPoint(oTpRef))
        {
            return true;
        }
        UTL_VERIFY(oRow.SetCellText(CI_PtId, nRowIndex, poModel->GetPointId()));
        UTL_VERIFY(oRow.SetCellText(CI_Offset, nRowIndex, GUI::EditDistanceCtrlC::Value2String(poModel->GetOffset(), true)));
        UTL_VERIFY(oRow.SetCellText(CI_HgtDiff, nRowIndex, GUI::EditDistanceCtrlC::Value2String(poModel->GetHgtDiff(), true)));
        UTL_VERIFY(oRow.SetCellText(CI_RefRail, nRowIndex, RefRailText(poModel->GetRefRail())));
        return true;
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(oError, false);
        return false;
    }
}
} // namespace CVL
