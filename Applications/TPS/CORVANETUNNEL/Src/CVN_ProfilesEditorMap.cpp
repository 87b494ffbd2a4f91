/*
 * Shows the selected profile as a cross section, with the design curve, the measured points joined
 * by lines and the selected point's distance to the design, and steps through points and profiles.
 * The selection is held twice, as the profile's selected point and as the measured section's
 * selected node, matched by the point's unique id. Keys and taps move the node first and then the
 * point, while RefreshProfile sets the node from the point. Each of these paths ends in
 * RefreshProfile, which renews values, plot and keys; a store event only sets a flag for the next
 * UpdateView.
 */
#include "CVN_ProfilesEditorMap.h"

#include "ABLMap/MapDialogC.h"
#include "CVN_ActiveProfiles.h"
#include "CVN_Layer.h"
#include "CV_ConfigContainer.h"
#include "CV_JobSelectionInfo.h"
#include "CV_ObjectWizardModel.h"
#include "CV_SectionPlotTools.h"
#include "CVN_TunnelCalc.h"
#include "GMP/LineC.h"
#include "GUI/AppC.h"
#include "GUI/MultiTextValueCtrlC.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

#include <cmath>
#include <cstdint>
#include <utility>

namespace CVN
{
namespace
{
constexpr long TEXTS = ODM::DbApplicationC::AT_Corvane;
constexpr unsigned long TOK_PreviousNode = 218;
constexpr unsigned long TOK_NextNode = 219;
constexpr unsigned long TOK_PreviousProfile = 382;
constexpr unsigned long TOK_NextProfile = 863;
constexpr unsigned long TOK_Position = 5078;
constexpr unsigned long TOK_PointId = 6026;
constexpr unsigned long TOK_Offset = 23;
constexpr unsigned long TOK_Height = 26;
constexpr unsigned long TOK_Delta = 889;
// The panel titles give this page none: it names itself.
constexpr unsigned long TOK_Title = 487;
constexpr long CONTEXT_Number = 550;
constexpr long CTRL_Info = 1;
constexpr short INFO_Offset = 1;
constexpr short INFO_Height = 2;
constexpr short INFO_Delta = 3;
// What the map announces for a tap on a plot.
constexpr long MAP_Tapped = 0;
constexpr long REDRAW_Map = 0;
constexpr long COLOUR_Design = 0x5EE0;
constexpr long COLOUR_Delta = 0x6318;
constexpr long COLOUR_Measured = 0x001F;
constexpr double SHORTEST_Line = 1e-6;

CV::ObjectWizardModelC* ActiveTask()
{
    return CV::ConfigContainerC::Instance()->GetActiveObjectWizardModel();
}

// Gives a null pointer when the store, the profile or the point is missing, so callers have a
// single result to test.
ProfileInfoC::PointPtrT SelectedPoint(const GMP::RefCountPtrC<ProfilesContainerC>& spProfiles)
{
    const auto spProfile = spProfiles ? spProfiles->GetSelectedProfile() : ProfilesContainerC::ProfilePtrT();
    return spProfile ? spProfile->GetSelectedPoint() : ProfileInfoC::PointPtrT();
}

bool HasDesignProfiles()
{
    GMP::RefCountPtrC<KRT::LayerC> spLayer;
    if (CV::ObjectWizardModelC* poTask = ActiveTask())
    {
        poTask->GetSelectedLayer(spLayer);
    }
    // The cast also gives null when there is no task or no selected layer, so these cases answer
    // false like a layer of another type.
    const auto* poLayer = dynamic_cast<const TunnelLayerC*>(spLayer.Get());
    return poLayer != nullptr && poLayer->HasProfiles();
}

// An invalid value leaves the line empty, so that it cannot be mistaken for a measured 0.
void ShowValue(GUI::MultiTextValueCtrlC& oInfo, short nItem, const KRT::ValueC& oValue)
{
    if (oValue.IsValid())
    {
        oInfo.SetValueStd(nItem, oValue.GetDbl());
    }
    else
    {
        oInfo.SetValueEmpty(nItem);
    }
}
} // namespace

ProfilesEditorMapControllerC::ProfilesEditorMapControllerC()
    : CV::RoadBaseMapControllerC(MAP_DLG_ID, CV::JobSelectionInfoC::Instance()->GetMeasJobDatabase(), 0),
      m_poSectionCollection(new CV::CrossSectionCollectionT()),
      m_oStoreObserver(this, &ProfilesEditorMapControllerC::OnContainerNotify)
{
    const auto spProfiles = ActiveProfiles();
    if (!spProfiles)
    {
        return;
    }
    // The collection gets the store's measured section by counted pointer, the same section on
    // which the key and tap handling select nodes.
    m_poSectionCollection->AddItem(spProfiles->GetData()->m_spCrossSectionMeasured);
    SetCrossSectionCollection(m_poSectionCollection);
    spProfiles->GetSubject().Attach(&m_oStoreObserver);
}

ProfilesEditorMapControllerC::~ProfilesEditorMapControllerC()
{
    // Detached before anything is destroyed, so no store event can reach a controller that is
    // being taken down. The collection was created by the constructor, with or without a store,
    // and is deleted here.
    m_oStoreObserver.DetachAll();
    delete m_poSectionCollection;
}

void ProfilesEditorMapControllerC::Setup()
{
    // The base class goes first because each later step looks up the map dialog.
    CV::RoadBaseMapControllerC::Setup();
    SetFunctionKeys();
    if (ABL::MapDialogC* poMapDialog = GetMapDialog())
    {
        poMapDialog->SetTitle(StringC(TEXTS, TOK_Title));
        poMapDialog->SetHelpId(CONTEXT_Number, 0);
    }
    SetInfoControl();
}

void ProfilesEditorMapControllerC::SetInfoControl()
{
    ABL::MapDialogC* poMapDialog = GetMapDialog();
    if (poMapDialog == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    auto* poInfo = new GUI::MultiTextValueCtrlC(CTRL_Info);
    // Decided once, at setup: a layer without design profiles has nothing to compare with, and the
    // delta line is left out.
    const bool bDelta = HasDesignProfiles();
    const std::pair<short, unsigned long> aLines[] = {{INFO_Offset, TOK_Offset}, {INFO_Height, TOK_Height}, {INFO_Delta, TOK_Delta}};
    const short anPositions[][3] = {{0, 50, 0}, {0, 33, 66}};
    // Without the delta the loop stops after two items, placed at 0 and 50, and the third entry of
    // that row is not read. With it the three items stand at 0, 33 and 66.
    for (size_t n = 0; n < (bDelta ? 3U : 2U); ++n)
    {
        const auto [nItem, ulCaption] = aLines[n];
        if (!poInfo->AddItem(nItem, GUI::MultiTextValueCtrlC::VT_Distance, anPositions[bDelta ? 1 : 0][n]) ||
            !poInfo->SetText(nItem, StringC(TEXTS, ulCaption)))
        {
            UTL_ASSERT_TEXT("poInfo->AddItem(nItem)");
        }
    }
    if (!poMapDialog->AddCtrl(poInfo))
    {
        UTL_ASSERT_TEXT("poMapDialog->AddCtrl(poInfo)");
        // A control the dialog refused still belongs to this method. The member is set only after
        // the dialog has taken the control, so UpdateInfoValues never writes to a deleted one.
        delete poInfo;
        return;
    }
    m_poInfoCtrl = poInfo;
}

void ProfilesEditorMapControllerC::UpdateInfoValues()
{
    if (m_poInfoCtrl == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const auto spPoint = SelectedPoint(ActiveProfiles());
    const KRT::ValueC oNone;
    ShowValue(*m_poInfoCtrl, INFO_Offset, spPoint ? spPoint->m_oOffset : oNone);
    ShowValue(*m_poInfoCtrl, INFO_Height, spPoint ? spPoint->GetHeightAboveCentreline() : oNone);
    // The item exists only if SetInfoControl found design profiles, so it is looked up before it
    // is filled.
    if (m_poInfoCtrl->GetItem(INFO_Delta) != nullptr)
    {
        ShowValue(*m_poInfoCtrl, INFO_Delta, spPoint ? spPoint->m_oDeltaTunnelSurf : oNone);
    }
}

void ProfilesEditorMapControllerC::SetFunctionKeys()
{
    ABL::MapDialogC* poMapDialog = GetMapDialog();
    if (poMapDialog == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const std::pair<unsigned short, GUI::FKeyDef> aKeys[] = {
        {GUI::FKEY_F2, GUI::TextKey(TEXTS, TOK_PreviousNode)}, {GUI::FKEY_F3, GUI::TextKey(TEXTS, TOK_NextNode)},
        {GUI::FKEY_F4, GUI::TextKey(TEXTS, TOK_PreviousProfile)}, {GUI::FKEY_F5, GUI::TextKey(TEXTS, TOK_NextProfile)},
        {GUI::FKEY_SHIFT_F4, GUI::TextKey(0, TOK_Position)}};
    // Each entry is taken by value because the array is const and the definition still needs its
    // receiver.
    for (auto [unKey, oDef] : aKeys)
    {
        oDef.poReceiver = this;
        SetFunctionKey(unKey, oDef);
    }
}

void ProfilesEditorMapControllerC::InitPlotViewTypes()
{
    // The cross section is the only view this page allows; the code that draws on it, centres it
    // or handles taps still checks the type.
    SetAllowedPlotViewTypes(PV_CrossSection);
    SetPlotViewType(PV_CrossSection, true);
}

void ProfilesEditorMapControllerC::UpdateView()
{
    // The flag is passed on before it is cleared: a profile changed on another page resets the
    // view once, and later updates keep the zoom.
    RefreshProfile(m_bStoreChanged);
    m_bStoreChanged = false;
}

void ProfilesEditorMapControllerC::OnContainerNotify(long lEventId, long)
{
    if (lEventId == ProfilesContainerC::NOTIFY_ProfileChanged)
    {
        // Nothing is drawn here; the event may come while another page is in front.
        m_bStoreChanged = true;
    }
}

// Despite its name this returns the identity of the selected measured point, or an empty identity
// when none is selected.
void ProfilesEditorMapControllerC::GetCentrelineIdentity(CV::ElementIdentityC& oIdentity)
{
    const auto spPoint = SelectedPoint(ActiveProfiles());
    oIdentity = spPoint ? CV::ElementIdentityC(spPoint->m_ulUniqueId, CV::ElementIdentityC::SD_MeasJob)
                        : CV::ElementIdentityC();
}

void ProfilesEditorMapControllerC::GetChainage(KRT::ChainageC& oChainage)
{
    const auto spProfiles = ActiveProfiles();
    const auto spProfile = spProfiles ? spProfiles->GetSelectedProfile() : ProfilesContainerC::ProfilePtrT();
    oChainage = spProfile ? KRT::ChainageC(spProfile->GetChainage().GetDbl()) : KRT::ChainageC();
}

void ProfilesEditorMapControllerC::GetSelectedLayer(GMP::RefCountPtrC<KRT::LayerC>& spLayer)
{
    // Without an active task spLayer keeps what the caller passed in.
    if (CV::ObjectWizardModelC* poTask = ActiveTask())
    {
        poTask->GetSelectedLayer(spLayer);
    }
}

int ProfilesEditorMapControllerC::GetSelectedLayerIndex()
{
    const CV::ObjectWizardModelC* poTask = ActiveTask();
    // Index 0 is also the answer without a task; GetLayerCount then returns 0, which tells the two
    // cases apart.
    return poTask == nullptr ? 0 : poTask->GetSelectedLayerIndex();
}

size_t ProfilesEditorMapControllerC::GetLayerCount()
{
    const CV::ObjectWizardModelC* poTask = ActiveTask();
    return poTask == nullptr ? 0 : poTask->GetLayerCount();
}

bool ProfilesEditorMapControllerC::UpdatePlot()
{
    // The base class draws first and the section's own lines are added on top. The result is the
    // base class's alone, whether or not a line could be added.
    const bool bDrawn = CV::RoadBaseMapControllerC::UpdatePlot();
    const auto spProfiles = ActiveProfiles();
    if (!spProfiles || GetPlotViewType() != PV_CrossSection)
    {
        return bDrawn;
    }
    const GMP::RefCountPtrC<GMP::PolycurveC> spDesign = TunnelCalcC::GetProfileCurve(*spProfiles->GetCrossSectionDefined());
    if (spDesign)
    {
        AddSegment(spDesign.Get(), COLOUR_Design, 1);
    }
    const auto spProfile = spProfiles->GetSelectedProfile();
    // Joins each point to the one before it, without closing the ring: five points give at most
    // four lines, and one point gives none. Starting at 1 keeps n - 1 from wrapping below zero. A
    // point that yields no position takes both its lines with it, so with the third of five
    // unusable only 1-2 and 4-5 are drawn.
    for (unsigned int n = 1; spProfile && n < spProfile->GetPointCount(); ++n)
    {
        GMP::Point3DC oFrom;
        GMP::Point3DC oTo;
        if (spProfile->GetPoint(n - 1)->GetMeasuredProfilePoint(oFrom, true, KRT::ValueC()) &&
            spProfile->GetPoint(n)->GetMeasuredProfilePoint(oTo, true, KRT::ValueC()) && !oFrom.IsEmpty() &&
            !oTo.IsEmpty())
        {
            AddLine(oFrom, oTo, COLOUR_Measured);
        }
    }
    const auto spPoint = SelectedPoint(spProfiles);
    GMP::Point3DC oMeasured;
    GMP::Point3DC oFoot;
    if (spPoint && spPoint->GetMeasuredProfilePoint(oMeasured, true, KRT::ValueC()) && !oMeasured.IsEmpty() &&
        spPoint->GetSectionProfilePoint(oFoot, true, KRT::ValueC()))
    {
        // Runs from the measured point to its counterpart on the design section; only the x and y
        // of that counterpart are used.
        AddLine(oMeasured, GMP::Point3DC(oFoot.GetX(), oFoot.GetY()), COLOUR_Delta);
    }
    return bDrawn;
}

// The length is taken in x and y only, so two points that differ just in z count as one. A gap of
// 0.003 is drawn, one of 0.0000005 is not.
void ProfilesEditorMapControllerC::AddLine(const GMP::Point3DC& oFrom, const GMP::Point3DC& oTo, long lColour)
{
    // A point measured twice, or one on the design surface, makes a line of no length, which
    // the map does not draw.
    if (std::hypot(oTo.GetX() - oFrom.GetX(), oTo.GetY() - oFrom.GetY()) < SHORTEST_Line)
    {
        return;
    }
    const GMP::LineC oLine(oFrom, oTo);
    AddSegment(&oLine, lColour, 1);
}

void ProfilesEditorMapControllerC::ShowPointInfo()
{
    const auto spPoint = SelectedPoint(ActiveProfiles());
    if (!spPoint)
    {
        return;
    }
    GUI::AppC::ShowMessage(StringC(0, TOK_PointId) + StringC(L": ") + spPoint->m_strPointId);
}

// Brings everything on the page in line with the store's current selection. bResetView is meant
// for a change of profile; moving between points leaves it unset.
void ProfilesEditorMapControllerC::RefreshProfile(bool bResetView)
{
    const auto spProfiles = ActiveProfiles();
    ABL::MapDialogC* poMapDialog = GetMapDialog();
    if (!spProfiles || poMapDialog == nullptr)
    {
        return;
    }
    // The point may have been chosen on another page, so the section's node is set from it before
    // the plot is drawn and the keys ask where the node stands.
    if (const auto spPoint = SelectedPoint(spProfiles))
    {
        spProfiles->GetData()->m_spCrossSectionMeasured->SelectNode(
            CV::ElementIdentityC(spPoint->m_ulUniqueId, CV::ElementIdentityC::SD_MeasJob));
    }
    ShowPointInfo();
    UpdateInfoValues();
    // Only a new profile moves the view: the surveyor's zoom stays while he works on one.
    if (bResetView)
    {
        ActivatePlotView();
        poMapDialog->ResetView(0, 0, 0);
    }
    else
    {
        UpdatePlot();
    }
    poMapDialog->Redraw(REDRAW_Map);
    // The keys go to the measured section's usable nodes: a point without offset or
    // height, or outside the corridor, is passed over.
    const bool bPoints = static_cast<bool>(SelectedPoint(spProfiles));
    const CV::CrossSectionC& oSection = *spProfiles->GetData()->m_spCrossSectionMeasured;
    EnableFunctionKey(GUI::FKEY_F2, bPoints && !oSection.IsFirstSelected(true));
    EnableFunctionKey(GUI::FKEY_F3, bPoints && !oSection.IsLastSelected(true));
    // With three profiles and the first selected, F4 is off and F5 on; with a single profile both
    // are off. The count is tested first, so an empty store turns both off.
    EnableFunctionKey(GUI::FKEY_F4, spProfiles->GetProfileCount() > 0 && !spProfiles->IsFirstProfile());
    EnableFunctionKey(GUI::FKEY_F5, spProfiles->GetProfileCount() > 0 && !spProfiles->IsLastProfile());
    GUI::AppC::UpdateFunctionKeys();
}

bool ProfilesEditorMapControllerC::StepNode(bool bNext)
{
    const auto spProfiles = ActiveProfiles();
    const auto spProfile = spProfiles ? spProfiles->GetSelectedProfile() : ProfilesContainerC::ProfilePtrT();
    if (!spProfile)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    CV::CrossSectionC& oSection = *spProfiles->GetData()->m_spCrossSectionMeasured;
    GMP::RefCountPtrC<KRT::SectionNodeC> spNode;
    // The section takes the step because it knows which nodes are usable; the profile then follows
    // to the same point. A node's stringline id holds the measured point's unique id here, which
    // is why it can be passed to SelectPoint. If one link of the chain fails, nothing is refreshed
    // and the result is false.
    if (!(bNext ? oSection.SelectNextNode(true) : oSection.SelectPrevNode(true)) || !oSection.GetSelectedNode(spNode) ||
        !spNode || !spProfile->SelectPoint(spNode->GetStringlineId()))
    {
        return false;
    }
    RefreshProfile();
    return true;
}

void ProfilesEditorMapControllerC::StepProfile(bool bNext)
{
    const auto spProfiles = ActiveProfiles();
    // At either end of the list the step is refused and the plot stays untouched.
    if (!spProfiles || !(bNext ? spProfiles->SelectNextProfile() : spProfiles->SelectPreviousProfile()))
    {
        return;
    }
    // Must run before the refresh: it renews the design and measured sections and the comparison
    // that UpdatePlot and the info values read. A failure only asserts, and the page is still
    // refreshed.
    if (!spProfiles->SelectedProfileChanged(true))
    {
        UTL_ASSERT_TEXT("spProfilesContainer->SelectedProfileChanged()");
    }
    RefreshProfile(true);
}

void ProfilesEditorMapControllerC::OnF2Pressed()
{
    StepNode(false);
}

void ProfilesEditorMapControllerC::OnF3Pressed()
{
    StepNode(true);
}

void ProfilesEditorMapControllerC::OnF4Pressed()
{
    StepProfile(false);
}

void ProfilesEditorMapControllerC::OnF5Pressed()
{
    StepProfile(true);
}

// Centres on the selected node of the measured section. False means there was nothing to centre:
// another view, no dialog, no store or no selected node.
bool ProfilesEditorMapControllerC::CentreMap(long lFlag)
{
    ABL::MapDialogC* poMapDialog = GetMapDialog();
    const auto spProfiles = ActiveProfiles();
    if (GetPlotViewType() != PV_CrossSection || poMapDialog == nullptr || !spProfiles)
    {
        return false;
    }
    GMP::RefCountPtrC<KRT::SectionNodeC> spNode;
    if (!spProfiles->GetData()->m_spCrossSectionMeasured->GetSelectedNode(spNode) || !spNode)
    {
        return false;
    }
    // Offset and height serve as the plot's x and y, so a node at offset 2.5 and height 4.0 is
    // centred at (2.5, 4.0). A node without a height, or with a vertical status other than
    // EXT_None, has no usable place in the plot, and the whole view is shown instead.
    if (spNode->GetHeight().IsValid() && spNode->GetExtStatus(KRT::ALN_Vertical) == KRT::EXT_None)
    {
        return poMapDialog->CentreOn(GMP::Point3DC(spNode->GetOffset().GetDbl(), spNode->GetHeight().GetDbl()), lFlag);
    }
    poMapDialog->ResetView(0, 0, 0);
    return true;
}

void ProfilesEditorMapControllerC::OnMapEvent(long lFlag, long lKind)
{
    // The base class handles every event first; a tap is then also taken as choosing a point.
    CV::RoadBaseMapControllerC::OnMapEvent(lFlag, lKind);
    if (lFlag == 0 && lKind == MAP_Tapped && GetPlotViewType() == PV_CrossSection)
    {
        OnSectionTapped();
    }
}

void ProfilesEditorMapControllerC::OnSectionTapped()
{
    ABL::MapDialogC* poMapDialog = GetMapDialog();
    const auto spProfiles = ActiveProfiles();
    const auto spProfile = spProfiles ? spProfiles->GetSelectedProfile() : ProfilesContainerC::ProfilePtrT();
    if (poMapDialog == nullptr || !spProfile)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    CV::CrossSectionC& oSection = *spProfiles->GetData()->m_spCrossSectionMeasured;
    GMP::RefCountPtrC<KRT::SectionNodeC> spNode;
    // A tap that hits no node leaves the selection as it was.
    if (!CV::FindTappedSectionNode(*poMapDialog, oSection, spNode) || !spNode)
    {
        return;
    }
    const std::uint32_t ulUniqueId = spNode->GetStringlineId();
    // The same id selects the node in the section and the point in the profile; the page is
    // refreshed only when both accept it.
    if (oSection.SelectNode(CV::ElementIdentityC(ulUniqueId, CV::ElementIdentityC::SD_MeasJob)) &&
        spProfile->SelectPoint(ulUniqueId))
    {
        RefreshProfile();
    }
}

void ProfilesEditorMapControllerC::OnShiftF4Pressed()
{
    if (const auto spProfiles = ActiveProfiles())
    {
        // The map does not turn the telescope itself: the editor listens to the same subject and
        // does so, including the check that a point is selected. The map's own observer ignores
        // this event.
        spProfiles->GetSubject().Notify(ProfilesContainerC::NOTIFY_TurnToPoint, 0);
    }
}
} // namespace CVN
