/*
 * Lets the user pick two points of a job and shows the length of the straight line between them.
 * OnDialogCreated builds the controls; a change in either point line comes back through Execute,
 * and UpdateDistance works out the length again. F5 makes the data job the measurement job before
 * the host controller opens the data management, and RestoreMeasJob undoes this afterwards, with
 * m_bMeasJobSwitched linking the two steps. The chosen height mode is handed to the settings by
 * StoreHeightMode.
 */
#include "REF_DefineQuicklineDialog.h"

#include "REF_ConfigModel.h"
#include "REF_Quickline.h"
#include "REF_RefLineModel.h"

#include "REF_DefineQuicklineController.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/DataManagementPointCtrlC.h"
#include "ABL/JobComboBoxC.h"
#include "ABL/MessageBoxC.h"
#include "GUI/ControllerC.h"
#include "GUI/FunctionKeyI.h"
#include "TmqDataBase/DbTransactionGuardC.h"
#include "ABL/JobHelperC.h"
#include "ABL/ReportDbError.h"
#include "GMP/LineC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "ODM/DbErrorC.h"
#include "UTL/Report.h"

namespace REF
{
namespace
{
constexpr long REFLINE_TEXTS = 10010;
constexpr unsigned long TOK_START_POINT = 4854;
constexpr unsigned long TOK_END_POINT = 4853;
constexpr unsigned long TOK_DISTANCE = 278;
constexpr unsigned long TOK_HEIGHT_MODE = 128;
// Indexed by mode minus one, since the modes count from 1: mode 4 takes the last entry, 347.
// HEIGHT_MODE_DTM must not grow beyond the number of entries.
constexpr unsigned long TOK_HEIGHT_MODES[] = {344, 345, 346, 347};
constexpr short HEIGHT_MODE_DTM = 4;
constexpr unsigned long TOK_DATA = 383;
constexpr unsigned long TOK_DATA_JOB_NOT_MEAS_JOB = 384;
constexpr long MSG_KIND_PLAIN = 1;
constexpr long BUTTONS_OK = 2;
constexpr unsigned short LINE_SPACE = 16;
// The shortest quickline.
constexpr double MIN_LENGTH = 0.001;
} // namespace

DefineQuicklineDialogC::DefineQuicklineDialogC(RefLineModelC* poModel)
{
    if (!SetModel(poModel))
    {
        UTL_ASSERT_TEXT("SetModel(pRefLineModel)");
    }
    SetDialogNumber(DIALOG_NUMBER);
}

DefineQuicklineDialogC::~DefineQuicklineDialogC()
{
    // Ends the attachments made in OnDialogCreated, so that no point line calls Execute on a
    // dialog that is being destroyed.
    DetachAll();
}

void DefineQuicklineDialogC::OnDialogCreated()
{
    GUI::StandardDialogC::OnDialogCreated();
    RefLineModelC* poModel = GetRefLineModel();
    ODM::DbDatabaseC* poJob = poModel == nullptr ? nullptr : poModel->GetJobHelper()->GetDatabase();
    // A start point line that is already set means the controls exist, so a repeated call returns
    // quietly and adds nothing twice. A missing job also returns, but is reported.
    if (poJob == nullptr || m_poStartPointCtrl != nullptr)
    {
        if (poJob == nullptr)
        {
            UTL_ASSERT_TEXT("false");
        }
        return;
    }
    // Remembered so that UpdateCtrls can tell when the model has moved on to another job than the
    // one the point lines were built with.
    m_poLastDatabase = poJob;
    m_poStartPointCtrl = new ABL::DataManagementPointCtrlC(poJob, CTL_StartPoint);
    m_poStartPointCtrl->SetLabel(0, TOK_START_POINT);
    m_poStartPointCtrl->GetSubject().Attach(this);
    AddCtrl(m_poStartPointCtrl);
    m_poEndPointCtrl = new ABL::DataManagementPointCtrlC(poJob, CTL_EndPoint);
    m_poEndPointCtrl->SetLabel(0, TOK_END_POINT);
    m_poEndPointCtrl->GetSubject().Attach(this);
    AddCtrl(m_poEndPointCtrl);
    m_poDistanceCtrl = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_Distance, CTL_Distance);
    m_poDistanceCtrl->SetLabel(REFLINE_TEXTS, TOK_DISTANCE);
    m_poDistanceCtrl->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
    AddCtrl(m_poDistanceCtrl);
    InsertEmptyLine(LINE_SPACE);
    m_poHeightCtrl = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_ComboBox, CTL_HeightMode);
    m_poHeightCtrl->SetLabel(REFLINE_TEXTS, TOK_HEIGHT_MODE);
    // Without the DTM the last mode is left out, so the loop adds modes 1 to 3 instead of 1 to 4.
    // The mode number is also the item id, which StoreHeightMode reads back.
    const short nModes = poModel->IsDtmUsed() ? HEIGHT_MODE_DTM : HEIGHT_MODE_DTM - 1;
    for (short nMode = 1; nMode <= nModes; ++nMode)
    {
        m_poHeightCtrl->GetComboBoxInputCtrl()->AddItem(StringC(REFLINE_TEXTS, TOK_HEIGHT_MODES[nMode - 1]), nMode);
    }
    AddCtrl(m_poHeightCtrl);
    SetFunctionKey(GUI::FKEY_F5, GUI::TextKey(REFLINE_TEXTS, TOK_DATA));
}

void DefineQuicklineDialogC::OnF5Pressed()
{
    // The page's controller is a tab of the quickline's.
    GUI::ControllerC* poPage = GetController();
    auto* poHost = poPage == nullptr ? nullptr : dynamic_cast<DefineQuicklineControllerC*>(poPage->GetParent());
    if (poHost == nullptr || m_poStartPointCtrl == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    ABL::AppSystemInfoC* poFramework = ABL::AppSystemInfoC::Instance();
    // The measurement job and its device are noted before ActivateJob replaces them; afterwards
    // the framework would already name the data job.
    m_oOrigMeasJobDbInfo = poFramework->GetJobInfo(ABL::AppSystemInfoC::JM_MeasJob);
    m_eOrigMeasJobDevice = poFramework->GetJobDevice(ABL::AppSystemInfoC::JM_MeasJob);
    const ODM::JobInfoC oDataJob = poFramework->GetJobInfo(ABL::AppSystemInfoC::JM_DataJob);
    if (!ABL::JobComboBoxC::ActivateJob(&oDataJob, poFramework->GetJobDevice(ABL::AppSystemInfoC::JM_DataJob),
                                        ABL::AppSystemInfoC::JM_MeasJob))
    {
        // The points would go into another job than the one these lines offer.
        ABL::MessageBoxC(MSG_KIND_PLAIN, 0, REFLINE_TEXTS, TOK_DATA_JOB_NOT_MEAS_JOB, BUTTONS_OK).Run();
        return;
    }
    // Set only once the switch has succeeded, so that RestoreMeasJob never puts back a job that
    // was not replaced, and before the data management opens.
    m_bMeasJobSwitched = true;
    poHost->OpenDataManagement();
}

void DefineQuicklineDialogC::RestoreMeasJob()
{
    // Without a switch the jobs stay as they are, but the lists and the distance below are still
    // refreshed. Clearing the flag first keeps a second call from activating the old job again.
    if (m_bMeasJobSwitched)
    {
        m_bMeasJobSwitched = false;
        if (m_oOrigMeasJobDbInfo.GetName().IsEmpty())
        {
            // There was none: the data job does not stay the measurement job behind the surveyor's back.
            ABL::AppSystemInfoC::Instance()->ClearJob(ABL::AppSystemInfoC::JM_MeasJob);
        }
        else if (!ABL::JobComboBoxC::ActivateJob(&m_oOrigMeasJobDbInfo, m_eOrigMeasJobDevice,
                                                 ABL::AppSystemInfoC::JM_MeasJob))
        {
            UTL_ASSERT_TEXT("ABL::JobComboBoxC::ActivateJob(&m_oOrigMeasJobDbInfo, m_eOrigMeasJobDevice, "
                            "ABL::AppSystemInfoC::JM_MeasJob)");
        }
    }
    for (ABL::DataManagementPointCtrlC* poLine : {m_poStartPointCtrl, m_poEndPointCtrl})
    {
        if (poLine != nullptr)
        {
            poLine->ReloadList();
        }
    }
    UpdateDistance();
}

void DefineQuicklineDialogC::Execute(long lEventId, long lCtrlId)
{
    // Picking a point from the list and typing one both count as a change; events of other
    // controls are ignored.
    if ((lCtrlId == CTL_StartPoint || lCtrlId == CTL_EndPoint) &&
        (lEventId == GUI::BaseCtrlC::EVT_ChoiceChanged || lEventId == GUI::BaseCtrlC::EVT_ValueEntered))
    {
        UpdateDistance();
    }
}

void DefineQuicklineDialogC::OnDialogActivated()
{
    GUI::StandardDialogC::OnDialogActivated();
    RefLineModelC* poModel = GetRefLineModel();
    // Points are proposed only while the model uses the line height. Otherwise the lines keep
    // their selection and just the distance is refreshed.
    if (poModel == nullptr || m_poStartPointCtrl == nullptr || !poModel->IsLineHeightUsed())
    {
        UpdateDistance();
        return;
    }
    ODM::DbObjectC oFirst;
    ODM::DbObjectC oSecond;
    if (ProposeQuicklinePoints(poModel->GetJobHelper()->GetDatabase(), oFirst, oSecond))
    {
        // The proposal goes in crosswise: the second object becomes the start and the first the
        // end. Exchanging them would reverse the direction of the line.
        m_poStartPointCtrl->SelectedPointRef(oSecond);
        m_poEndPointCtrl->SelectedPointRef(oFirst);
    }
    UpdateDistance();
}

void DefineQuicklineDialogC::UpdateCtrls()
{
    RefLineModelC* poModel = GetRefLineModel();
    ODM::DbDatabaseC* poJob = poModel == nullptr ? nullptr : poModel->GetJobHelper()->GetDatabase();
    // The jobs are compared by pointer, and the lines are given a job only when it has changed.
    // The end line needs no test of its own because both lines are created together.
    if (m_poStartPointCtrl != nullptr && poJob != m_poLastDatabase)
    {
        m_poStartPointCtrl->SetJob(poJob);
        m_poEndPointCtrl->SetJob(poJob);
        m_poLastDatabase = poJob;
    }
    UpdateDistance();
    GUI::StandardDialogC::UpdateCtrls();
}

void DefineQuicklineDialogC::UpdateDistance()
{
    if (m_poStartPointCtrl == nullptr || m_poDistanceCtrl == nullptr)
    {
        return;
    }
    const ODM::DbObjectC oStart = m_poStartPointCtrl->GetSelectedPointRef();
    const ODM::DbObjectC oEnd = m_poEndPointCtrl->GetSelectedPointRef();
    GMP::LineC oLine;
    bool bLine = false;
    try
    {
        const ABL::DbTransactionGuardC oTransaction(1, 0);
        // The order of the tests matters: both points must be chosen and differ before a line is
        // made from them, and the length is read only if that worked. A length of exactly 0.001
        // still counts as no line, 0.002 is shown.
        bLine = !oStart.IsNull() && !oEnd.IsNull() && !(oStart == oEnd) && MakeLineFromPoints(oStart, oEnd, oLine) &&
                oLine.GetLength() > MIN_LENGTH;
    }
    catch (const ODM::DbErrorC& oError)
    {
        // An error thrown while the line is being made leaves bLine false, so the distance is
        // emptied below.
        ABL::ReportDbError(oError, true);
    }
    if (bLine)
    {
        m_poDistanceCtrl->GetDistanceInputCtrl()->SetValue(oLine.GetLength());
    }
    else
    {
        // Emptying the field keeps the length of an earlier pair from standing beside points that
        // make no line.
        m_poDistanceCtrl->GetDistanceInputCtrl()->SetEmpty();
    }
}

void DefineQuicklineDialogC::StoreHeightMode()
{
    RefLineModelC* poModel = GetRefLineModel();
    if (poModel == nullptr || poModel->GetConfigModel() == nullptr || m_poHeightCtrl == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // The ids start at 1, so a result of 0 or less is taken as no choice and the stored mode stays
    // unchanged.
    const short nMode = m_poHeightCtrl->GetComboBoxInputCtrl()->GetSelectedId();
    if (nMode > 0)
    {
        poModel->GetConfigModel()->SetHeightMode(nMode);
    }
}
} // namespace REF
