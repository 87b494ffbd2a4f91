/*
 * Runs the profiles editor as a tabbed controller whose pages share the active profile store. The
 * constructor reads the store from the job and then listens to it; activation selects the profile
 * for the current station, and the store's two events come back through Execute to renew the title
 * or turn the telescope. Leaving with CONT writes the active page and the settings of the two
 * tables, and AddPages brings the page back at the next opening.
 */
#include "CVN_ProfilesEditor.h"

#include "ABL/ReportDbError.h"
#include "CVN_ActiveProfiles.h"
#include "CVN_ProfilePointsTableController.h"
#include "CVN_ProfilePointsTableDlg.h"
#include "CVN_ProfilesEditorMap.h"
#include "CVN_ProfilesTableController.h"
#include "CVN_ProfilesTableDlg.h"
#include "CVN_ScanModel.h"
#include "CVN_TunnelConfig.h"
#include "CV_ConfigContainer.h"
#include "CV_ObjectWizardModel.h"
#include "CV_SetoutValueItems.h"
#include "Common/ConfigSetArchiveC.h"
#include "GUI/AppC.h"
#include "GUI/SingleControllerAppC.h"
#include "GUI/TabbedDialogC.h"
#include "ODM/DbApplicationC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbPointS.h"
#include "TBL/PositTelescopeControllerC.h"
#include "TPI/InstrumentSetupC.h"
#include "TPI/OrlaCoreFacade.h"
#include "UTL/Report.h"

namespace CVN
{
namespace
{
constexpr long TEXTS = ODM::DbApplicationC::AT_Corvane;
constexpr unsigned long TT_CVN_PROFILES_TOK = 870;
constexpr unsigned long TT_CVN_POINTS_TOK = 871;
constexpr unsigned long TT_CV_VD_PLOT_TOK = 487;
constexpr unsigned long TOK_ChainageLabel = 484;
constexpr unsigned long K_CONT_TOK = 5459;
// StoreActivePage writes this number and RestoreActivePage accepts no other, so changing it makes
// a page stored earlier be ignored.
constexpr unsigned long CFG_VERSION = 0;
// These indexes follow the order of the AddPage calls in AddPages. OnControllerDeactivated finds
// the table pages by them, so a page put in front of these two must move them as well.
constexpr short PAGE_Profiles = 0;
constexpr short PAGE_Points = 1;
} // namespace

ProfilesEdtiorTabbedControllerC::ProfilesEdtiorTabbedControllerC()
{
    const auto spProfiles = ActiveProfiles();
    if (!spProfiles)
    {
        return;
    }
    // A failed read is reported by the store, which is then empty.
    spProfiles->ReadProfilesFromJbx();
    // Attached only after the read, so nothing the store announces while reading reaches Execute.
    spProfiles->GetSubject().Attach(this);
}

ProfilesEdtiorTabbedControllerC::~ProfilesEdtiorTabbedControllerC()
{
    // The store can live longer than the editor; a subject still holding this object would notify
    // a destroyed one.
    DetachAll();
}

void ProfilesEdtiorTabbedControllerC::Setup()
{
    AddPages();
    SetFunctionKey(GUI::FKEY_F1, GUI::TextKey(0, K_CONT_TOK));
    GUI::TabbedControllerC::Setup();
}

void ProfilesEdtiorTabbedControllerC::AddPages()
{
    // Without a scan model the editor gets no pages, and later code that asks for a page has to
    // cope with none.
    if (ActiveScanModel() == nullptr)
    {
        return;
    }
    if (!AddPage(new ProfilesTableControllerC(), StringC(TEXTS, TT_CVN_PROFILES_TOK)))
    {
        UTL_ASSERT_TEXT("AddPage(new ProfilesTableControllerC(),StringC(StringC(ODM::DbApplicationC::AT_Corvane, TT_CVN_PROFILES_TOK)))");
    }
    if (!AddPage(new ProfilePointsTableControllerC(), StringC(TEXTS, TT_CVN_POINTS_TOK)))
    {
        UTL_ASSERT_TEXT("AddPage(new ProfilePointsTableControllerC(),StringC(StringC(ODM::DbApplicationC::AT_Corvane, TT_CVN_POINTS_TOK)))");
    }
    auto* poMap = new ProfilesEditorMapControllerC();
    if (!AddPage(poMap, StringC(TEXTS, TT_CV_VD_PLOT_TOK)))
    {
        UTL_ASSERT_TEXT("AddPage(pMapController,StringC(StringC(ODM::DbApplicationC::AT_Corvane, TT_CV_VD_PLOT_TOK)))");
    }
    else
    {
        // Only a map that was accepted as a page is prepared.
        poMap->PrepareActivation();
    }
    // Comes last because it selects among the pages just added. Its result is not needed: with
    // nothing stored, no page is selected here.
    RestoreActivePage();
}

bool ProfilesEdtiorTabbedControllerC::RestoreActivePage()
{
    ConfigSetArchiveC oArchive(CVN_DbAppl, CFG_SET_ActivePage);
    // Starts at a value other than CFG_VERSION, so that a version number which was never filled in
    // cannot pass for a match.
    unsigned long ulVersion = 1;
    unsigned char ucPage = 0;
    // The read order mirrors StoreActivePage: the version first, then one byte with the page
    // index. A map page stored as 2 comes back as SelectPage(2).
    if (!oArchive.IsOpen() || !oArchive.GetVersionNumber(&ulVersion) || ulVersion != CFG_VERSION ||
        !oArchive.ReadUChar(ucPage))
    {
        return false;
    }
    return SelectPage(static_cast<short>(ucPage));
}

bool ProfilesEdtiorTabbedControllerC::StoreActivePage()
{
    const GUI::TabbedDialogC* poTabs = GetTabbedDialog();
    if (poTabs == nullptr)
    {
        return false;
    }
    ConfigSetArchiveC oArchive(CVN_DbAppl, CFG_SET_ActivePage, ConfigSetArchiveC::MODE_Write);
    oArchive.SetVersionNumber(CFG_VERSION);
    // Store is reached only once the byte has been written, and a failure of either makes the
    // result false.
    return oArchive.WriteUChar(static_cast<unsigned char>(poTabs->GetActivePageIndex() & 0xFF)) && oArchive.Store();
}

void ProfilesEdtiorTabbedControllerC::OnControllerActivated()
{
    // The profile where the surveyor stands, or the nearest, before the pages show it.
    ScanModelC* poModel = ActiveScanModel();
    const auto spProfiles = ActiveProfiles();
    const KRT::ChainageC oDefined = poModel == nullptr ? KRT::ChainageC() : poModel->GetChainage(CV::MVI_DefSta);
    // The count is tested first so that an empty store is passed over quietly instead of raising
    // the assertion. With profiles at 100 and 120, a station of 112 selects 120, being 8 away
    // rather than 12; a station of 110 also selects 120, the later of two equally near. Without a
    // valid station the selection stays as it is.
    if (spProfiles && oDefined.IsValid() && spProfiles->GetProfileCount() > 0 &&
        !spProfiles->SetSelectedProfile(oDefined.GetValue(), true))
    {
        UTL_ASSERT_TEXT("spProfileContainer->SetSelectedProfile(oDefSta.GetChainage(),true)");
    }
    GUI::TabbedControllerC::OnControllerActivated();
}

void ProfilesEdtiorTabbedControllerC::OnControllerDeactivated(long lExitCode)
{
    // Any other exit code leaves the stored page and table settings as they were.
    if (lExitCode == GUI::EC_KEY_CONT)
    {
        StoreActivePage();
        // The cast gives null for a page that is absent or of another type, and its settings are
        // then skipped.
        const auto* poProfilesPage = dynamic_cast<ProfilesTableControllerC*>(GetPageController(PAGE_Profiles));
        const auto* poPointsPage = dynamic_cast<ProfilePointsTableControllerC*>(GetPageController(PAGE_Points));
        if (poProfilesPage != nullptr && poProfilesPage->GetTableDlg() != nullptr &&
            !poProfilesPage->GetTableDlg()->StoreCfgSetData())
        {
            UTL_ASSERT_TEXT("StoreCfgSetData()");
        }
        if (poPointsPage != nullptr && poPointsPage->GetTableDlg() != nullptr &&
            !poPointsPage->GetTableDlg()->StoreCfgSetData())
        {
            UTL_ASSERT_TEXT("StoreCfgSetData()");
        }
    }
    GUI::TabbedControllerC::OnControllerDeactivated(lExitCode);
}

void ProfilesEdtiorTabbedControllerC::OnPageSelected(short nPageIndex, long lValue)
{
    // The table pages show the store as it is now.
    if (const GUI::TabbedDialogC* poTabs = GetTabbedDialog())
    {
        if (GUI::BaseDialogC* poPage = poTabs->GetPage(nPageIndex))
        {
            poPage->UpdateCtrls();
        }
    }
    GUI::TabbedControllerC::OnPageSelected(nPageIndex, lValue);
}

void ProfilesEdtiorTabbedControllerC::Execute(long lEventId, long)
{
    switch (lEventId)
    {
    // Arrives when the selected profile's chainage changed, whichever page caused it.
    case ProfilesContainerC::NOTIFY_ProfileChanged: ShowTitle(); break;
    case ProfilesContainerC::NOTIFY_TurnToPoint: TurnToSelectedPoint(); break;
    default: break;
    }
}

void ProfilesEdtiorTabbedControllerC::ShowTitle()
{
    const auto spProfiles = ActiveProfiles();
    const auto spProfile = spProfiles ? spProfiles->GetSelectedProfile() : ProfilesContainerC::ProfilePtrT();
    const CV::ObjectWizardModelC* poTask = CV::ConfigContainerC::Instance()->GetActiveObjectWizardModel();
    if (!spProfile || poTask == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    StringC strLayer;
    // A failed name only asserts; the title is still set, so the chainage stays up to date.
    if (!poTask->GetLayerName(strLayer, static_cast<size_t>(poTask->GetSelectedLayerIndex())))
    {
        UTL_ASSERT_TEXT("poObjWizModel->GetLayerName(strSelectedLayer,poObjWizModel->GetSelectedLayerIndex())");
    }
    SetTitle(StringC(TEXTS, TOK_ChainageLabel) + StringC(L" ") + spProfile->GetChainageText() + StringC(L" - ") + strLayer);
}

// Turns the instrument to the stored position of the selected point. It needs a selected point
// with a reference into the job and an instrument setup; lacking one of them, it asserts and gives
// up.
void ProfilesEdtiorTabbedControllerC::TurnToSelectedPoint()
{
    const auto spProfiles = ActiveProfiles();
    const auto spProfile = spProfiles ? spProfiles->GetSelectedProfile() : ProfilesContainerC::ProfilePtrT();
    const auto spPoint = spProfile ? spProfile->GetSelectedPoint() : ProfileInfoC::PointPtrT();
    const TPI::InstrumentSetupC oSetup;
    if (!spPoint || oSetup.Get() == nullptr || spPoint->m_oPointRef.IsNull())
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    ODM::DbPointS oStored;
    try
    {
        // Where the job's point stands now, not what the profile read of it.
        if (!spPoint->m_oPointRef.GetDatabase()->LoadPoint(spPoint->m_oPointRef, oStored))
        {
            return;
        }
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(oError, true);
        return;
    }
    TPI::OrlaCoreFacade::PolarS oPolar;
    const SensorData::PositionC oTarget(oStored.m_dEast, oStored.m_dNorth, oStored.m_dHeight, oStored.m_nDimension,
                                        oStored.m_nCoordSystemKind);
    // Anything less than a full result ends here without a turn, because both the horizontal angle
    // and the zenith angle are handed on below.
    if (TPI::OrlaCoreFacade::ComputePolarInverse(oSetup.GetStationPosition(), oSetup.GetInstrumentHeight(), oTarget, 0.0,
                                                 oPolar) != TPI::OrlaCoreFacade::PR_Full)
    {
        return;
    }
    auto* poPosit = new TBL::PositTelescopeControllerC();
    poPosit->SetTargetHzV(TBL::ConvertHzAngle(oPolar.dAzimuth), oPolar.dZenith);
    auto* poApplication = new GUI::SingleControllerAppC(poPosit);
    // Runs under the editor's own application id, as the editor itself runs under the id of
    // whoever opened it.
    poApplication->Run(GetApplicationId());
}

void ProfilesEdtiorTabbedControllerC::OnF1Pressed()
{
    // This is the exit code OnControllerDeactivated tests for before it stores anything.
    Close(GUI::EC_KEY_CONT);
}

void OpenProfilesEditor()
{
    const GUI::ControllerC* poActive = GUI::AppC::GetActiveController();
    auto* poApplication = new GUI::SingleControllerAppC(new ProfilesEdtiorTabbedControllerC());
    // Takes over the id of the controller active at the call, or 0 when there is none.
    poApplication->Run(poActive == nullptr ? 0 : poActive->GetApplicationId());
}
} // namespace CVN
