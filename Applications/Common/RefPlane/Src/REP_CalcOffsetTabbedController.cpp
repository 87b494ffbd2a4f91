/*
 * Joins the result page and the map page over one model, so a point chosen on either page becomes
 * the point of both. F1 writes the comparison of that point as a record of its own, and F5 closes
 * the controller. StoreComparison takes its figures from the model and not from the pages, so it
 * does not matter which page is in front.
 */
#include "REP_CalcOffsetTabbedController.h"

#include "ABL/DBCommonFunctionsC.h"
#include "TmqDataBase/DbTransactionGuardC.h"
#include "ABL/MessageBoxC.h"
#include "ABL/ReportDbError.h"
#include "GUI/FunctionKeyI.h"
#include "GUI/InfoMessage.h"
#include "GUI/TabbedDialogC.h"
#include "ODM/DbApplicationC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbStorageC.h"
#include "REP_CalcOffsetMapController.h"
#include "REP_CalcOffsetResultController.h"
#include "REP_MeasurePntsResultAccessor.h"
#include "REP_RefPlaneModel.h"
#include "UTL/Report.h"

namespace REP
{
namespace
{
constexpr long MODULE = ODM::DbApplicationC::AT_ReferencePlane;
constexpr unsigned long TOK_Title = 73;
constexpr unsigned long TT_RP_RESULT_TOK = 74;
constexpr unsigned long TT_MAP_TOK = 4058;
constexpr unsigned long K_STORE_TOK = 5645;
constexpr unsigned long TOK_Back = 24;
constexpr unsigned long TOK_NoPosition = 83;
constexpr unsigned long TOK_Stored = 96;
constexpr long MSG_NoPosition = 6312;
// The kind of message the refused comparison is filed under.
constexpr long KIND_NoPosition = 2;
constexpr long RECORD_KIND = 2;
} // namespace

CalcOffsetTabbedControllerC::CalcOffsetTabbedControllerC(RefPlaneModelC* poModel, const ODM::DbObjectC& oApplRef)
    : m_poModel(poModel),
      m_oApplRef(oApplRef)
{
    // A null model is reported but does not stop the construction; OnF1Pressed tests for it again.
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("CalcOffsetTabbedControllerC::SetModel(poModel)");
    }
    GetTabbedDialog()->SetTitle(StringC(MODULE, TOK_Title));
    if (!AddPage(new CalcOffsetResultControllerC(poModel), StringC(MODULE, TT_RP_RESULT_TOK)))
    {
        UTL_ASSERT_TEXT("AddPage(new CalcOffsetResultControllerC(GetModel()), "
                        "StringC(ODM::DbApplicationC::AT_ReferencePlane, TT_RP_RESULT_TOK))");
    }
    if (!AddPage(new CalcOffsetMapControllerC(poModel), StringC(0, TT_MAP_TOK)))
    {
        UTL_ASSERT_TEXT("AddPage(new CalcOffsetMapControllerC(GetModel()), StringC(0, TT_MAP_TOK))");
    }
    SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(0, K_STORE_TOK));
    SetFunctionKey(GUI::FKEY_F5, GUI::TextKey(MODULE, TOK_Back));
}

void CalcOffsetTabbedControllerC::OnF1Pressed()
{
    // StoreComparison uses the model without testing it, so this test has to come first.
    if (m_poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Nothing is added on failure, since StoreComparison has already shown its own message.
    if (StoreComparison())
    {
        GUI::ShowInfoMessage(MODULE, TOK_Stored);
    }
}

bool CalcOffsetTabbedControllerC::StoreComparison()
{
    GMP::Point3DC oLocal;
    // Both tests come before the transaction, so a point without a usable position leaves no
    // record behind.
    if (!m_poModel->GetSelectedPosition().HasPlan() ||
        !ABL::DBCommonFunctionsC::MapPosition2GeoPoint(m_poModel->GetSelectedPosition(), oLocal))
    {
        ABL::MessageBoxC(KIND_NoPosition, MSG_NoPosition, MODULE, TOK_NoPosition).Run();
        return false;
    }
    // Converts oLocal in place from the geographic point to the plane's system. The stored X, Y
    // and Z are therefore plane coordinates, even when the result page shows grid coordinates.
    m_poModel->GetPlane().TransformToLocal(oLocal);
    ODM::DbDatabaseC* poDatabase = m_poModel->GetDatabase();
    try
    {
        // The record and its values belong to one transaction. An exception skips Commit, and the
        // guard is destroyed before the handler shows its message.
        ABL::DbTransactionGuardC oTransaction(1, 0);
        // The accessor without arguments serves only to name the table; the one bound to oRecord
        // below writes the values.
        ODM::DbGenericResultC oRecord = poDatabase->CreateRecord(
            m_poModel->GetSelectedTechPt(), MeasurePntsResultAccessorC().GetTableName(), RESULT_TYPE,
            ODM::DbStorageC::Now());
        oRecord.SetPointRef(m_poModel->GetSelectedTechPt());
        oRecord.SetApplicationRef(m_oApplRef);
        oRecord.SetResultType(RESULT_TYPE);
        oRecord.SetStatus(RECORD_KIND, 0);
        MeasurePntsResultAccessorC oResults(poDatabase, oRecord);
        const OffsetResultS& oDistance = m_poModel->GetOffsetResult(RefPlaneModelC::Q_Distance, RefPlaneModelC::S_SelectedPoint);
        const OffsetResultS& oHeight =
            m_poModel->GetOffsetResult(RefPlaneModelC::Q_HeightDifference, RefPlaneModelC::S_SelectedPoint);
        // A result that is not valid is left out instead of being stored as a number. With a valid
        // distance of 0.012 and no valid height difference, the record gets the distance and the
        // three coordinates only.
        if (oDistance.bValid)
        {
            oResults.SetDeltaDFromPlane(oDistance.dValue);
        }
        if (oHeight.bValid)
        {
            oResults.SetDeltaHtFromPlane(oHeight.dValue);
        }
        oResults.SetXCoordinate(oLocal.GetX());
        oResults.SetYCoordinate(oLocal.GetY());
        oResults.SetZCoordinate(oLocal.GetZ());
        oTransaction.Commit();
        return true;
    }
    catch (const ODM::DbErrorC& oError)
    {
        // Only database errors end here; other exceptions pass on to the caller.
        ABL::ShowDbErrorMessage(oError);
        return false;
    }
}

void CalcOffsetTabbedControllerC::OnF5Pressed()
{
    // Closes without storing, so a comparison is kept only if F1 was pressed before.
    if (!Close(GUI::EC_KEY_CONT))
    {
        UTL_ASSERT_TEXT("Close(EC_KEY_CONT)");
    }
}
} // namespace REP
