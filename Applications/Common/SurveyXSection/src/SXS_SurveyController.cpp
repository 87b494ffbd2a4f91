/*
 * Drives the cross-section survey: key presses, closing child controllers and position events come
 * in here and are passed on to the template helper, the survey page or a child controller. The
 * template helper, reached through the survey model, holds the state of the walk along a template;
 * F4 starts or stops it and the step keys need it started. After such a change the template
 * element is refreshed first, then the distance, then the page. Child controllers are registered
 * under fixed ids when first needed, and closing one runs the activation again while the survey is
 * active.
 */
#include "SXS_SurveyController.h"

#include "ABL/AveragedPointReportC.h"
#include "ABL/ControllerFactoryContainerC.h"
#include "ABL/DBCommonFunctionsC.h"
#include "ABL/DMPointEditControllerC.h"
#include "TmqDataBase/DbTransactionGuardC.h"
#include "ABLMap/MapDialogC.h"
#include "ABL/MeasSysUtilC.h"
#include "ABL/PointStoreC.h"
#include "ABL/ReportDbError.h"
#include "ABL/SurveyModelC.h"
#include "GUI/AppC.h"
#include "GUI/TabbedDialogC.h"
#include "MAT/Inverse.h"
#include "ODM/DbApplicationC.h"
#include "SXS_ConfigModel.h"
#include "SXS_SurveyDialog.h"
#include "SXS_SurveyGui.h"
#include "SXS_SurveyPage.h"
#include "SXS_SxsSurveyModel.h"
#include "SXS_TemplateHelper.h"
#include "SXS_TemplateManagement.h"
#include "SXS_TemplateModel.h"
#include "UTL/Report.h"

namespace SXS
{
namespace
{
constexpr unsigned long TOK_Previous = 45;
constexpr unsigned long TOK_Next = 46;
// Looked up under application 0, while the two tokens above go with AT_XSection.
constexpr unsigned long TOK_AveragingOff = 6083;
} // namespace

SurveyControllerC::SurveyControllerC() : m_oControllerSelector(this)
{
    // GetGnssTpsCtrl answers with one of these ids in OnF5Pressed, so both surveys must be
    // registered under exactly these two.
    m_oControllerSelector.SetControllerIds(CTL_GpsSurvey, CTL_TpsSurvey);
}

ABL::SurveyModelC* SurveyControllerC::GetSurveyModel() const
{
    auto* poModel = dynamic_cast<ABL::SurveyModelC*>(GetModel());
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0!=poModel");
    }
    return poModel;
}

// Null when the dialog is not tabbed or holds no survey page, so callers have to test the result.
SurveyPageDialogC* SurveyControllerC::GetSurveyPage() const
{
    auto* poTabDlg = dynamic_cast<GUI::TabbedDialogC*>(GetDialog(DLG_Survey));
    if (poTabDlg == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return nullptr;
    }
    short nTabIdx = GUI::TabbedDialogC::NO_PAGE;
    auto* poPageSurvey = dynamic_cast<SurveyPageDialogC*>(poTabDlg->GetDialogForId(SurveyDialogC::PAGE_Survey, nTabIdx));
    if (poPageSurvey == nullptr)
    {
        UTL_ASSERT_TEXT("0 != pPageSurvey");
    }
    return poPageSurvey;
}

void SurveyControllerC::OnControllerActivated()
{
    // What ran in front of the survey may have changed the job's points.
    m_oReadPoint = ODM::DbObjectC();
    // Runs before the base class activates the map view, and again after each child controller
    // closes while the survey is active, so an implementation must stand being called repeatedly.
    SetupApplication();
    MapViewControllerC::OnControllerActivated();
}

// Ends a walk that is still running, after the base class has been deactivated. A failed stop is
// only reported; the second IsStarted check catches a helper that answered Sxs_Ok but kept
// running.
void SurveyControllerC::OnControllerDeactivated(long lExitCode)
{
    MapViewControllerC::OnControllerDeactivated(lExitCode);
    SxsSurveyModelC* poModel = GetSxsSurveyModel();
    if (poModel == nullptr || poModel->GetConfigModel() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    TemplateHelperC* poTemplateHelper = poModel->GetTemplateHelper();
    if (poTemplateHelper == nullptr)
    {
        UTL_ASSERT_TEXT("0!=poTemplateHelper");
        return;
    }
    if (poTemplateHelper->IsStarted() && Sxs_Ok != poTemplateHelper->StopMeas())
    {
        UTL_ASSERT_TEXT("Sxs_Ok == poTemplateHelper->StopMeas()");
    }
    if (poTemplateHelper->IsStarted())
    {
        UTL_ASSERT_TEXT("!poTemplateHelper->IsStarted()");
    }
}

// One key with three outcomes, chosen by the helper's state: a running walk stops, a stopped one
// starts with the template named on the page, and with no templates at all the template list
// opens.
void SurveyControllerC::OnF4Pressed()
{
    SxsSurveyModelC* poModel = GetSxsSurveyModel();
    TemplateHelperC* poTemplateHelper = poModel == nullptr ? nullptr : poModel->GetTemplateHelper();
    SurveyPageDialogC* poPage = poTemplateHelper == nullptr ? nullptr : GetSurveyPage();
    if (GetSurveyModel() == nullptr || poModel->GetConfigModel() == nullptr || poPage == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (poTemplateHelper->IsStarted())
    {
        if (Sxs_Ok != poTemplateHelper->StopMeas())
        {
            UTL_ASSERT_TEXT("Sxs_Ok == poTemplateHelper->StopMeas()");
        }
    }
    else if (poTemplateHelper->GetNumOfTemplates() != 0)
    {
        StringC strTemplateName;
        poPage->GetTemplateName(strTemplateName);
        if (Sxs_Ok != poTemplateHelper->StartMeas(strTemplateName))
        {
            UTL_ASSERT_TEXT("Sxs_Ok == poTemplateHelper->StartMeas( strTemplateName )");
        }
    }
    else
    {
        // No walk was started or stopped on this path, so the refresh below is skipped; when the
        // list closes, OnActiveControllerClosed brings the survey up to date.
        OpenTemplateList();
        return;
    }
    // Reached after a failed start or stop as well, so keys and page show the state the helper
    // really has. The distance depends on the current element and is renewed before the page is
    // updated.
    UpdateFunctionKeys();
    poPage->RefreshTemplateElement();
    UpdateDistToLast();
    UpdateSurveyPage();
}

// Shows the message first and the list after it. The caller must already have checked that the
// survey model exists, because it is used here without a test.
void SurveyControllerC::OpenTemplateList()
{
    ShowNoTemplateMessage();
    SxsSurveyModelC* poModel = GetSxsSurveyModel();
    // The list stays registered after it closed: the same one opens again.
    if (GetController(CTL_Template) == nullptr)
    {
        auto* poController = new TemplatesManagementControllerC();
        auto* poTemplateModel = new TemplateModelC();
        // The list works on the survey's own configuration and template helper, not on copies, so
        // templates made there are known to the next F4.
        poTemplateModel->SetSurveyModel(GetSurveyModel());
        poTemplateModel->SetConfigModel(poModel->GetConfigModel());
        poTemplateModel->SetTemplateHelper(poModel->GetTemplateHelper());
        if (!poController->SetModel(poTemplateModel))
        {
            UTL_ASSERT_TEXT("poController->SetModel( poTemplateModel )");
        }
        if (!AddController(CTL_Template, poController))
        {
            UTL_ASSERT_TEXT("AddController( CTL_Template, poController )");
        }
    }
    if (!SetActiveController(CTL_Template, true))
    {
        UTL_ASSERT_TEXT("SetActiveController(CTL_Template, true)");
    }
}

// Moves the running walk by one element, on for true and back for false. Without a started walk
// nothing moves; UpdateTemplateFunctionKeys offers the two step keys only while one runs.
void SurveyControllerC::StepElement(bool bNext)
{
    SxsSurveyModelC* poModel = GetSxsSurveyModel();
    TemplateHelperC* poTemplateHelper = poModel == nullptr ? nullptr : poModel->GetTemplateHelper();
    SurveyPageDialogC* poPage = poTemplateHelper == nullptr ? nullptr : GetSurveyPage();
    if (poPage == nullptr || !poTemplateHelper->IsStarted())
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (bNext && Sxs_Ok != poTemplateHelper->NextElement())
    {
        UTL_ASSERT_TEXT("Sxs_Ok == poTemplateHelper->NextElement()");
    }
    if (!bNext && Sxs_Ok != poTemplateHelper->PreviousElement())
    {
        UTL_ASSERT_TEXT("Sxs_Ok == poTemplateHelper->PreviousElement()");
    }
    // Done even when the helper refused the step, so the page shows the element that is current
    // now.
    poPage->RefreshTemplateElement();
    UpdateDistToLast();
    UpdateSurveyPage();
}

void SurveyControllerC::OnShiftF3Pressed()
{
    StepElement(false);
}

void SurveyControllerC::OnShiftF4Pressed()
{
    StepElement(true);
}

void SurveyControllerC::OnF5Pressed()
{
    SxsSurveyModelC* poModel = GetSxsSurveyModel();
    if (poModel == nullptr || poModel->GetTemplateHelper() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (GetController(CTL_TpsSurvey) == nullptr)
    {
        // Only the surveys the framework has are made.
        const ABL::ControllerFactoryContainerC* poFactory = ABL::ControllerFactoryContainerC::Instance();
        // Both surveys are made although just one opens now: SetupMeasSysChange takes them as a
        // pair, and OnActiveControllerClosed removes them as a pair, so the next F5 after a close
        // builds new ones.
        GUI::ControllerC* poGpsSurvey = poFactory->CreateController(GNSS_SURVEY_TYPE, 0, 0);
        GUI::ControllerC* poTpsSurvey = poFactory->CreateController(TPS_SURVEY_TYPE, 0, 0);
        if (!ABL::MeasSysUtilC::SetupMeasSysChange(poGpsSurvey, poTpsSurvey))
        {
            UTL_ASSERT_TEXT("ABL::MeasSysUtilC::SetupMeasSysChange(poGpsSurvey, poTpsSurvey)");
        }
        if (poGpsSurvey != nullptr)
        {
            AddController(CTL_GpsSurvey, poGpsSurvey);
        }
        if (poTpsSurvey != nullptr)
        {
            AddController(CTL_TpsSurvey, poTpsSurvey);
        }
    }
    const long lSurvey = m_oControllerSelector.GetGnssTpsCtrl();
    // The selected survey may not have been created; the key then does nothing.
    if (GetController(lSurvey) != nullptr)
    {
        SetActiveController(lSurvey, true);
    }
}

// With averaging off the key opens the configuration; in the other averaging modes it opens the
// editor of the averaged point. Without measurement results it does nothing.
void SurveyControllerC::OnShiftF2Pressed()
{
    ABL::PointStoreC* poResults = GetMeasResults();
    if (poResults == nullptr)
    {
        return;
    }
    if (poResults->GetAveragingMode() == ABL::PointStoreC::AVG_Off)
    {
        SetActiveController(CTL_SurveyConfig, true);
        return;
    }
    ShowPointEdit();
}

void SurveyControllerC::ShowPointEdit()
{
    // An editor that is still registered is shown again; OpenPointEdit runs only when there is
    // none, and its failure leaves the survey in front.
    if (GetController(CTL_PointEdit) == nullptr && !OpenPointEdit())
    {
        return;
    }
    SetActiveController(CTL_PointEdit, true);
}

bool SurveyControllerC::OpenPointEdit()
{
    const ABL::PointStoreC* poResults = GetMeasResults();
    if (poResults == nullptr)
    {
        return false;
    }
    ABL::DMPointEditControllerC* poEdit = ABL::AveragedPointReportC::CreateView(*poResults, GetJobHelper().GetDatabase());
    // CreateView can give null, and then nothing is registered and the answer is false. The editor
    // is not activated here; ShowPointEdit does that.
    return poEdit != nullptr && AddController(CTL_PointEdit, poEdit);
}

void SurveyControllerC::OnShiftF5Pressed()
{
    // The measurement decides whether the key means anything now; the function keys are rebuilt
    // only when it acted.
    if (ForwardMeasKey(GUI::FKEY_SHIFT_F5))
    {
        UpdateFunctionKeys();
    }
}

void SurveyControllerC::OnShiftF6Pressed()
{
    Close(GUI::EC_KEY_QUIT);
}

// Cleans up after a child controller and brings the survey back. The order matters: remove the
// child, reset the active controller, run the activation, and set the averaging key last.
void SurveyControllerC::OnActiveControllerClosed(long lCtrlId, long)
{
    bool bAveragingGone = false;
    switch (lCtrlId)
    {
    case CTL_PointEdit:
    {
        const ABL::PointStoreC* poResults = GetMeasResults();
        // An average needs at least two points: with three averaged points, dropping one leaves 2
        // and the average stands, dropping two leaves 1 and it is gone.
        bAveragingGone = poResults != nullptr &&
                         poResults->GetAveragePointSet().GetCount(ABL::PointAveragingC::CK_Averaged) < 2;
        // Removed so that the next ShowPointEdit creates an editor from the results as they are
        // then.
        RemoveController(CTL_PointEdit);
        break;
    }
    case CTL_GpsSurvey:
    case CTL_TpsSurvey:
        // Whichever of the two closed, both go. OnF5Pressed tests for the registered TPS survey
        // and would otherwise keep using the old pair.
        RemoveController(CTL_GpsSurvey);
        RemoveController(CTL_TpsSurvey);
        break;
    default:
        break;
    }
    ResetActiveController();
    if (IsActive())
    {
        // Called directly so that the setup and the fresh read of stored points also happen on
        // return from a child. A survey no longer active is left alone.
        OnControllerActivated();
    }
    // The keys the activation set are there now: the averaging key follows the editor.
    if (bAveragingGone)
    {
        SetFunctionKey(GUI::FKEY_SHIFT_F2, {StringC(0, TOK_AveragingOff), 0xFFFF, true, this});
        GUI::AppC::UpdateFunctionKeys();
    }
}

// Shows the step keys while a walk runs and clears them otherwise, so it has to be called after
// each start or stop.
void SurveyControllerC::UpdateTemplateFunctionKeys()
{
    SxsSurveyModelC* poModel = GetSxsSurveyModel();
    TemplateHelperC* poTemplateHelper = poModel == nullptr ? nullptr : poModel->GetTemplateHelper();
    if (poTemplateHelper == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (poTemplateHelper->IsStarted())
    {
        SetFunctionKey(GUI::FKEY_SHIFT_F3,
                       {StringC(ODM::DbApplicationC::AT_XSection, TOK_Previous), 0xFFFF, true, this});
        SetFunctionKey(GUI::FKEY_SHIFT_F4, {StringC(ODM::DbApplicationC::AT_XSection, TOK_Next), 0xFFFF, true, this});
    }
    else
    {
        ClearFunctionKey(GUI::FKEY_SHIFT_F3);
        ClearFunctionKey(GUI::FKEY_SHIFT_F4);
    }
    GUI::AppC::UpdateFunctionKeys();
}

void SurveyControllerC::OnSystemEvent(long lEventId, long)
{
    if (lEventId != ABL::EVT_PositionChanged)
    {
        return;
    }
    const GUI::BaseDialogC* poDialog = GetDialog(DLG_Survey);
    // Position events can come before the dialog exists or while its redraw is suspended; both are
    // skipped, and a later event catches up.
    if (poDialog != nullptr && !poDialog->IsRedrawSuspended())
    {
        UpdateDistToLast();
        UpdateSurveyPage();
    }
}

// Gives 1 when the page was updated and 0 when another page is in front or the survey page is
// missing.
long SurveyControllerC::UpdateSurveyPage()
{
    if (!IsPageActive(SurveyDialogC::PAGE_Survey))
    {
        return 0;
    }
    SurveyPageDialogC* poPage = GetSurveyPage();
    if (poPage == nullptr)
    {
        return 0;
    }
    poPage->UpdateCtrls();
    return 1;
}

// Unlike UpdateSurveyPage this also works while another page is in front, so the element is right
// when the user comes back.
void SurveyControllerC::RefreshSurveyPage()
{
    if (SurveyPageDialogC* poPage = GetSurveyPage())
    {
        poPage->RefreshTemplateElement();
    }
}

bool SurveyControllerC::IsPageActive(long lPageId) const
{
    auto* poTabDlg = dynamic_cast<GUI::TabbedDialogC*>(GetDialog(DLG_Survey));
    if (poTabDlg == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poTabDlg");
        return false;
    }
    short nTabIdx = GUI::TabbedDialogC::NO_PAGE;
    // The lookup has to come first, since it fills nTabIdx. Page ids are not tab indexes: the map
    // page, id 3, sits at index 2 with a display-mask page and at index 1 without one.
    return poTabDlg->GetDialogForId(lPageId, nTabIdx) != nullptr && poTabDlg->GetActivePageIndex() == nTabIdx;
}

bool SurveyControllerC::ActivatePage(long lPageId)
{
    auto* poTabDlg = dynamic_cast<GUI::TabbedDialogC*>(GetDialog(DLG_Survey));
    if (poTabDlg == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poTabDlg");
        return false;
    }
    short nTabIdx = GUI::TabbedDialogC::NO_PAGE;
    if (poTabDlg->GetDialogForId(lPageId, nTabIdx) == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poTabDlg->GetDialogForId(unDlgPageId, ucTabIdx)");
        return false;
    }
    if (poTabDlg->GetActivePageIndex() != nTabIdx)
    {
        poTabDlg->SetActivePage(nTabIdx);
    }
    // The index is read back from the dialog, so a page change that did not take place gives
    // false.
    return poTabDlg->GetActivePageIndex() == nTabIdx;
}

void SurveyControllerC::CheckAveragedPoint()
{
    const ABL::PointStoreC* poResults = GetMeasResults();
    if (poResults == nullptr)
    {
        return;
    }
    const ABL::AveragedPointReportC oReport(*poResults);
    // The message and the editor are independent: a report can lead to either, both or neither.
    if (!oReport.GetMessage().IsEmpty())
    {
        GUI::AppC::ShowStatusText(oReport.GetMessage());
    }
    if (oReport.IsViewNeeded())
    {
        ShowPointEdit();
    }
}

// Keeps one point and its position, and asks the job only when another point is wanted. Database
// errors pass through to the caller, so KeepInView and ComputeDistToLast both call it inside a try
// block.
bool SurveyControllerC::ReadStoredPosition(const ODM::DbObjectC& oRefMeasPoint, SensorData::PositionC& oStored) const
{
    if (!(m_oReadPoint == oRefMeasPoint))
    {
        // A read the job refuses throws and leaves nothing kept.
        ABL::DbTransactionGuardC oGuard(0, 0);
        SensorData::PositionC oRead;
        if (!ABL::DBCommonFunctionsC::ReadPointPosition(oRefMeasPoint, oRead))
        {
            // A point without a position is kept as well, as an empty one, so that it is not
            // looked up again for every record.
            oRead = SensorData::PositionC();
        }
        m_oReadPosition = oRead;
        // The key is set last: an exception before this leaves the former point and its position
        // together.
        m_oReadPoint = oRefMeasPoint;
    }
    oStored = m_oReadPosition;
    return oStored.GetDimension() > 0;
}

void SurveyControllerC::KeepInView(const ODM::DbObjectC& oStored)
{
    SxsSurveyModelC* poModel = GetSxsSurveyModel();
    TemplateHelperC* poTemplateHelper = poModel == nullptr ? nullptr : poModel->GetTemplateHelper();
    ABL::MapDialogC* poMap = GetMapDialog();
    SensorData::PositionC oPosition;
    GMP::Point3DC oPoint;
    try
    {
        // The tests run left to right: the position is read only when there is a map to show it
        // on, and converted only when the read succeeded.
        if (poTemplateHelper == nullptr || poMap == nullptr || !ReadStoredPosition(oStored, oPosition) ||
            !ABL::DBCommonFunctionsC::MapPosition2GeoPoint(oPosition, oPoint))
        {
            return;
        }
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(*this, oError, true);
        return;
    }
    const GMP::RefCountPtrC<GMP::SpatialReferenceC> spMapRef = poMap->GetSpatialReference();
    // The extent mixes points by plain x and y, so they must share the map's reference. The
    // pointers are compared; a point or map without a reference keeps its coordinates as they are.
    if (spMapRef && oPoint.GetSpatialReference() && oPoint.GetSpatialReference().Get() != spMapRef.Get())
    {
        oPoint.Project(spMapRef);
    }
    const unsigned short unSection = poTemplateHelper->GetCrossSectionNo();
    // In section 5 a point of section 3 goes (3 + 1 < 5) and one of section 4 stays (4 + 1 < 5 is
    // false). Adding on the left avoids going below zero in section 0.
    std::erase_if(m_vecKeptInView, [unSection](const KeptPointS& oKept) { return oKept.unSection + 1U < unSection; });
    m_vecKeptInView.push_back({unSection, oPoint.GetX(), oPoint.GetY()});
    // Built anew from the remaining points, because an extent that is only added to could not
    // shrink when an old section drops out.
    GUI::MapExtentC oExtent;
    for (const KeptPointS& oKept : m_vecKeptInView)
    {
        oExtent.Add(oKept.dX, oKept.dY);
    }
    poMap->SetKeptInView(oExtent);
}

bool SurveyControllerC::ComputeDistToLast(const SensorData::PositionC& oPosition, double& dDistance) const
{
    SxsSurveyModelC* poModel = GetSxsSurveyModel();
    TemplateHelperC* poTemplateHelper = poModel == nullptr ? nullptr : poModel->GetTemplateHelper();
    if (poTemplateHelper == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    bool bResult = false;
    // Set before the early returns below, so a caller that gets false for a missing point reads
    // 0.0 and not an old distance.
    dDistance = 0.0;
    SurveyElementC oSurveyElement;
    ODM::DbObjectC oRefMeasPoint;
    if (Sxs_Ok == poTemplateHelper->GetCurrentElement(oSurveyElement) && oSurveyElement.IsValid())
    {
        oRefMeasPoint = oSurveyElement.m_oRefMeasPoint;
    }
    if (oRefMeasPoint.IsNull())
    {
        return false;
    }
    try
    {
        SensorData::PositionC oStored;
        // A horizontal distance needs plan coordinates, so a stored position of dimension 1 is as
        // good as none.
        if (!ReadStoredPosition(oRefMeasPoint, oStored) || oStored.GetDimension() < 2)
        {
            return false;
        }
        GMP::Point3DC oFrom;
        GMP::Point3DC oTo;
        ABL::DBCommonFunctionsC::MapPosition2GeoPoint(oPosition, oFrom);
        ABL::DBCommonFunctionsC::MapPosition2GeoPoint(oStored, oTo);
        double dAzimuth = 0.0;
        double dInclination = 0.0;
        double dSlope = 0.0;
        double dHorizontal = 0.0;
        double dHeight = 0.0;
        switch (MAT::Inverse(oFrom, oTo, dAzimuth, dInclination, dSlope, dHorizontal, dHeight))
        {
        case MAT::INV_PlanOnly:
        case MAT::INV_PlanAndHeight:
            // The horizontal distance counts, not the slope, so a height difference between the
            // two points does not enter.
            dDistance = dHorizontal;
            bResult = true;
            break;
        case MAT::INV_OnePlanPosition:
            // Counts as a valid result with distance zero, unlike the default case, which leaves
            // the answer false.
            dDistance = 0.0;
            bResult = true;
            break;
        default:
            break;
        }
    }
    catch (const ODM::DbErrorC& oError)
    {
        // An error in the try block comes before bResult is set, so after the report the answer is
        // false.
        ABL::ReportDbError(*this, oError, true);
    }
    return bResult;
}
} // namespace SXS
