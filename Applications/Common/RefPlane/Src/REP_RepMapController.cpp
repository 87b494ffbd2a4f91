/*
 * Builds the application's map and switches it between plan and a view onto the active plane.
 * Setup adds the layers that IsLayerWanted asks for. Activation binds the view switch for plane
 * tasks, restores the kept view and refreshes the map; deactivation stores the view again.
 * m_bPlaneView holds the current view, and m_bUpdated limits the refresh to once per activation.
 * The plane is reached through GetRefPlaneModel, whichever constructor was used.
 */
#include "REP_RepMapController.h"
#include "ABLMap/CadLayerC.h"
#include "ABLMap/DbAreaLayerC.h"
#include "ABLMap/DbLineLayerC.h"
#include "ABLMap/DbPointLayerC.h"
#include "ABLMap/MapDialogC.h"
#include "ABLMap/TrackLayerC.h"
#include "Common/ConfigSetArchiveC.h"
#include "GMP/Point3DC.h"
#include "GUI/MultiTextValueCtrlC.h"
#include "ODM/DbApplicationC.h"
#include "REP_DefineRefPlaneModel.h"
#include "REP_MapCommandSwitchView.h"
#include "REP_Math.h"
#include "REP_RefPlaneModel.h"
#include "UTL/Report.h"

namespace REP
{
namespace
{
constexpr long MODULE = ODM::DbApplicationC::AT_ReferencePlane;
constexpr unsigned long VIEW_ARCHIVE = 5;
constexpr long CONTEXT_Map = 361;
constexpr unsigned long VIEW_ARCHIVE_VERSION = 1;
constexpr int MODE_Plan = 1;
constexpr unsigned long TOK_DeltaDist = 80;
constexpr unsigned long TOK_DeltaHeight = 81;
constexpr short ITEM_DeltaDist = 1;
constexpr short ITEM_DeltaHeight = 2;
constexpr short INFO_ITEM_WIDTH = 50;
} // namespace

// The model given here is set as the controller's own; GetRefPlaneModel later reaches the plane
// through it if it is a definition model.
RepMapControllerC::RepMapControllerC(long lDlgId, GUI::ModelC* poModel)
{
    if (!SetModel(poModel))
    {
        UTL_ASSERT_TEXT("RepMapControllerC::SetModel(poModel)");
    }
    CreateMapDialog(lDlgId);
}

// The plane model is held directly in m_poApplModel and is not set as the controller's model.
RepMapControllerC::RepMapControllerC(long lDlgId, RefPlaneModelC* poApplModel)
    : m_poApplModel(poApplModel)
{
    if (poApplModel == nullptr)
    {
        UTL_ASSERT_TEXT("RepMapControllerC::SetModel(poModel)");
    }
    CreateMapDialog(lDlgId);
}

void RepMapControllerC::CreateMapDialog(long lDlgId)
{
    // With -1 no dialog is created. The map then has to come through SetMapDialog before Setup,
    // which adds the layers to it.
    if (lDlgId == -1)
    {
        return;
    }
    auto* poMapDlg = new ABL::MapDialogC(ABL::MapDialogC::MS_Single, nullptr);
    if (!AddDialog(lDlgId, poMapDlg, true))
    {
        UTL_ASSERT_TEXT("AddDialog(lDlgId, poMapDlg, true)");
        return;
    }
    SetMapDialog(poMapDlg);
}

void RepMapControllerC::SetMapDialog(ABL::MapDialogC* poMapDialog)
{
    m_poMapDialog = poMapDialog;
    if (m_poMapDialog == nullptr)
    {
        return;
    }
    // A page's map is shown before its controller is activated, which then shows it itself.
    m_poMapDialog->SetShownHook(
        [this]()
        {
            if (IsActive())
            {
                OnMapShown();
            }
        });
}

void RepMapControllerC::CreateInfoCtrl()
{
    if (m_poMapDialog == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poMapDialog");
        return;
    }
    auto* poInfo = new GUI::MultiTextValueCtrlC(LINE_Offsets);
    if (!m_poMapDialog->AddCtrl(poInfo))
    {
        UTL_ASSERT_TEXT("poMapDialog->AddCtrl(poOffsetText)");
        return;
    }
    // Set only once the map has accepted the line; until then SetInfoValues does nothing.
    m_poInfoCtrl = poInfo;
    const std::pair<short, unsigned long> aItems[] = {{ITEM_DeltaDist, TOK_DeltaDist}, {ITEM_DeltaHeight, TOK_DeltaHeight}};
    short nPosition = 0;
    for (const auto& [nItem, ulToken] : aItems)
    {
        if (!m_poInfoCtrl->AddItem(nItem, GUI::MultiTextValueCtrlC::VT_Distance, nPosition) ||
            !m_poInfoCtrl->SetText(nItem, StringC(MODULE, ulToken)) || !m_poInfoCtrl->SetSigned(nItem, true))
        {
            UTL_ASSERT_TEXT("m_poOffsetText->AddItem(nItem, GUI::MultiTextValueCtrlC::VT_Distance, nPosition)");
        }
        // The first item starts at 0 and the second at 50.
        nPosition += INFO_ITEM_WIDTH;
    }
}

void RepMapControllerC::SetInfoValues(const OffsetResultS& oDistance, const OffsetResultS& oHeight)
{
    if (m_poInfoCtrl == nullptr)
    {
        return;
    }
    // The pairs hold references to the two arguments, so the results are not copied.
    for (const auto& [nItem, oValue] : {std::pair<short, const OffsetResultS&>(ITEM_DeltaDist, oDistance),
                                        std::pair<short, const OffsetResultS&>(ITEM_DeltaHeight, oHeight)})
    {
        // A result without a value is shown empty, since a 0 would read as a point lying on the
        // plane.
        if (oValue.bValid)
        {
            m_poInfoCtrl->SetValueStd(nItem, oValue.dValue);
        }
        else
        {
            m_poInfoCtrl->SetValueEmpty(nItem);
        }
    }
}

RefPlaneModelC* RepMapControllerC::GetRefPlaneModel() const
{
    // A model passed to the constructor takes precedence; otherwise the controller's model must be
    // a plane definition, or the answer is null.
    if (m_poApplModel != nullptr)
    {
        return m_poApplModel;
    }
    if (auto* poDefinition = dynamic_cast<DefineReferencePlaneModelC*>(GetModel()))
    {
        return poDefinition->GetRefPlaneModel();
    }
    return nullptr;
}

void RepMapControllerC::AddLayerOfKind(GUI::LayerC* poLayer, int nKind, const char* pszAssertion)
{
    poLayer->SetVisible(IsLayerVisible(nKind));
    poLayer->SetActive(IsLayerActive(nKind));
    if (!m_poMapDialog->AddLayer(poLayer))
    {
        UTL_ASSERT_TEXT(pszAssertion);
        // A refused layer is destroyed here, so the caller must not use its pointer after this
        // call.
        delete poLayer;
        return;
    }
    // Only point layers can be picked from, as their option says.
    poLayer->EnableSelection(false);
}

ABL::DbPointLayerC* RepMapControllerC::AddPointLayer(long lId, int nKind)
{
    auto* poLayer = new ABL::DbPointLayerC(lId, GetDatabase());
    AddLayerOfKind(poLayer, nKind,
                   nKind == LK_SurveyPoints ? "poMapDialog->AddLayer(m_poSurveyPtLayer)"
                                            : "poMapDialog->AddLayer(m_poSurveyPtAllLayer)");
    // AddLayerOfKind may have deleted the layer, so the pointer is fetched from the map again by
    // its id. It is null when the map refused the layer.
    poLayer = dynamic_cast<ABL::DbPointLayerC*>(m_poMapDialog->GetLayer(lId));
    if (poLayer != nullptr)
    {
        // Must follow AddLayerOfKind, which switches selection off for every layer it adds.
        poLayer->EnableSelection(GetPointLayerOption(nKind) == OPTION_Selectable);
    }
    return poLayer;
}

void RepMapControllerC::Setup()
{
    GUI::ControllerC::Setup();
    if (m_poMapDialog == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poMapDialog");
        // Called with and without a map, so an implementation has to cope with a missing map
        // dialog.
        OnLayersCreated();
        return;
    }
    m_poMapDialog->SetHelpId(CONTEXT_Map, 0);
    m_poMapDialog->SetDatabase(GetDatabase());
    if (IsLayerWanted(LK_LinesAndAreas))
    {
        // Lines and areas are two layers that share one kind, so they are wanted, visible and
        // active together.
        AddLayerOfKind(new ABL::DbLineLayerC(LID_Lines, GetDatabase()), LK_LinesAndAreas,
                       "poMapDialog->AddLayer(m_poDbLineLayer)");
        AddLayerOfKind(new ABL::DbAreaLayerC(LID_Areas, GetDatabase()), LK_LinesAndAreas,
                       "poMapDialog->AddLayer(m_poDbAreaLayer)");
    }
    if (IsLayerWanted(LK_SurveyPoints))
    {
        m_poSurveyPtLayer = AddPointLayer(LID_SurveyPoints, LK_SurveyPoints);
    }
    if (IsLayerWanted(LK_AllPoints))
    {
        m_poSurveyPtAllLayer = AddPointLayer(LID_AllPoints, LK_AllPoints);
    }
    if (IsLayerWanted(LK_Tracking))
    {
        auto* poTrackLayer = new ABL::TrackLayerC(LID_Track);
        if (m_poMapDialog->AddLayer(poTrackLayer))
        {
            // The member is set only for an accepted layer and so never points to the one deleted
            // below.
            m_poTrackLayer = poTrackLayer;
        }
        else
        {
            UTL_ASSERT_TEXT("poMapDialog->AddLayer(m_poTrackLayer)");
            delete poTrackLayer;
        }
    }
    // The CAD layer is added without asking IsLayerWanted.
    auto* poCadLayer = new ABL::CadLayerC(LID_Cad, GetDatabase());
    if (!m_poMapDialog->AddLayer(poCadLayer))
    {
        UTL_ASSERT_TEXT("poMapDialog->AddLayer(poCadLayer)");
        delete poCadLayer;
    }
    // The map opens on what its layers draw.
    m_poMapDialog->ResetView(0, 0, 0);
    OnLayersCreated();
}

void RepMapControllerC::OnControllerActivated()
{
    GUI::ControllerC::OnControllerActivated();
    RefPlaneModelC* poRefPlaneModel = GetRefPlaneModel();
    if (m_poMapDialog == nullptr || poRefPlaneModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const bool bPlaneTask = poRefPlaneModel->IsPlaneTask();
    if (bPlaneTask)
    {
        m_poMapDialog->GetCommandTable()->BindCommand(KEY_GROUP, KEY_SwitchView, new MapCommandSwitchViewC(this));
    }
    else
    {
        // The controller can be activated again after the task has changed, so a binding from an
        // earlier plane task has to be removed.
        m_poMapDialog->GetCommandTable()->UnbindCommand(KEY_GROUP, KEY_SwitchView);
    }
    bool bPlaneView = false;
    ConfigSetArchiveC oTempArchive(MODULE, VIEW_ARCHIVE);
    unsigned long ulVersion = 0;
    if (oTempArchive.IsOpen())
    {
        if (!oTempArchive.GetVersionNumber(&ulVersion))
        {
            UTL_ASSERT_TEXT("oTempArchive.GetVersionNumber(&ulVersionNo)");
        }
        // ReadBool is reached only when the version matches. Another version or a failed read
        // opens the map in plan.
        if (ulVersion != VIEW_ARCHIVE_VERSION || !oTempArchive.ReadBool(bPlaneView))
        {
            bPlaneView = false;
        }
    }
    // The task overrides the archive: a surface scan opens in plan even if the plane view was
    // kept.
    SwitchView(bPlaneTask && bPlaneView);
    // Cleared before OnMapShown, because OnControllerUpdate returns at once while the flag is set.
    m_bUpdated = false;
    OnMapShown();
}

void RepMapControllerC::OnMapShown()
{
    OnDialogShown();
    OnControllerUpdate();
}

void RepMapControllerC::OnControllerDeactivated(long lExitCode)
{
    RefPlaneModelC* poRefPlaneModel = GetRefPlaneModel();
    if (poRefPlaneModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
    }
    else if (poRefPlaneModel->IsPlaneTask())
    {
        // Only plane tasks store the view, so a surface scan in between does not overwrite the
        // choice kept for them.
        ConfigSetArchiveC oTempArchive(MODULE, VIEW_ARCHIVE, ConfigSetArchiveC::MODE_Write);
        oTempArchive.SetVersionNumber(VIEW_ARCHIVE_VERSION);
        oTempArchive.WriteBool(m_bPlaneView);
        // A store the medium refuses shows its cause in the settings' error box.
        oTempArchive.Store();
    }
    GUI::ControllerC::OnControllerDeactivated(lExitCode);
}

void RepMapControllerC::OnControllerUpdate()
{
    if (m_bUpdated || m_poMapDialog == nullptr)
    {
        return;
    }
    // The view must be applied before the fit command runs, so that the fit works in the view onto
    // the plane. In plan neither step is needed.
    if (m_bPlaneView && ApplyPlaneView())
    {
        m_poMapDialog->GetCommandTable()->Execute(KEY_GROUP, KEY_FitResults);
    }
    m_bUpdated = true;
}

bool RepMapControllerC::GetPlane(REP_PlaneC& oPlane)
{
    RefPlaneModelC* poRefPlaneModel = GetRefPlaneModel();
    // An empty plane counts as none; oPlane is then left unchanged.
    if (poRefPlaneModel == nullptr || poRefPlaneModel->GetPlane().IsEmpty())
    {
        return false;
    }
    oPlane = poRefPlaneModel->GetPlane();
    return true;
}

bool RepMapControllerC::GetPlaneViewAxes(GMP::Point3DC& oOrigin, GMP::Point3DC& oView, GMP::Point3DC& oUp)
{
    REP_PlaneC oPlane;
    double adOrigin[3];
    double adView[3];
    double adUp[3];
    // The outputs are set only after all three vectors have been obtained, so on false the
    // caller's points keep their values.
    if (!GetPlane(oPlane) || !oPlane.GetOrigin(adOrigin[0], adOrigin[1], adOrigin[2]) ||
        !oPlane.GetViewDirection(adView[0], adView[1], adView[2]) || !oPlane.GetUpVector(adUp[0], adUp[1], adUp[2]))
    {
        return false;
    }
    oOrigin.Set(adOrigin[0], adOrigin[1], adOrigin[2]);
    oView.Set(adView[0], adView[1], adView[2]);
    oUp.Set(adUp[0], adUp[1], adUp[2]);
    return true;
}

bool RepMapControllerC::CanApplyPlaneView()
{
    GMP::Point3DC oOrigin;
    GMP::Point3DC oView;
    GMP::Point3DC oUp;
    // Tests whether the axes can be obtained without changing the map or the current view.
    return m_poMapDialog != nullptr && GetPlaneViewAxes(oOrigin, oView, oUp);
}

bool RepMapControllerC::ApplyPlaneView()
{
    if (m_poMapDialog == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // In plan there is nothing to apply, and that counts as success.
    if (!m_bPlaneView)
    {
        return true;
    }
    GMP::Point3DC oOrigin;
    GMP::Point3DC oView;
    GMP::Point3DC oUp;
    return GetPlaneViewAxes(oOrigin, oView, oUp) && m_poMapDialog->ApplyPlaneView(oOrigin, oView, oUp);
}

void RepMapControllerC::SwitchView(bool bOn)
{
    if (m_poMapDialog == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (bOn == m_bPlaneView)
    {
        return;
    }
    // The flag has to be set before ApplyPlaneView, which returns true without doing anything
    // while it is off. The result then replaces the flag, so a plane without usable axes falls
    // back to plan.
    m_bPlaneView = bOn;
    if (bOn)
    {
        m_bPlaneView = ApplyPlaneView();
    }
    const int nMode = m_bPlaneView ? GUI::MapDialogC::MODE_PlaneView : MODE_Plan;
    // If the switch to the plane view fails while the map is in plan, the wanted mode equals the
    // present one, and the user's zoom and position are kept.
    if (nMode != m_poMapDialog->GetMapMode())
    {
        m_poMapDialog->SetMapMode(nMode);
        // Plan and the view onto the plane show different coordinates: each opens whole.
        m_poMapDialog->ResetView(0, 0, 0);
    }
}
} // namespace REP
