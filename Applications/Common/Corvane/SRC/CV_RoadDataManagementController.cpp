/*
 * Lets the user pick a point of the job and makes it the defined point of the active set-out. The
 * choice is checked when the point is picked, so that one without plan or grid coordinates is
 * refused at once. The transfer happens only when the screen is left with the continue key; it
 * reads and converts the point again, has the active method place it and puts the old coordinates
 * back if that fails. The height is a separate, optional step at the end.
 */
#include "CV_RoadDataManagementController.h"

#include "ABL/DBCommonFunctionsC.h"
#include "TmqDataBase/DbTransactionGuardC.h"
#include "ABL/ReportDbError.h"
#include "CVT/ConverterC.h"
#include "CVT/ErrorC.h"
#include "CV_ConfigContainer.h"
#include "CV_ExtraMenuCommandFactory.h"
#include "CV_GeneralRoutines.h"
#include "CV_JobSelectionInfo.h"
#include "CV_SetoutCodes.h"
#include "CV_SetoutMethod.h"
#include "CV_SetoutModel.h"
#include "CV_SetoutValueItems.h"
#include "GUI/InfoMessage.h"
#include "GUI/MessageDialogC.h"
#include "ODM/DbApplicationC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbPointS.h"
#include "SensorData/PositionC.h"
#include "UTL/Report.h"

namespace CV
{
namespace
{
constexpr long CV_OK = 0;
constexpr long METHOD_CHECK_DTM = 507;
constexpr long BUTTONS_OK = 2;
constexpr long BUTTONS_QUESTION = 12;
constexpr long KIND_QUESTION = 1;

// The caller takes ownership of the iterator. Without a database it runs over an empty list, so
// the controller can still be built.
ABL::PointListIteratorC* NewPointList(ODM::DbDatabaseC* poDatabase)
{
    return new ABL::PointListIteratorC(poDatabase == nullptr ? std::vector<ODM::DbObjectC>()
                                                             : poDatabase->FindPoints(ODM::DbPointFilterS()));
}

const ABL::DMSettingsC& PointSettings()
{
    // Static because the constructor hands the base class the address of these settings, which
    // must stay valid after the call. The lambda fills them once, on first use.
    static const ABL::DMSettingsC s_oSettings = [] {
        ABL::DMSettingsC oSettings;
        ABL::PointFilterC oFilter;
        oFilter.SetFilterOption(1);
        oSettings.SetPointFilter(oFilter);
        return oSettings;
    }();
    return s_oSettings;
}

void ShowCommonMessage(unsigned long ulToken)
{
    GUI::MessageDialogC oBox(0);
    oBox.SetMessageId(0, 0);
    oBox.SetText(StringC(0, ulToken));
    oBox.SetButtons(BUTTONS_OK);
    oBox.Run();
}

// Turns a conversion error into false, so callers can answer with a message; oGrid is meant to be
// used only after true.
bool ToGrid(const SensorData::PositionC& oPosition, SensorData::PositionC& oGrid)
{
    try
    {
        CVT::ConverterC().Convert(oPosition, oGrid);
        return true;
    }
    catch (const CVT::ErrorC&)
    {
        return false;
    }
}
} // namespace

RoadDataManagementControllerC::RoadDataManagementControllerC()
    : RoadDataManagementControllerC(JobSelectionInfoC::Instance()->GetPointJobDatabase(), nullptr)
{
}

// The value passed for poIterator is replaced while the base arguments are evaluated. The base
// class is initialised before the members, so m_poIterator then takes over the very iterator the
// base was given.
RoadDataManagementControllerC::RoadDataManagementControllerC(ODM::DbDatabaseC* poDatabase,
                                                             ABL::PointListIteratorC* poIterator)
    : ABL::DataManagementControllerC(poDatabase, poIterator = NewPointList(poDatabase), 0, 0, &PointSettings()),
      m_poIterator(poIterator)
{
}

RoadDataManagementControllerC::~RoadDataManagementControllerC() = default;

bool RoadDataManagementControllerC::ReadChosenPoint(SensorData::PositionC& oPosition, StringC& strPointId)
{
    if (m_poIterator == nullptr)
    {
        UTL_ASSERT_TEXT("0 != m_poIterator");
        return false;
    }
    // A database error is reported and the result is still true, with oPosition possibly not
    // filled in. False stands for a missing iterator or no chosen point.
    try
    {
        ABL::DbTransactionGuardC oGuard(0, 0);
        const ODM::DbObjectC oRef = m_poIterator->GetPoint();
        if (oRef.IsNull())
        {
            return false;
        }
        ODM::DbPointS oPoint;
        if (oRef.GetDatabase() != nullptr && oRef.GetDatabase()->LoadPoint(oRef, oPoint))
        {
            strPointId = oPoint.m_strId;
        }
        ABL::DBCommonFunctionsC::ReadPointPosition(oRef, oPosition);
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(*this, oError, true);
    }
    return true;
}

bool RoadDataManagementControllerC::OnControllerEvent(long lEvent, long lParameter)
{
    if (!ABL::DataManagementControllerC::OnControllerEvent(lEvent, lParameter))
    {
        return false;
    }
    if (lEvent != EVT_PointChosen)
    {
        return true;
    }
    SensorData::PositionC oPosition;
    StringC strPointId;
    if (!ReadChosenPoint(oPosition, strPointId))
    {
        UTL_ASSERT_TEXT("!oRef.IsNull()");
        return true;
    }
    // Dimension 0 or 1 is refused here, while 2 goes on to the grid check although it may bring no
    // height.
    if (oPosition.GetDimension() < 2)
    {
        ShowCommonMessage(TOK_NO_PLAN_POSITION);
        return false;
    }
    SensorData::PositionC oGrid;
    // A trial conversion only: the result is dropped, and Transfer converts again.
    if (!ToGrid(oPosition, oGrid))
    {
        ShowMessage(0, TOK_NO_GRID, BUTTONS_OK, 0);
        return false;
    }
    return true;
}

void RoadDataManagementControllerC::OnControllerDeactivated(long lExitCode)
{
    ABL::DataManagementControllerC::OnControllerDeactivated(lExitCode);
    // Leaving by another key changes nothing in the set-out.
    if (lExitCode == GUI::EC_KEY_CONT)
    {
        Transfer();
    }
}

void RoadDataManagementControllerC::Transfer()
{
    SensorData::PositionC oPosition;
    StringC strPointId;
    // The list stands on its first point also when none was marked.
    if (GetSelectedPoint().IsNull() || !ReadChosenPoint(oPosition, strPointId))
    {
        ShowMessage(0, TOK_NO_POINT, BUTTONS_OK, 0);
        return;
    }
    SensorData::PositionC oGrid;
    if (!ToGrid(oPosition, oGrid))
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    ConfigContainerC* poContainer = ConfigContainerC::Instance();
    SetoutModelC* poSetoutModel = poContainer->GetActiveSetoutModel();
    SetoutMethodI* poMethod = poContainer->GetActiveSetoutMethod();
    if (poSetoutModel == nullptr || poMethod == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Kept because the method computes from the values in the model: the new point must be stored
    // before the attempt and taken out again if it lies off the road.
    const KRT::ValueC oEastBefore = poSetoutModel->GetDouble(MVI_DefEst);
    const KRT::ValueC oNorthBefore = poSetoutModel->GetDouble(MVI_DefNor);
    poSetoutModel->SetDouble(MVI_DefEst, KRT::ValueC(oGrid.GetEast()));
    poSetoutModel->SetDouble(MVI_DefNor, KRT::ValueC(oGrid.GetNorth()));
    // Method 507 skips the placing on the road, so its point cannot be rejected here and no
    // chainage change is announced.
    if (poContainer->GetActiveSetoutMethodId() != METHOD_CHECK_DTM)
    {
        if (poMethod->ComputeFromDefinedPoint() != CV_OK)
        {
            ShowMessageWithArgs(0, TOK_OFF_THE_ROAD, strPointId, StringC(), BUTTONS_OK, 0);
            poSetoutModel->SetDouble(MVI_DefEst, oEastBefore);
            poSetoutModel->SetDouble(MVI_DefNor, oNorthBefore);
            return;
        }
        poMethod->OnChainageChanged(true);
    }
    if (!GMP::IsUndefined(oGrid.GetHeight()))
    {
        if (ShowMessage(MSG_TAKE_HEIGHT, TOK_TAKE_HEIGHT, BUTTONS_QUESTION, KIND_QUESTION) == ANSWER_TAKE_HEIGHT)
        {
            // Switch and value are both stored before the method updates its height, and observers
            // are told last, when all three agree.
            poSetoutModel->SetBool(MVI_ApplyDefHgt, true);
            poSetoutModel->SetDouble(MVI_DefHgtUsr, KRT::ValueC(oGrid.GetHeight()));
            poMethod->UpdateDefinedHeight();
            poSetoutModel->GetNotifier().Notify(MVI_ApplyDefHgt, 0);
            poSetoutModel->GetNotifier().Notify(MVI_DefHgtUsr, 0);
        }
    }
    else
    {
        GUI::ShowInfoMessage(ODM::DbApplicationC::AT_Corvane, TOK_NO_HEIGHT);
    }
    // Reached with and without a height, but not after a rejected point.
    poMethod->OnCommand(CMD_RECOMPUTE, 0);
}

// Ties the controller to its extras command id through the template arguments; the static object
// below is its one instance here.
class SetoutPointFactoryC : public ExtrasControllerFactoryC<RoadDataManagementControllerC, XC_RoadDataManagement>
{
};

namespace
{
SetoutPointFactoryC s_oSetoutPointFactory;
} // namespace
} // namespace CV
