#include "CVN_ProfilesEditorMap.h"

#include "ABLMap/MapDialogC.h"
#include "CVN_ActiveProfiles.h"
#include "CVN_Layer.h"
#include "CV_ConfigContainer.h"
#include "CV_JobSelectionInfo.h"
#include "CV_ObjectWizardModel.h"
#include "CVN_TunnelCalc.h"
#include "GMP/LineC.h"
#include "GUI/AppC.h"
#include "GUI/FormatValue.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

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
constexpr long REDRAW_Map = 0;
constexpr long COLOUR_Design = 0x5EE0;
constexpr long COLOUR_Delta = 0x6318;
constexpr long COLOUR_Measured = 0x001F;

CV::ObjectWizardModelC* ActiveTask()
{
    return CV::ConfigContainerC::Instance()->GetActiveObjectWizardModel();
}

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
    const auto* poLayer = dynamic_cast<const TunnelLayerC*>(spLayer.Get());
    return poLayer != nullptr && poLayer->HasProfiles();
}

StringC ValueText(unsigned long ulToken, const KRT::ValueC& oValue)
{
    return StringC(TEXTS, ulToken) + StringC(L" ") + GUI::FormatDistance(oValue.GetDbl(), 0);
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
    m_poSectionCollection->AddItem(spProfiles->GetData()->m_spCrossSectionMeasured);
    SetCrossSectionCollection(m_poSectionCollection);
    spProfiles->GetSubject().Attach(&m_oStoreObserver);
}

ProfilesEditorMapControllerC::~ProfilesEditorMapControllerC()
{
    m_oStoreObserver.DetachAll();
    delete m_poSectionCollection;
}

void ProfilesEditorMapControllerC::Setup()
{
    CV::RoadBaseMapControllerC::Setup();
    SetFunctionKeys();
    if (ABL::MapDialogC* poMapDialog = GetMapDialog())
    {
        poMapDialog->SetTitle(StringC(TEXTS, 487));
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
    for (auto [unKey, oDef] : aKeys)
    {
        oDef.poReceiver = this;
        SetFunctionKey(unKey, oDef);
    }
}

void ProfilesEditorMapControllerC::InitPlotViewTypes()
{
    SetAllowedPlotViewTypes(PV_CrossSection);
    SetPlotViewType(PV_CrossSection, true);
}

void ProfilesEditorMapControllerC::UpdateView()
{
    RefreshProfile(m_bStoreChanged);
    m_bStoreChanged = false;
}

void ProfilesEditorMapControllerC::OnContainerNotify(long lEventId, long)
{
    if (lEventId == ProfilesContainerC::NOTIFY_ProfileChanged)
    {
        m_bStoreChanged = true;
    }
}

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
    if (CV::ObjectWizardModelC* poTask = ActiveTask())
    {
        poTask->GetSelectedLayer(spLayer);
    }
}

int ProfilesEditorMapControllerC::GetSelectedLayerIndex()
{
    const CV::ObjectWizardModelC* poTask = ActiveTask();
    return poTask == nullptr ? 0 : poTask->GetSelectedLayerIndex();
}

size_t ProfilesEditorMapControllerC::GetLayerCount()
{
    const CV::ObjectWizardModelC* poTask = ActiveTask();
    return poTask == nullptr ? 0 : poTask->GetLayerCount();
}

bool ProfilesEditorMapControllerC::UpdatePlot()
{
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
    for (unsigned int n = 1; spProfile && n < spProfile->GetPointCount(); ++n)
    {
        GMP::Point3DC oFrom;
        GMP::Point3DC oTo;
        if (spProfile->GetPoint(n - 1)->GetMeasuredProfilePoint(oFrom, true, KRT::ValueC()) &&
            spProfile->GetPoint(n)->GetMeasuredProfilePoint(oTo, true, KRT::ValueC()) && !oFrom.IsEmpty() &&
            !oTo.IsEmpty())
        {
            const GMP::LineC oSide(oFrom, oTo);
            AddSegment(&oSide, COLOUR_Measured, 1);
        }
    }
    const auto spPoint = SelectedPoint(spProfiles);
    GMP::Point3DC oMeasured;
    GMP::Point3DC oFoot;
    if (spPoint && spPoint->GetMeasuredProfilePoint(oMeasured, true, KRT::ValueC()) && !oMeasured.IsEmpty() &&
        spPoint->GetSectionProfilePoint(oFoot, true, KRT::ValueC()))
    {
        const GMP::LineC oDelta(oMeasured, GMP::Point3DC(oFoot.GetX(), oFoot.GetY()));
        AddSegment(&oDelta, COLOUR_Delta, 1);
    }
    return bDrawn;
}

void ProfilesEditorMapControllerC::ShowPointInfo()
{
    const auto spPoint = SelectedPoint(ActiveProfiles());
    if (!spPoint)
    {
        return;
    }
    StringC strInfo = StringC(0, TOK_PointId) + StringC(L": ") + spPoint->m_strPointId + StringC(L"  ") +
                      ValueText(TOK_Offset, spPoint->m_oOffset) + StringC(L"  ") +
                      ValueText(TOK_Height, spPoint->GetHeightAboveCentreline());
    if (HasDesignProfiles())
    {
        strInfo += StringC(L"  ") + ValueText(TOK_Delta, spPoint->m_oDeltaTunnelSurf);
    }
    GUI::AppC::ShowMessage(strInfo);
}

void ProfilesEditorMapControllerC::RefreshProfile(bool bResetView)
{
    const auto spProfiles = ActiveProfiles();
    ABL::MapDialogC* poMapDialog = GetMapDialog();
    if (!spProfiles || poMapDialog == nullptr)
    {
        return;
    }
    if (const auto spPoint = SelectedPoint(spProfiles))
    {
        spProfiles->GetData()->m_spCrossSectionMeasured->SelectNode(
            CV::ElementIdentityC(spPoint->m_ulUniqueId, CV::ElementIdentityC::SD_MeasJob));
    }
    ShowPointInfo();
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
    const bool bPoints = static_cast<bool>(SelectedPoint(spProfiles));
    const auto spProfile = spProfiles->GetSelectedProfile();
    EnableFunctionKey(GUI::FKEY_F2, bPoints && spProfile->GetSelectedPointIndex() > 0);
    EnableFunctionKey(GUI::FKEY_F3, bPoints && spProfile->GetSelectedPointIndex() + 1 < spProfile->GetPointCount());
    EnableFunctionKey(GUI::FKEY_F4, spProfiles->GetProfileCount() > 0 && !spProfiles->IsFirstProfile());
    EnableFunctionKey(GUI::FKEY_F5, spProfiles->GetProfileCount() > 0 && !spProfiles->IsLastProfile());
    GUI::AppC::UpdateFunctionKeys();
}

bool ProfilesEditorMapControllerC::StepNode(bool bNext)
{
    const auto spProfiles = ActiveProfiles();
    const auto spProfile = spProfiles ? spProfiles->GetSelectedProfile() : ProfilesContainerC::ProfilePtrT();
    if (!spProfile || !(bNext ? spProfile->SelectNextPoint() : spProfile->SelectPreviousPoint()))
    {
        return false;
    }
    RefreshProfile();
    return true;
}

void ProfilesEditorMapControllerC::StepProfile(bool bNext)
{
    const auto spProfiles = ActiveProfiles();
    if (!spProfiles || !(bNext ? spProfiles->SelectNextProfile() : spProfiles->SelectPreviousProfile()))
    {
        return;
    }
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

void ProfilesEditorMapControllerC::OnShiftF4Pressed()
{
    if (const auto spProfiles = ActiveProfiles())
    {
        spProfiles->GetSubject().Notify(ProfilesContainerC::NOTIFY_TurnToPoint, 0);
    }
}
} // namespace CVN
