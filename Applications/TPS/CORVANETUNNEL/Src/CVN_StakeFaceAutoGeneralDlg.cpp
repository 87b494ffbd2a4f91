/*
 * Shows the settings of the automatic face stake-out as eight lines and keeps them in step with
 * the active stake model. Values flow from the model to the lines through UpdateCtrls and back
 * through Execute, which receives the events of the lines attached in AddLine. The job line
 * decides which job is opened for the point line, and the point chosen there is loaded from the
 * database and written to the model as the control point. The boxes for waiting and for the check
 * also decide which other lines are greyed out.
 */
#include "CVN_StakeFaceAutoGeneralDlg.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/DataManagementPointCtrlC.h"
#include "ABL/DatabaseListIteratorC.h"
#include "ABL/JobComboBoxC.h"
#include "ABL/JobComboLineC.h"
#include "ABL/ReportDbError.h"
#include "CVN_StakeModel.h"
#include "CV_ConfigContainer.h"
#include "GUI/CheckBoxCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "ODM/DbApplicationC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbPointS.h"
#include "SensorData/PositionC.h"
#include "UTL/Report.h"

#include <cmath>
#include <numbers>

namespace CVN
{
namespace
{
constexpr long TEXTS = ODM::DbApplicationC::AT_Corvane;
constexpr long CTRL_StandardJobLine = ABL::AppSystemInfoC::DYN_AnyJob;
constexpr unsigned short CHECK_WIDTH = 200;
// The waiting time runs in seconds, the check interval in minutes.
constexpr const wchar_t* UNIT_Seconds = L"\"";
constexpr const wchar_t* UNIT_Minutes = L"'";
// Positions measured so (the platform's kinds) have no grid coordinates to compare with.
constexpr short POSITION_KIND_Local = 8;
constexpr short POSITION_KIND_Geodetic = 9;
// The order on the page, which differs from the numeric order of the ids; UpdateCtrls goes by the
// ids instead.
constexpr long LINES_InOrder[] = {StakeFaceAutoGeneralDlgC::LINE_StoreEach, StakeFaceAutoGeneralDlgC::LINE_Wait,
                                  StakeFaceAutoGeneralDlgC::LINE_WaitSeconds, StakeFaceAutoGeneralDlgC::LINE_Check,
                                  StakeFaceAutoGeneralDlgC::LINE_Job,       StakeFaceAutoGeneralDlgC::LINE_Point,
                                  StakeFaceAutoGeneralDlgC::LINE_Tolerance, StakeFaceAutoGeneralDlgC::LINE_Period};

// Null when there is no active set-out model or it is of another type. SelectJob and OpenPointJob
// rely on UpdateCtrl having tested this.
StakeModelC* ActiveStakeModel()
{
    return dynamic_cast<StakeModelC*>(CV::ConfigContainerC::Instance()->GetActiveSetoutModel());
}

unsigned long LabelOf(long lLineId)
{
    switch (lLineId)
    {
    case StakeFaceAutoGeneralDlgC::LINE_WaitSeconds: return 1045;
    case StakeFaceAutoGeneralDlgC::LINE_Job: return 1046;
    case StakeFaceAutoGeneralDlgC::LINE_Point: return 1047;
    case StakeFaceAutoGeneralDlgC::LINE_Period: return 1048;
    case StakeFaceAutoGeneralDlgC::LINE_Tolerance: return 1049;
    case StakeFaceAutoGeneralDlgC::LINE_Wait: return 1042;
    case StakeFaceAutoGeneralDlgC::LINE_StoreEach: return 1043;
    // LINE_Check is the one line left for the default.
    default: return 1044;
    }
}

// Angle lines take only the range, in radians; unDecimals and pszUnit count for value lines alone,
// so the 0 decimals passed for the tolerance have no effect.
GUI::ComboLineCtrlC* NewNumberLine(long lLineId, short nInput, double dMin, double dMax, unsigned short unDecimals,
                                   const wchar_t* pszUnit = L"")
{
    auto* poLine = new GUI::ComboLineCtrlC(nInput, lLineId);
    poLine->SetLabel(TEXTS, LabelOf(lLineId));
    GUI::ComboLineNumberInputC* poInput =
        nInput == GUI::ComboLineCtrlC::IC_Angle ? poLine->GetAngleInputCtrl() : poLine->GetValueInputCtrl();
    poInput->SetRange(dMin, dMax);
    if (nInput != GUI::ComboLineCtrlC::IC_Angle)
    {
        poInput->SetDecimalPlaces(unDecimals);
        poInput->SetUnitText(StringC(pszUnit));
    }
    return poLine;
}

// The cast of a null pointer or of another kind of control gives null, and both count as not
// checked.
bool IsChecked(const GUI::BaseCtrlC* poCtrl)
{
    const auto* poBox = dynamic_cast<const GUI::CheckBoxCtrlC*>(poCtrl);
    return poBox != nullptr && poBox->IsChecked();
}
} // namespace

StakeFaceAutoGeneralDlgC::StakeFaceAutoGeneralDlgC() : m_poJobConfig(std::make_unique<OrientationJobConfigC>())
{
    SetHelpId(CONTEXT_Number, 0);
}

StakeFaceAutoGeneralDlgC::~StakeFaceAutoGeneralDlgC()
{
    // The point line goes before the job it lists.
    RemoveAllCtrls();
    m_poJobConfig->Close();
}

void StakeFaceAutoGeneralDlgC::OnDialogCreated()
{
    GUI::StandardDialogC::OnDialogCreated();
    for (const long lLineId : LINES_InOrder)
    {
        // A line that could not be made, such as a job line the system did not supply, is left out
        // and the others still appear.
        if (GUI::BaseCtrlC* poCtrl = CreateCtrl(lLineId))
        {
            AddLine(poCtrl, lLineId);
        }
    }
}

GUI::BaseCtrlC* StakeFaceAutoGeneralDlgC::CreateCtrl(long lLineId)
{
    switch (lLineId)
    {
    case LINE_Wait:
    case LINE_StoreEach:
    case LINE_Check: return new GUI::CheckBoxCtrlC(lLineId, CHECK_WIDTH, StringC(TEXTS, LabelOf(lLineId)));
    case LINE_WaitSeconds: return NewNumberLine(lLineId, GUI::ComboLineCtrlC::IC_Value, 1.0, 120.0, 1, UNIT_Seconds);
    case LINE_Period: return NewNumberLine(lLineId, GUI::ComboLineCtrlC::IC_Value, 1.0, 1440.0, 0, UNIT_Minutes);
    case LINE_Tolerance: return NewNumberLine(lLineId, GUI::ComboLineCtrlC::IC_Angle, 0.0, std::numbers::pi * 0.5, 0);
    case LINE_Job:
    {
        // The system makes the job line under an id of its own; AddLine then gives it LINE_Job, by
        // which SelectJob and Execute find it.
        GUI::ComboLineCtrlC* poLine = ABL::AppSystemInfoC::Instance()->CreateDynCtrl(CTRL_StandardJobLine);
        if (poLine != nullptr)
        {
            poLine->SetLabel(TEXTS, LabelOf(lLineId));
        }
        return poLine;
    }
    case LINE_Point:
    {
        // The line gets the job whose points it lists later, in OpenPointJob.
        auto* poLine = new ABL::DataManagementPointCtrlC(nullptr, LINE_Point);
        poLine->SetLabel(TEXTS, LabelOf(lLineId));
        return poLine;
    }
    default: UTL_ASSERT_TEXT("false"); return nullptr;
    }
}

bool StakeFaceAutoGeneralDlgC::AddLine(GUI::BaseCtrlC* poCtrl, long lLineId)
{
    // The id has to be set before AddCtrl, which refuses a control whose id is already taken on
    // the page.
    poCtrl->SetId(lLineId);
    OBS::SubjectC& oEvents = poCtrl->GetSubject();
    if (!AddCtrl(poCtrl))
    {
        UTL_ASSERT_TEXT("false");
        UTL_LOG(UTL::LOG_Info, "Control not added; control with given id already exists\n");
        return false;
    }
    // Attached only once the control is on the page; from then on its events reach Execute.
    oEvents.Attach(this);
    return true;
}

void StakeFaceAutoGeneralDlgC::OnDialogActivated()
{
    GUI::StandardDialogC::OnDialogActivated();
    UpdateCtrlStates();
}

void StakeFaceAutoGeneralDlgC::UpdateCtrls()
{
    // Runs through the ids in rising order, so the job (3) is selected before its points (4) are
    // listed. No line has id 1; the null test skips it and any line that was not made.
    for (long lLineId = 1; lLineId <= LINE_Check; ++lLineId)
    {
        if (GetCtrl(lLineId) != nullptr)
        {
            UpdateCtrl(lLineId);
        }
    }
    UpdateCtrlStates();
}

// Copies one item from the model into its line. The casts give null for the wrong kind of control,
// which leaves that line as it is.
void StakeFaceAutoGeneralDlgC::UpdateCtrl(long lLineId)
{
    const StakeModelC* poModel = ActiveStakeModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    GUI::BaseCtrlC* poCtrl = GetCtrl(lLineId);
    auto* poLine = dynamic_cast<GUI::ComboLineCtrlC*>(poCtrl);
    auto* poBox = dynamic_cast<GUI::CheckBoxCtrlC*>(poCtrl);
    switch (lLineId)
    {
    case LINE_WaitSeconds:
        if (poLine != nullptr)
            poLine->GetValueInputCtrl()->SetValue(static_cast<double>(poModel->GetLong(ITEM_WaitSeconds)));
        break;
    case LINE_Period:
        if (poLine != nullptr)
            poLine->GetValueInputCtrl()->SetValue(static_cast<double>(poModel->GetLong(ITEM_Period)));
        break;
    case LINE_Tolerance:
        if (poLine != nullptr)
            poLine->GetAngleInputCtrl()->SetValue(poModel->GetDouble(ITEM_Tolerance).GetDbl());
        break;
    case LINE_Wait:
        if (poBox != nullptr)
            poBox->SetChecked(poModel->GetBool(ITEM_Wait));
        break;
    case LINE_StoreEach:
        if (poBox != nullptr)
            poBox->SetChecked(poModel->GetBool(ITEM_StoreEach));
        break;
    case LINE_Check:
        if (poBox != nullptr)
            poBox->SetChecked(poModel->GetBool(ITEM_Check));
        break;
    case LINE_Job: SelectJob(); break;
    case LINE_Point: OpenPointJob(); break;
    default: break;
    }
}

void StakeFaceAutoGeneralDlgC::SelectJob()
{
    const StakeModelC* poModel = ActiveStakeModel();
    auto* poLine = dynamic_cast<ABL::JobComboLineC*>(GetCtrl(LINE_Job));
    ABL::JobComboBoxC* poBox = poLine == nullptr ? nullptr : poLine->GetJobBox();
    const StringC strJob = poModel->GetStr(ITEM_Job);
    // With no job stored, the box keeps the choice it has.
    if (poBox == nullptr || strJob.IsEmpty())
    {
        return;
    }
    if (auto* poJobs = dynamic_cast<ABL::DatabaseListIteratorC*>(poBox->GetListIterator()))
    {
        // The device is set and the list refreshed before the name is looked up, so that the
        // search runs over the jobs of the stored device.
        poJobs->SetDevice(static_cast<unsigned long>(poModel->GetLong(ITEM_Device)));
    }
    poBox->Refresh();
    if (!poBox->SelectText(strJob))
    {
        UTL_ASSERT_TEXT("false");
    }
}

void StakeFaceAutoGeneralDlgC::OpenPointJob()
{
    const StakeModelC* poModel = ActiveStakeModel();
    auto* poPoints = dynamic_cast<ABL::DataManagementPointCtrlC*>(GetCtrl(LINE_Point));
    if (poPoints == nullptr)
    {
        return;
    }
    const StringC strJob = poModel->GetStr(ITEM_Job);
    // The job configuration is a member because the line goes on using its database after this
    // call, for example when UpdateOrientationPoint loads a point through GetJob.
    m_poJobConfig->SetDevice(static_cast<unsigned long>(poModel->GetLong(ITEM_Device)));
    m_poJobConfig->SetJobName(strJob);
    // A job that cannot be opened leaves the list the line had.
    if (!strJob.IsEmpty() && m_poJobConfig->Open())
    {
        poPoints->SetJob(m_poJobConfig->GetDatabase());
        try
        {
            poPoints->ReloadList();
            const StringC strPoint = poModel->GetStr(ITEM_Point);
            // The id is looked up again in the job now open, as the job branch of Execute does not
            // clear ITEM_Point.
            if (!strPoint.IsEmpty())
            {
                poPoints->SelectPoint(strPoint, false);
            }
        }
        catch (const ODM::DbErrorC& oError)
        {
            ABL::ReportDbError(oError, true);
        }
    }
    // Runs even if the job did not open or its list failed, so the control point agrees with what
    // the line has selected.
    UpdateOrientationPoint();
}

// Reads the boxes on the page, not the model, so it must run after they are filled or toggled.
// With waiting off and the check on, for instance, the seconds are grey while job, point, period
// and tolerance can be edited. Storing each point greys nothing.
void StakeFaceAutoGeneralDlgC::UpdateCtrlStates()
{
    const GUI::BaseCtrlC* poWait = GetCtrl(LINE_Wait);
    if (poWait == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (GUI::BaseCtrlC* poSeconds = GetCtrl(LINE_WaitSeconds))
    {
        poSeconds->GreyOut(!IsChecked(poWait));
    }
    const GUI::BaseCtrlC* poCheck = GetCtrl(LINE_Check);
    if (poCheck == nullptr)
    {
        return;
    }
    for (const long lLineId : {LINE_Job, LINE_Point, LINE_Period, LINE_Tolerance})
    {
        if (GUI::BaseCtrlC* poCtrl = GetCtrl(lLineId))
        {
            poCtrl->GreyOut(!IsChecked(poCheck));
        }
    }
}

// Writes a line's new value to the model. The numbers, the job and the boxes each wait for their
// own kind of event; the point line acts on every event it sends.
void StakeFaceAutoGeneralDlgC::Execute(long lEventId, long lLineId)
{
    StakeModelC* poModel = ActiveStakeModel();
    GUI::BaseCtrlC* poCtrl = GetCtrl(lLineId);
    if (poModel == nullptr || CV::ConfigContainerC::Instance()->GetActiveObjectWizardModel() == nullptr ||
        poCtrl == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    auto* poLine = dynamic_cast<GUI::ComboLineCtrlC*>(poCtrl);
    switch (lLineId)
    {
    case LINE_WaitSeconds:
    case LINE_Period:
        if (lEventId == GUI::BaseCtrlC::EVT_ValueEntered && poLine != nullptr)
        {
            // Whole seconds and minutes: the fraction goes.
            poModel->SetLong(lLineId == LINE_WaitSeconds ? ITEM_WaitSeconds : ITEM_Period,
                             static_cast<long>(std::trunc(poLine->GetValueInputCtrl()->GetValue())));
        }
        break;
    case LINE_Tolerance:
        if (lEventId == GUI::BaseCtrlC::EVT_ValueEntered && poLine != nullptr)
        {
            poModel->SetDouble(ITEM_Tolerance, KRT::ValueC(poLine->GetAngleInputCtrl()->GetValue()));
        }
        break;
    case LINE_Job:
        if (lEventId == GUI::BaseCtrlC::EVT_ChoiceChanged)
        {
            const auto* poJobLine = dynamic_cast<ABL::JobComboLineC*>(poCtrl);
            const ABL::JobComboBoxC* poBox = poJobLine == nullptr ? nullptr : poJobLine->GetJobBox();
            const ODM::JobInfoC* poJob = poBox == nullptr ? nullptr : poBox->GetSelectedJobInfo();
            // With no job chosen an empty name is stored, for which OpenPointJob opens nothing.
            poModel->SetStr(ITEM_Job, poJob == nullptr ? StringC() : poJob->GetName());
            poModel->SetLong(ITEM_Device, poBox == nullptr ? 0 : static_cast<long>(poBox->GetDevice()));
            // Job and device must be in the model first, since this call reads both back to open
            // the job and refill the points.
            UpdateCtrl(LINE_Point);
        }
        break;
    case LINE_Point:
        poModel->SetStr(ITEM_Point, poCtrl->GetShownText());
        UpdateOrientationPoint();
        break;
    case LINE_Wait:
    case LINE_StoreEach:
    case LINE_Check:
        if (lEventId == GUI::BaseCtrlC::EVT_Toggled)
        {
            const int nItem = lLineId == LINE_Wait ? ITEM_Wait : lLineId == LINE_StoreEach ? ITEM_StoreEach : ITEM_Check;
            poModel->SetBool(nItem, IsChecked(poCtrl));
            UpdateCtrlStates();
        }
        break;
    default: UTL_ASSERT_TEXT("false"); break;
    }
}

// Loads the selected point from its job and writes its grid position to ITEM_ControlPoint, where
// HasOrientationPoint looks for it before CONT is accepted.
void StakeFaceAutoGeneralDlgC::UpdateOrientationPoint()
{
    StakeModelC* poModel = ActiveStakeModel();
    const auto* poPoints = dynamic_cast<ABL::DataManagementPointCtrlC*>(GetCtrl(LINE_Point));
    if (poModel == nullptr || poPoints == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Stays as made when nothing is selected, the load fails or the position is not on a grid. It
    // is written all the same, so the position of a point chosen earlier does not remain in the
    // model.
    GMP::Point3DC oPoint;
    const ODM::DbObjectC& oSelected = poPoints->GetSelectedPoint();
    if (!oSelected.IsNull() && poPoints->GetJob() != nullptr)
    {
        try
        {
            ODM::DbPointS oStored;
            if (poPoints->GetJob()->LoadPoint(oSelected, oStored))
            {
                const SensorData::PositionC oPosition(oStored.m_dEast, oStored.m_dNorth, oStored.m_dHeight,
                                                      oStored.m_nDimension, oStored.m_nCoordSystemKind);
                if (oPosition.GetCoordinateKind() != POSITION_KIND_Local &&
                    oPosition.GetCoordinateKind() != POSITION_KIND_Geodetic)
                {
                    // The height goes in as stored; HasOrientationPoint is what refuses a point
                    // without one.
                    oPoint = GMP::Point3DC(oStored.m_dEast, oStored.m_dNorth, oStored.m_dHeight);
                }
            }
        }
        catch (const ODM::DbErrorC& oError)
        {
            ABL::ReportDbError(oError, true);
        }
    }
    poModel->SetPoint(ITEM_ControlPoint, oPoint);
}
} // namespace CVN
