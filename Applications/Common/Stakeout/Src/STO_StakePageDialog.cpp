/*
 * Keeps a stake-out page in step with its model and controller on the point to be staked. A choice
 * in the point control runs through OnPointIdChanged to OnComboSelectionChanged, which loads the
 * point, brings it into the grid and writes it to the model as the design position. Typed heights
 * reach the same design position through UpdateDesignHeight, and changes announced by the model or
 * its settings arrive in OnModelChanged. Controls, flags, timer and observers are shared in
 * m_poData. OnDialogCreated fills the page before attaching the model observer; the timer's
 * observer is attached from activation to deactivation.
 */
#include "STO_StakePageDialog.h"

#include "ABL/BullsEyeDrawCtrlC.h"
#include "ABL/DataManagementPointCtrlC.h"
#include "ABL/ReportDbError.h"
#include "ABL/SurveyModelC.h"
#include "GUI/AppManagerC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineNumberInputC.h"
#include "GUI/FormatValue.h"
#include "GMP/LineC.h"
#include "GUI/ModelC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbPointS.h"
#include "STO_ConfigModel.h"
#include "STO_DtmHeight.h"
#include "STO_StakePageDialogData.h"
#include "STO_StakeoutController.h"
#include "STO_StakeoutModel.h"
#include "UTL/Report.h"

namespace STO
{
namespace
{
constexpr long TEXT_MODULE = 10005;
constexpr long DTM_None = 0;
constexpr long DTM_Only = 1;
// When staking to the DTM only, UpdateCtrls writes the model's height into the design-height field
// in the Shown state alone. Editing and Entered therefore keep a redraw from overwriting what the
// surveyor typed; UpdatePage goes back to Shown.
constexpr long DTM_STATE_Shown = 0;
constexpr long DTM_STATE_Editing = 1;
constexpr long DTM_STATE_Entered = 2;
// The design-height line's announcements: an entry begun, a value entered.
constexpr long EVT_HeightEditing = 5;
constexpr long EVT_HeightEntered = GUI::BaseCtrlC::EVT_ValueEntered;
constexpr short KIND_DtmOnlyPosition = 4;
constexpr short HEIGHT_None = 0;
constexpr short HEIGHT_Given = 2;

// The job stores what it was given: the point just staked has the very coordinates.
bool IsSamePosition(const SensorData::PositionC& oA, const SensorData::PositionC& oB)
{
    return oA.GetEast() == oB.GetEast() && oA.GetNorth() == oB.GetNorth() && oA.GetHeight() == oB.GetHeight();
}

// The page stays usable; the surveyor is told what failed.
void ReportError(const ODM::DbErrorC& oError)
{
    ABL::ReportDbError(oError, true);
    UTL_ASSERT_TEXT("false");
}

// Dimensions 1 and 3 carry a height. With 0 or 2 the height member must not be shown or taken
// over, whatever number it holds.
bool HasHeight(const SensorData::PositionC& oPosition)
{
    return oPosition.GetDimension() == 1 || oPosition.GetDimension() == 3;
}
} // namespace

// A missing controller or model is reported, yet the page is still built, so the methods have to
// check both pointers before use. The model must also be a GUI::ModelC, because the dialog base
// takes it in that form.
StakePageDialogC::StakePageDialogC(long, StakeoutControllerC* poController, StakeoutModelC* poModel)
    : m_poStakeModel(poModel),
      m_poData(new StakePageDialogDataC(this, &StakePageDialogC::OnPageTimer, &StakePageDialogC::OnKey15,
                                        &StakePageDialogC::OnRefreshRequest, &StakePageDialogC::OnModelChanged,
                                        &StakePageDialogC::OnPointIdChanged, &StakePageDialogC::UpdateDesignHeight))
{
    m_poData->poStakeController = poController;
    if (poController == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poStakeController");
    }
    auto* poGuiModel = dynamic_cast<GUI::ModelC*>(poModel);
    if (poGuiModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poModel");
    }
    else if (!SetModel(poGuiModel))
    {
        UTL_ASSERT_TEXT("SetModel(poModel)");
    }
}

StakePageDialogC::~StakePageDialogC()
{
    // Controls added to the dialog belong to it; those never added are the page's.
    for (GUI::BaseCtrlC* poCtrl : {static_cast<GUI::BaseCtrlC*>(m_poData->poPointCtrl),
                                   static_cast<GUI::BaseCtrlC*>(m_poData->poHeightCtrl)})
    {
        // Deleting a control that the dialog holds would free it twice, so the page first looks
        // for it among the dialog's controls. This has to happen before m_poData goes, since the
        // pointers are kept there.
        if (poCtrl != nullptr && !IsOwnCtrl(poCtrl))
        {
            delete poCtrl;
        }
    }
    delete m_poData;
}

bool StakePageDialogC::IsOwnCtrl(const GUI::BaseCtrlC* poCtrl) const
{
    for (size_t nIndex = 0; nIndex < GetCtrlCount(); ++nIndex)
    {
        if (GetCtrlAt(nIndex) == poCtrl)
        {
            return true;
        }
    }
    return false;
}

// Reports a missing model and then returns null all the same, so a caller still needs its own
// check.
StakeoutModelC* StakePageDialogC::GetStakeoutModel() const
{
    if (m_poStakeModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poStakeModel");
    }
    return m_poStakeModel;
}

// A missing model or missing settings count as "not used". A true result therefore also proves
// that m_poStakeModel is not null, which UpdateDesignHeight relies on.
bool StakePageDialogC::IsDesignHeightUsed() const
{
    ConfigModelC* poConfig = m_poStakeModel == nullptr ? nullptr : m_poStakeModel->GetConfigModel();
    return poConfig != nullptr && poConfig->GetUseDesignHeight() == YES;
}

bool StakePageDialogC::IsDtmOnly() const
{
    ConfigModelC* poConfig = m_poStakeModel == nullptr ? nullptr : m_poStakeModel->GetConfigModel();
    return poConfig != nullptr && poConfig->GetDtmUse() == DTM_Only;
}

// The caller must have checked that the design-height line exists. A position without a height
// empties the field instead of showing 0, so a point of dimension 2 is not mistaken for one at
// height zero.
void StakePageDialogC::ShowDesignHeight(const SensorData::PositionC& oPosition)
{
    GUI::ComboLineNumberInputC* poInput = m_poData->poDesignHeightCtrl->GetDistanceInputCtrl();
    if (HasHeight(oPosition))
    {
        poInput->SetValue(oPosition.GetHeight());
    }
    else
    {
        poInput->SetEmpty();
    }
}

// Selects by the unique id when bUnique is set, otherwise by the plain point id. An empty id or a
// missing point control gives false and leaves the model alone.
bool StakePageDialogC::SelectPointId(const StringC& strId, bool bUnique)
{
    if (strId.IsEmpty() || m_poData->poPointCtrl == nullptr)
    {
        return false;
    }
    bool bSelected = false;
    try
    {
        bSelected = m_poData->poPointCtrl->SelectPoint(strId, bUnique);
    }
    catch (const ODM::DbErrorC& oError)
    {
        ReportError(oError);
    }
    // Runs after a failed selection too, so that the model follows whatever the control now holds
    // and not what was asked for.
    OnPointIdChanged(GUI::BaseCtrlC::EVT_ChoiceChanged, 0);
    return bSelected;
}

// A database error while reloading is reported and does not change the result, which is true on
// every path. The current choice is read into the model afterwards in either case.
bool StakePageDialogC::RefreshPointList()
{
    if (m_poData->poPointCtrl != nullptr)
    {
        try
        {
            m_poData->poPointCtrl->ReloadList();
        }
        catch (const ODM::DbErrorC& oError)
        {
            ReportError(oError);
        }
    }
    OnPointIdChanged(GUI::BaseCtrlC::EVT_ChoiceChanged, 0);
    return true;
}

bool StakePageDialogC::IsNextPointReached() const
{
    return m_poData->bNextPointReached;
}

ABL::DataManagementPointCtrlC* StakePageDialogC::GetPointCtrl()
{
    return m_poData->poPointCtrl;
}

// Steps to the next point of the reloaded list and steps once more when that point is the one just
// staked. The result tells whether the first step worked, while IsNextPointReached tells whether
// the last one did. Example: if the first step lands on the point just stored and the second finds
// no further point, the method returns true and IsNextPointReached gives false.
bool StakePageDialogC::SelectNextPoint()
{
    ABL::DataManagementPointCtrlC* poCtrl = m_poData->poPointCtrl;
    StakeoutModelC* poModel = GetStakeoutModel();
    if (poCtrl == nullptr || poModel == nullptr)
    {
        return false;
    }
    bool bMoved = false;
    // Cleared before the database is touched, so that the outcome of an earlier call cannot be
    // taken for this one's.
    m_poData->bNextPointReached = false;
    try
    {
        poCtrl->ReloadList();
        bMoved = poCtrl->SelectNext();
        m_poData->bNextPointReached = bMoved;
        ODM::DbPointS oPoint;
        if (bMoved && poCtrl->GetJob()->LoadPoint(poCtrl->GetSelectedPoint(), oPoint) &&
            IsSamePosition(StakeoutControllerC::PositionOf(oPoint), poModel->GetLastPos()))
        {
            m_poData->bNextPointReached = poCtrl->SelectNext();
        }
    }
    catch (const ODM::DbErrorC& oError)
    {
        // The error may come after the first step has already set the flag, for instance while the
        // point is loaded, so it is cleared again here.
        m_poData->bNextPointReached = false;
        ReportError(oError);
        return false;
    }
    OnPointIdChanged(GUI::BaseCtrlC::EVT_ChoiceChanged, 0);
    return bMoved;
}

// Writes the chosen point's id to the stake-out model and the survey model, and its unique id to
// the stake-out model, then returns its position. With nothing chosen, or a point that cannot be
// loaded, all three are emptied and an empty position comes back. The caller checks the point
// control and the survey model beforehand and catches the database errors.
SensorData::PositionC StakePageDialogC::ReadSelectedPosition(StakeoutModelC& oModel)
{
    ABL::DataManagementPointCtrlC* poCtrl = m_poData->poPointCtrl;
    ABL::SurveyModelC* poSurvey = oModel.GetSurveyModel();
    SensorData::PositionC oPosition;
    ODM::DbPointS oPoint;
    const ODM::DbObjectC& oRef = poCtrl->GetSelectedPoint();
    if (oRef.IsNull() || !poCtrl->GetJob()->LoadPoint(oRef, oPoint))
    {
        oModel.SetStakePtId(StringC());
        oModel.SetStakePtIdUnique(StringC());
        poSurvey->SetPointId(StringC());
        return oPosition;
    }
    oModel.SetStakePtId(oPoint.m_strId);
    oModel.SetStakePtIdUnique(poCtrl->GetUniqueId());
    poSurvey->SetPointId(oPoint.m_strId);
    return StakeoutControllerC::PositionOf(oPoint);
}

// Reads the chosen point and makes it the design position. Model, survey model, settings,
// controller and point control must all be there; otherwise the lack is reported and nothing
// changes.
void StakePageDialogC::OnComboSelectionChanged()
{
    UTL_LOG(UTL::LOG_Debug, "STO::StakePageDialogC::OnComboSelectionChanged(void)\n");
    StakeoutModelC* poModel = GetStakeoutModel();
    StakeoutControllerC* poController = m_poData->poStakeController;
    if (poModel == nullptr || poModel->GetSurveyModel() == nullptr || poModel->GetConfigModel() == nullptr ||
        poController == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (m_poData->poPointCtrl == nullptr)
    {
        UTL_ASSERT_TEXT("0 != pDMPtCtrl");
        return;
    }
    SensorData::PositionC oPosition;
    try
    {
        oPosition = ReadSelectedPosition(*poModel);
    }
    catch (const ODM::DbErrorC& oError)
    {
        ReportError(oError);
        // After a database error the page goes on with an empty position, so that the design point
        // staked before does not stay in force under a new choice.
        oPosition = SensorData::PositionC();
    }
    // A position that cannot be brought into the grid would be staked in the wrong units.
    if (oPosition.GetDimension() != 0 && !poController->ConvertToGrid(oPosition))
    {
        return;
    }
    // Comes after the grid conversion, so the DTM is asked at grid coordinates. A false result
    // marks the point as outside the DTM and turns the reminder on; a true one takes both back.
    if (poModel->GetConfigModel()->GetDtmUse() != DTM_None && !poController->IsDtmMissing())
    {
        const bool bInside = ComputeDtmHeight(poModel->GetDtm(), oPosition, nullptr);
        poController->SetOutsideDtm(!bInside);
        poController->EnableDtmReminder(!bInside);
    }
    // The model must have the new position before the redraw below, because UpdateCtrls may read
    // the design height back from it.
    poModel->SetDesignPos(oPosition);
    if (IsDesignHeightUsed() && m_poData->poDesignHeightCtrl != nullptr)
    {
        ShowDesignHeight(oPosition);
    }
    poController->UpdateBullsEye();
    UpdateCtrls();
}

void StakePageDialogC::AppendPrefixSuffix()
{
    if (StakeoutModelC* poModel = GetStakeoutModel())
    {
        m_poData->AppendPrefixSuffix(*poModel);
    }
}

void StakePageDialogC::OnPointIdChanged(long lMessage, long)
{
    StakeoutControllerC* poController = m_poData->poStakeController;
    UTL_LOG(UTL::LOG_Debug,
            "STO::StakePageDialogC::OnPointIdChanged(int unMsg=%i, int /*ulId*/), isAddingPrefixSuffixNecessary=%s\n",
            static_cast<int>(lMessage),
            poController != nullptr && poController->IsAddingPrefixSuffixNecessary() ? "true" : "false");
    if (lMessage == GUI::BaseCtrlC::EVT_ChoiceChanged)
    {
        OnComboSelectionChanged();
        // The prefix and suffix are added after the choice was read, since reading it writes the
        // ids anew and would drop them. Resetting the controller's flag makes this happen once per
        // request.
        if (poController != nullptr && poController->IsAddingPrefixSuffixNecessary())
        {
            AppendPrefixSuffix();
            poController->SetAddingPrefixSuffixNecessary(false);
        }
    }
    else if (lMessage == EVT_PointListChanged && m_poStakeModel != nullptr)
    {
        // A changed list is passed on as a design-height change. When that notice comes back to
        // OnModelChanged, it is the case that reloads the point list and reads the choice again.
        m_poStakeModel->GetNotifier().Notify(StakeoutModelC::CHG_DesignHeight);
    }
}

// One observer serves both the stake-out model and its settings, so change ids from both arrive in
// this one switch and must not overlap.
void StakePageDialogC::OnModelChanged(long lChangeId, long)
{
    StakeoutModelC* poModel = m_poStakeModel;
    if (poModel == nullptr)
    {
        return;
    }
    switch (lChangeId)
    {
    case CHG_PointSettings:
        OnPointIdChanged(GUI::BaseCtrlC::EVT_ChoiceChanged, 0);
        break;
    case StakeoutModelC::CHG_StakePtIdUnique:
        // An id the control already shows is skipped. Without that comparison, an id that this
        // page had just copied from the control to the model could start another selection.
        if (!poModel->GetStakePtIdUnique().IsEmpty() && m_poData->poPointCtrl != nullptr &&
            !(poModel->GetStakePtIdUnique() == m_poData->poPointCtrl->GetUniqueId()) &&
            !SelectPointId(poModel->GetStakePtIdUnique(), true))
        {
            UTL_ASSERT_TEXT("SelectPointId(poModel->GetStakePtIdUnique(), true )");
        }
        break;
    case StakeoutModelC::CHG_DesignPos:
        if (IsDesignHeightUsed() && m_poData->poDesignHeightCtrl != nullptr)
        {
            ShowDesignHeight(poModel->GetDesignPos());
        }
        break;
    case StakeoutModelC::CHG_DesignHeight:
        if (!RefreshPointList())
        {
            UTL_ASSERT_TEXT("RefreshPointList()");
        }
        break;
    // Reads the present choice again without reloading the list, unlike CHG_DesignHeight above.
    case StakeoutModelC::CHG_PointList:
        OnComboSelectionChanged();
        break;
    case ConfigModelC::CHG_BullsEye:
        UpdateCtrls();
        break;
    default:
        break;
    }
}

long StakePageDialogC::UpdateInfoText(long lMode)
{
    return lMode;
}

void StakePageDialogC::OnKey15(long lId, long)
{
    if (lId == 15)
    {
        OnRefreshRequest(lId, 0);
    }
}

void StakePageDialogC::OnRefreshRequest(long, long)
{
    // Has to be set before UpdatePage, which uses it up: the design height in force before the
    // refresh is then put back after the point has been read anew.
    m_poData->bDesignHeightPending = true;
    UpdatePage(0, 0);
    UpdateCtrls();
}

// Handles the two announcements of the design-height line: the start of an entry just changes the
// state, and a finished entry changes the design position. The model pointer needs no check of its
// own, because IsDesignHeightUsed is false without a model.
void StakePageDialogC::UpdateDesignHeight(long lEvent, long)
{
    StakeoutModelC* poModel = m_poStakeModel;
    StakeoutControllerC* poController = m_poData->poStakeController;
    if (!IsDesignHeightUsed() || poController == nullptr)
    {
        return;
    }
    if (lEvent == EVT_HeightEditing)
    {
        poController->SetDtmStakeState(DTM_STATE_Editing);
        return;
    }
    if (lEvent != EVT_HeightEntered || m_poData->poDesignHeightCtrl == nullptr)
    {
        return;
    }
    SensorData::PositionC oPosition = poModel->GetDesignPos();
    GUI::ComboLineNumberInputC* poInput = m_poData->poDesignHeightCtrl->GetDistanceInputCtrl();
    // An emptied field stores 0.0 with the kind HEIGHT_None, while a typed 0 stores the same
    // number as HEIGHT_Given. The kind, not the number, tells the two apart.
    oPosition.SetHeight(poInput->IsEmpty() ? 0.0 : poInput->GetValue());
    oPosition.SetHeightKind(poInput->IsEmpty() ? HEIGHT_None : HEIGHT_Given);
    if (IsDtmOnly())
    {
        oPosition.SetCoordinateKind(KIND_DtmOnlyPosition);
    }
    poModel->SetDesignPos(oPosition);
    poController->SetDtmStakeState(DTM_STATE_Entered);
    poController->UpdateBullsEye();
    UpdateCtrls();
}

// Brings the whole page up to date and may run many times: on creation and at every refresh. The
// order matters, as the point is taken from the model first, then the choice is read, and a
// pending design height is put back last of these.
void StakePageDialogC::UpdatePage(long, long)
{
    StakeoutModelC* poModel = GetStakeoutModel();
    StakeoutControllerC* poController = m_poData->poStakeController;
    if (poModel == nullptr || poController == nullptr)
    {
        return;
    }
    const bool bDesignHeight = IsDesignHeightUsed() && m_poData->poDesignHeightCtrl != nullptr;
    // The check for an existing attachment keeps repeated calls from attaching the observer twice.
    // A point typed by hand does not follow the list, so its choice is not observed.
    if (!m_poData->bManualPoint && m_poData->poPointCtrl != nullptr &&
        !m_poData->oPointObserver.IsAttachedTo(&m_poData->poPointCtrl->GetSubject()))
    {
        m_poData->poPointCtrl->GetSubject().Attach(&m_poData->oPointObserver);
    }
    if (bDesignHeight && !m_poData->oDesignHeightObserver.IsAttachedTo(&m_poData->poDesignHeightCtrl->GetSubject()))
    {
        m_poData->poDesignHeightCtrl->GetSubject().Attach(&m_poData->oDesignHeightObserver);
    }
    // Kept before the next two steps, since both can overwrite the design position. Example: the
    // surveyor typed 12.5 for a point stored at 10.0; reading the choice puts 10.0 back into the
    // model, and a pending refresh then restores 12.5 from this copy.
    const SensorData::PositionC oBefore = poModel->GetDesignPos();
    TakeModelsPoint(*poModel);
    if (!m_poData->bManualPoint)
    {
        OnPointIdChanged(GUI::BaseCtrlC::EVT_ChoiceChanged, 0);
    }
    if (bDesignHeight && m_poData->bDesignHeightPending)
    {
        // The height taken over is the one the point had before the choice was read anew.
        SensorData::PositionC oPosition = poModel->GetDesignPos();
        const bool bHeight = HasHeight(oBefore);
        oPosition.SetHeight(bHeight ? oBefore.GetHeight() : 0.0);
        oPosition.SetHeightKind(bHeight ? HEIGHT_Given : HEIGHT_None);
        if (IsDtmOnly())
        {
            oPosition.SetCoordinateKind(KIND_DtmOnlyPosition);
        }
        poModel->SetDesignPos(oPosition);
        ShowDesignHeight(oBefore);
        m_poData->bDesignHeightPending = false;
        poController->UpdateBullsEye();
        UpdateCtrls();
    }
    // A point id left in the model under this name asks for a point to be chosen. It is matched as
    // a plain id, not as a unique one.
    StringC strPtId;
    if (poModel->GetValue(StringC(L"PtSelect"), strPtId) && !SelectPointId(strPtId, false))
    {
        UTL_ASSERT_TEXT("SelectPointId(strPtId, false)");
    }
    if (IsDtmOnly() && m_poData->poDesignHeightCtrl != nullptr)
    {
        poController->SetDtmStakeState(DTM_STATE_Shown);
    }
    // With a point typed by hand the height line gets the focus if there is one, otherwise the
    // point control. A control that is not in the dialog is passed over.
    GUI::BaseCtrlC* poFocus = m_poData->bManualPoint && m_poData->poHeightCtrl != nullptr
                                  ? static_cast<GUI::BaseCtrlC*>(m_poData->poHeightCtrl)
                                  : m_poData->poPointCtrl;
    if (poFocus != nullptr && IsOwnCtrl(poFocus))
    {
        SetFocus(poFocus->GetId());
    }
}

void StakePageDialogC::UpdateCtrls()
{
    StakeoutModelC* poModel = m_poStakeModel;
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poStakeModel");
        UTL_ASSERT_TEXT("false");
        return;
    }
    StakeoutControllerC* poController = m_poData->poStakeController;
    if (IsDtmOnly() && m_poData->poDesignHeightCtrl != nullptr && poController != nullptr && IsDesignHeightUsed() &&
        poController->GetDtmStakeState() == DTM_STATE_Shown)
    {
        ShowDesignHeight(poModel->GetDesignPos());
    }
    GeneralDialogC::UpdateCtrls();
}

void StakePageDialogC::ToggleBlink()
{
    m_poData->bBlinking = !m_poData->bBlinking;
    if (m_poData->bBlinking)
    {
        // The timer counts in ticks, so the period is divided by the tick length; the same number
        // serves as first delay and as repeat.
        const unsigned long ulTicks = BLINK_MS / GUI::TimerC::TickLength;
        m_poData->oPageTimer.Start(ulTicks, ulTicks);
    }
    else
    {
        m_poData->oPageTimer.Stop();
    }
    if (m_poStakeModel != nullptr && m_poStakeModel->GetConfigModel() != nullptr)
    {
        // Sent when blinking starts and when it stops. The notice carries just the change id, so a
        // listener has to ask IsBlinking for the new state.
        m_poStakeModel->GetConfigModel()->GetNotifier().Notify(CHG_Blink);
    }
}

void StakePageDialogC::RefreshTitle()
{
    ConfigModelC* poConfig = m_poStakeModel == nullptr ? nullptr : m_poStakeModel->GetConfigModel();
    // The title is replaced when a height offset is in use and differs from 0.0; otherwise the
    // present title is left as it is.
    if (poConfig == nullptr || poConfig->GetUseHeightOffset() != YES || poConfig->GetHeightOffset() == 0.0)
    {
        return;
    }
    SetTitle(StringC(StringC(TEXT_MODULE, TOK_HeightOffset).Std() + L": " +
                     GUI::FormatLength(poConfig->GetHeightOffset(), 0).Std()));
}

void StakePageDialogC::OnDialogCreated()
{
    StakeoutModelC* poModel = GetStakeoutModel();
    if (m_poData->poStakeController != nullptr)
    {
        // Must be known before UpdatePage, which decides by it whether to observe and read the
        // point list and where the focus goes.
        m_poData->bManualPoint = m_poData->poStakeController->IsManualStake();
    }
    UpdatePage(0, 0);
    StringC strManualId;
    if (poModel != nullptr && poModel->GetSurveyModel() != nullptr &&
        poModel->GetValue(StringC(L"ManPtID"), strManualId))
    {
        // Set after UpdatePage, because reading a choice there writes the survey model's point id
        // and would replace the one typed by hand.
        poModel->GetSurveyModel()->SetPointId(strManualId);
    }
    if (poModel != nullptr)
    {
        // Attached once the page is filled, so that the changes made while filling it do not come
        // back through this attachment.
        poModel->GetNotifier().Attach(&m_poData->oModelObserver);
        if (poModel->GetConfigModel() != nullptr)
        {
            poModel->GetConfigModel()->GetNotifier().Attach(&m_poData->oModelObserver);
        }
    }
    RefreshTitle();
}

void StakePageDialogC::TakeModelsPoint(StakeoutModelC& oModel)
{
    // Held as a copy, because SelectPointId makes the model's unique id change while the selection
    // is still running.
    const StringC strUnique = oModel.GetStakePtIdUnique();
    if (!m_poData->bManualPoint && m_poData->poPointCtrl != nullptr && !strUnique.IsEmpty() &&
        !(strUnique == m_poData->poPointCtrl->GetUniqueId()) && !SelectPointId(strUnique, true))
    {
        UTL_ASSERT_TEXT("SelectPointId(poModel->GetStakePtIdUnique(), true)");
    }
}

void StakePageDialogC::OnDialogActivated()
{
    UTL_LOG(UTL::LOG_Debug, "STO::StakePageDialogC::OnDialogActivated(void)\n");
    GeneralDialogC::OnDialogActivated();
    if (m_poStakeModel != nullptr)
    {
        // The model's point may have changed while the page was inactive, so it is compared with
        // the control's choice again. Nothing happens when both hold the same unique id.
        TakeModelsPoint(*m_poStakeModel);
    }
    m_poData->bPageActive = true;
    m_poData->oPageTimer.GetSubject().Attach(&m_poData->oTimerObserver);
    bool bIndividualPrefix = false;
    if (m_poStakeModel != nullptr)
    {
        m_poStakeModel->GetValue(StringC(L"IndivPrefix"), bIndividualPrefix);
    }
    UTL_LOG(UTL::LOG_Debug, "GetValue(IndivPrefix, ...)=%s\n", bIndividualPrefix ? "true" : "false");
    // Works apart from the controller's one-time flag: the prefix and suffix are added at each
    // activation for which the model gives this value as true.
    if (bIndividualPrefix)
    {
        AppendPrefixSuffix();
    }
}

void StakePageDialogC::OnDialogDeactivated()
{
    // Detached before the timer stops, so no further tick reaches the page. The next activation
    // attaches the observer again.
    m_poData->oTimerObserver.DetachAll();
    m_poData->oPageTimer.Stop();
    GeneralDialogC::OnDialogDeactivated();
    m_poData->bPageActive = false;
}

// Zeroes the coordinates and both kinds but keeps the dimension. A cleared position of dimension 3
// therefore still passes HasHeight, with a height of 0.0.
void StakePageDialogC::ClearPosition(SensorData::PositionC& oPosition)
{
    oPosition = SensorData::PositionC(0.0, 0.0, 0.0, oPosition.GetDimension(), 0);
    oPosition.SetHeightKind(0);
}

// This is the same flag as the hand-typed point's: setting it also keeps UpdatePage from reading
// the list's choice and moves the focus to the height line.
void StakePageDialogC::SetIdEdited(bool bEdited) { m_poData->bManualPoint = bEdited; }
bool StakePageDialogC::IsIdEdited() const { return m_poData->bManualPoint; }
bool StakePageDialogC::IsBlinking() const { return m_poData->bBlinking; }
void StakePageDialogC::SetApplyDesignHeight(bool bApply) { m_poData->bDesignHeightPending = bApply; }
bool StakePageDialogC::IsApplyDesignHeight() const { return m_poData->bDesignHeightPending; }
bool StakePageDialogC::IsPageActive() const { return m_poData->bPageActive; }
// Just stores the pointer; UpdatePage attaches the observer later. If the control is never added
// to the dialog, the destructor deletes it, so it must come from new.
void StakePageDialogC::SetPointCtrl(ABL::DataManagementPointCtrlC* poCtrl) { m_poData->poPointCtrl = poCtrl; }
ABL::DataManagementPointCtrlC* StakePageDialogC::GetPointCtrlPtr() const { return m_poData->poPointCtrl; }
void StakePageDialogC::SetHeightCtrl(GUI::ComboLineCtrlC* poCtrl) { m_poData->poHeightCtrl = poCtrl; }
GUI::ComboLineCtrlC* StakePageDialogC::GetHeightCtrl() const { return m_poData->poHeightCtrl; }
void StakePageDialogC::SetDesignHeightCtrl(GUI::ComboLineCtrlC* poCtrl)
{
    m_poData->poDesignHeightCtrl = poCtrl;
    // A line laid out anew when the settings change takes typed heights at once.
    if (poCtrl != nullptr && !m_poData->oDesignHeightObserver.IsAttachedTo(&poCtrl->GetSubject()))
    {
        poCtrl->GetSubject().Attach(&m_poData->oDesignHeightObserver);
    }
}
GUI::ComboLineCtrlC* StakePageDialogC::GetDesignHeightCtrl() const { return m_poData->poDesignHeightCtrl; }
StakeoutControllerC* StakePageDialogC::GetStakeoutController() const { return m_poData->poStakeController; }
OBS::ObserverC* StakePageDialogC::GetKeyObserver() { return &m_poData->oKeyObserver; }
OBS::ObserverC* StakePageDialogC::GetModelObserver() { return &m_poData->oModelObserver; }
OBS::ObserverC* StakePageDialogC::GetDesignHeightObserver() { return &m_poData->oDesignHeightObserver; }

// oDelta decides whether there is anything to show, and dShown is the number displayed. An invalid
// delta, or a number the field refuses, leaves the field empty. A page without this line is passed
// over silently.
void StakePageDialogC::ShowDelta(long lId, const DeltaValueC& oDelta, double dShown, unsigned long ulLabel)
{
    auto* poLine = dynamic_cast<GUI::ComboLineCtrlC*>(GetCtrl(lId));
    auto* poInput = poLine == nullptr ? nullptr : dynamic_cast<GUI::ComboLineNumberInputC*>(poLine->GetInputCtrl());
    if (poInput == nullptr)
    {
        return;
    }
    poLine->SetLabel(TEXT_MODULE, ulLabel);
    if (!oDelta.IsValid() || !poInput->SetValue(dShown))
    {
        poInput->SetEmpty();
    }
}

// Once added, the control belongs to the dialog although it comes in by reference, and
// ReplaceBullsEye may delete it later. It therefore has to be made with new.
bool StakePageDialogC::AddBullsEye(ABL::BullsEyeDrawCtrlC& oBullsEye, long lId)
{
    oBullsEye.SetId(lId);
    oBullsEye.SetDisplayFlags(1, 1, 1, 1);
    return AddCtrl(&oBullsEye);
}

void StakePageDialogC::PlaceLines(const PlacedLinesS& oLines, ABL::BullsEyeDrawCtrlC* poBullsEye)
{
    short nLeft = 0, nTop = 0, nRight = 0, nBottom = 0;
    GetClientRect(nLeft, nTop, nRight, nBottom);
    const int nBullsEyeWidth = poBullsEye != nullptr ? poBullsEye->GetSize() : 0;
    // A wide display keeps the bull's-eye on the right, the lines left of it with their
    // values under their captions; a high one has full-width lines above a centred one.
    const bool bWide = GUI::AppManagerC::Instance().IsLandscapeDisplay();
    const auto eFormat = bWide ? GUI::ComboLineCtrlC::VF_Portrait : GUI::ComboLineCtrlC::VF_Landscape;
    int nBullsEyeX = bWide ? nRight - nLeft + 1 - nBullsEyeWidth + nLeft
                           : (nRight - nLeft + 1) / 2 - nBullsEyeWidth / 2 + nLeft;
    const int nWidth = bWide ? nRight - nLeft - nBullsEyeWidth - 19 : nRight - nLeft - 19;
    const int nRowStep = bWide ? 80 : 37;
    const int nLowerGap = bWide ? 128 : 37;
    // An odd position moves one pixel to the left, so 141 becomes 140.
    nBullsEyeX -= nBullsEyeX % 2;
    const int nX = nLeft + 10;
    // With the top at 0, a high display puts the rows at 2, 39 and 76 and the bull's-eye at 113. A
    // wide one puts the rows at 2, 82 and 210 and the bull's-eye at the top.
    int nY = nTop + 2;
    // A line the page does not have is skipped, but its row stays free, since the row position is
    // advanced outside. The name serves the reports alone.
    const auto Place = [&](long lId, const std::string& strName) {
        auto* poLine = dynamic_cast<GUI::ComboLineCtrlC*>(GetCtrl(lId));
        if (poLine == nullptr)
            return;
        if (!poLine->SetViewFormat(eFormat))
            UTL_ASSERT_TEXT((strName + "->SetViewFormat(eViewFormat)").c_str());
        if (!poLine->SetWidth(static_cast<unsigned short>(nWidth)))
            UTL_ASSERT_TEXT((strName + "->SetWidth((unsigned short)nComboLineWidth)").c_str());
        if (!poLine->SetPosition(static_cast<short>(nX), static_cast<short>(nY)))
            UTL_ASSERT_TEXT((strName + "->SetPosition(nPosX, nPosY)").c_str());
    };
    // The point chosen from the job and the one typed by hand share a row: one of them shows.
    Place(oLines.lPoint, "pDmPtCtrl");
    Place(oLines.lManualPoint, "GetManPtIdCtrl()");
    nY += nRowStep;
    Place(oLines.lHeight, "GetHtCtrl()");
    nY += nLowerGap;
    Place(oLines.lLower, oLines.pszLower);
    if (poBullsEye != nullptr &&
        !poBullsEye->SetPosition(static_cast<short>(nBullsEyeX), static_cast<short>(bWide ? nTop : nY + nRowStep)))
    {
        UTL_ASSERT_TEXT("GetBullsEyeCtrl()->SetPosition(nDrawCtrlPosX, nPosY)");
    }
}

// Puts poNew in the place of poOld under the given id. On true the old control has been deleted,
// and pointers to it must be dropped; on false it stays in the dialog and poNew remains with the
// caller. Passing the same control twice is refused, as the delete would free the one on show.
bool StakePageDialogC::ReplaceBullsEye(ABL::BullsEyeDrawCtrlC* poOld, ABL::BullsEyeDrawCtrlC* poNew, long lId)
{
    if (poNew == nullptr || poOld == nullptr || poNew == poOld)
        return false;
    poNew->SetId(lId);
    poNew->SetDisplayFlags(1, 1, 1, 1);
    poNew->SetPosition(poOld->GetPosX(), poOld->GetPosY());
    if (!ReplaceCtrl(poOld, poNew))
        return false;
    delete poOld;
    return true;
}

void StakePageDialogC::ShowBullsEyeSettings(ABL::BullsEyeDrawCtrlC& oBullsEye, const ConfigModelC& oConfig, int nMode)
{
    oBullsEye.SetPositionTolerance(oConfig.GetPosCheck() == YES ? ABL::BullsEyeDrawCtrlC::PT_Circle
                                                                : ABL::BullsEyeDrawCtrlC::PT_None,
                                   oConfig.GetPosLimit(), 0.0);
    // The single height limit serves both ways: 0.05 allows from 0.05 down to -0.05.
    oBullsEye.SetHeightTolerance(oConfig.GetHtCheck() == YES, oConfig.GetHtLimit(), -oConfig.GetHtLimit());
    oBullsEye.SetPolarMode(oConfig.GetStakeMode() == 0);
    oBullsEye.SetOrientationMode(nMode);
    oBullsEye.SetOption(oConfig.GetBullsEyeOption() == YES);
}

// Gives the bull's-eye what the orientation setting refers to: 2 the last point, 3 and 4 the
// controller's orientation point under the id to stake or to store, 5 and 6 the model's line. If
// that point has no plan position, or the line is missing or empty, nothing is set and the
// bull's-eye keeps what it had. Other settings set nothing here either.
void StakePageDialogC::ShowBullsEyeReference(ABL::BullsEyeDrawCtrlC& oBullsEye, StakeoutModelC& oModel,
                                             const ConfigModelC& oConfig) const
{
    const auto Point = [](const SensorData::PositionC& oPosition) {
        return GMP::Point3DC(oPosition.GetEast(), oPosition.GetNorth(), oPosition.GetHeight());
    };
    const long lOrientation = oConfig.GetOrientation();
    const StakeoutControllerC* poController = GetStakeoutController();
    const GMP::LineC* poLine = oModel.GetOriLine();
    if (lOrientation == 2 && oModel.GetLastPos().HasPlan())
        oBullsEye.SetReferencePoint(Point(oModel.GetLastPos()), oModel.GetLastPtId());
    else if ((lOrientation == 3 || lOrientation == 4) && poController != nullptr &&
             poController->GetOrientationPos().HasPlan())
        oBullsEye.SetReferencePoint(Point(poController->GetOrientationPos()),
                                    lOrientation == 3 ? oConfig.GetOrientPointStake() : oConfig.GetOrientPointStore());
    else if ((lOrientation == 5 || lOrientation == 6) && poLine != nullptr && !poLine->IsEmpty())
        oBullsEye.SetAlignment(*poLine);
}
} // namespace STO
