/*
 * Watches the exclusion zones during a stake-out: a timer tick reads the position, reloads the
 * zones once the surveyor has moved far enough, tests the position against them, and sets or
 * clears the red outlines, the status message and the symbols. The two graphics layers, the list
 * of drawn zones and the load position are kept in the model, while the symbol states and the tick
 * count are kept in the controller. Zones are passed around as indices into the zone layer, so a
 * load also drops what was drawn red before it. Closing a child controller notifies a subject,
 * which brings the interrupted question or store back.
 */
#include "SES_ShotpegController.h"

#include "SES_ConfigModel.h"
#include "SES_DefaultLineWidthController.h"
#include "SES_ExclusionZone.h"
#include "SES_SeismicAppl.h"
#include "SES_SeismicBitmap.h"
#include "SES_SeismicOffsetPageDialog.h"
#include "SES_SeismicStakePageDialog.h"
#include "SES_ShotpegDialog.h"
#include "SES_ShotpegModel.h"
#include "SES_ZoneSelectionController.h"
#include "SES_ZonesDataFile.h"

#include "ABL/AppSystemInfoC.h"
#include "ABLMap/DbPointLayerC.h"
#include "ABLMap/GraphicsLayerC.h"
#include "ABL/GridConverterC.h"
#include "ABLMap/MapDialogC.h"
#include "ABL/MessageBoxC.h"
#include "ABL/ReportDbError.h"
#include "GUI/AppC.h"
#include "GUI/DistanceUnit.h"
#include "GUI/FormatValue.h"
#include "GUI/MapDrawingInfo.h"
#include "GUI/MultiTextValueCtrlC.h"
#include "GUI/ProgressDialogC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbTechnicalPointGenResultAccessorC.h"
#include "ODM/DbTransactionC.h"
#include "RSC/BitmapManagerC.h"
#include "UTL/Numeric.h"
#include "UTL/Report.h"

#include <cmath>

namespace SES
{
namespace
{
constexpr long APPL = ConfigModelC::APPL_TYPE;
constexpr unsigned long TOK_InsideOne = 4;
constexpr unsigned long TOK_LoadFailed = 15;
constexpr unsigned long TOK_Skip = 18;
constexpr unsigned long TOK_RadiusShrunk = 24;
constexpr unsigned long TOK_LoadingZones = 29;
constexpr unsigned long TOK_StakeOne = 90;
constexpr unsigned long TOK_StakeSeveral = 91;
constexpr unsigned long TOK_StakeAnyway = 92;
constexpr unsigned long TOK_Zones = 94;
// The text of a position inside several zones: texts 101 and 102 name the zone table's
// column layouts, so the messages of several zones have texts of their own.
constexpr unsigned long TOK_InsideSeveral = 130;
// Looked up in module 0, unlike the texts above, which belong to APPL.
constexpr unsigned long TOK_Quit = 5460;
constexpr long MSG_LoadFailed = 8002;
constexpr long MSG_RadiusShrunk = 8005;
constexpr long MSG_StakeOne = 8009;
constexpr long MSG_StakeSeveral = 8010;
constexpr long KIND_Question = 1;
// Below 1, so that new zones are loaded while the surveyor is still inside the circle of the last
// load: with a radius of 1000 the reload comes at 750 from its centre.
constexpr double RELOAD_SHARE = 0.75;
// Shared by the pen of the red outline and its legend entry, which must show the same width.
constexpr unsigned short INSIDE_LINE_WIDTH = 4;

// Heights are left out, so climbing on the spot never counts as movement towards a reload.
double PlanDistance(const SensorData::PositionC& oA, const SensorData::PositionC& oB)
{
    return std::hypot(oB.GetEast() - oA.GetEast(), oB.GetNorth() - oA.GetNorth());
}

GMP::Point2DC PlanPoint(const SensorData::PositionC& oPosition)
{
    return GMP::Point2DC(oPosition.GetEast(), oPosition.GetNorth());
}

GUI::FKeyDef Key(long lModule, unsigned long ulToken)
{
    return GUI::TextKey(lModule, ulToken);
}
} // namespace

// The observers are attached before any dialog is made. A dialog that cannot be added leaves its
// pointer null, and the code that uses the pointer later tests for that.
ShotpegControllerC::ShotpegControllerC(ConfigModelC* poConfigModel, ShotpegModelC* poModel)
    : GpsStakeoutControllerC(poConfigModel, poModel, false, false),
      m_oTimerObserver(this, &ShotpegControllerC::OnTimerTick),
      m_oControlZonesObserver(this, &ShotpegControllerC::OnControlZonesNotify),
      m_oRetryStoreObserver(this, &ShotpegControllerC::OnRetryStoreNotify)
{
    SetApplType(APPL);
    m_oTimer.GetSubject().Attach(&m_oTimerObserver);
    m_oControlZonesSubject.Attach(&m_oControlZonesObserver);
    m_oRetryStoreSubject.Attach(&m_oRetryStoreObserver);
    m_poShotpegDialog = new ShotpegDialogC(this, poModel);
    if (!AddDialog(DLG_STAKEOUT, m_poShotpegDialog, true))
    {
        UTL_ASSERT_TEXT("AddDialog(DLG_STAKEOUT, m_poShotpegDialog, true)");
        m_poShotpegDialog = nullptr;
    }
    SetStakeoutDialog(m_poShotpegDialog);
    // Made once and kept for the controller's life; LoadZonesAround refuses to work without it.
    m_poProgressDialog = new GUI::ProgressDialogC();
    m_poProgressDialog->SetText(StringC(APPL, TOK_LoadingZones));
    if (!AddDialog(DLG_Progress, m_poProgressDialog, false))
    {
        UTL_ASSERT_TEXT("AddDialog(DLG_Progress, m_poProgressDialog, false)");
        m_poProgressDialog = nullptr;
    }
}

// The model is not deleted here, so everything in it that refers to this controller's map is
// reset. A later controller on the same model then finds null layers and adds its own.
ShotpegControllerC::~ShotpegControllerC()
{
    // Stopped first, so that no tick works on layers that are being let go.
    m_oTimer.Stop();
    if (ShotpegModelC* poModel = GetShotpegModel())
    {
        // The map owns the layers and deletes them with itself.
        poModel->m_pZoneGraphicsLayer = nullptr;
        poModel->m_pInsideZoneGraphicsLayer = nullptr;
        poModel->m_vecDesignPtZones.clear();
        poModel->m_vecDrawnInsideZones.clear();
        poModel->m_bInsideZonesDrawn = false;
    }
}

// Null when the stake-out model is of another type; the callers test for it before they go on.
ShotpegModelC* ShotpegControllerC::GetShotpegModel() const
{
    auto* poModel = dynamic_cast<ShotpegModelC*>(GetStakeModel());
    if (poModel == nullptr)
        UTL_ASSERT_TEXT("0 != pModel");
    return poModel;
}

SeismicStakePageDialogC* ShotpegControllerC::GetSeismicStakePage() const
{
    return dynamic_cast<SeismicStakePageDialogC*>(GetStakePage());
}

// Found anew by its page number at each call and not kept; null when the dialog could not be added
// or has no such page.
SeismicOffsetPageDialogC* ShotpegControllerC::GetOffsetPage() const
{
    if (m_poShotpegDialog == nullptr)
        return nullptr;
    return dynamic_cast<SeismicOffsetPageDialogC*>(m_poShotpegDialog->FindPage(PAGE_Offset));
}

// With a model present oPosition is overwritten even when the result is false, so a caller must
// not count on its old content. True needs a plan position; a height is not asked for.
bool ShotpegControllerC::GetCurrentPosition(SensorData::PositionC& oPosition) const
{
    const STO::GPS::StoGpsStakeoutModelC* poModel = GetStakeModel();
    if (poModel == nullptr)
        return false;
    oPosition = poModel->GetPositionRecord();
    return oPosition.HasPlan();
}

void ShotpegControllerC::Setup()
{
    GpsStakeoutControllerC::Setup();
    ShotpegModelC* poModel = GetShotpegModel();
    if (poModel == nullptr)
        return;
    poModel->m_vecDrawnInsideZones.clear();
    ABL::MapDialogC* poMap = GetMapDialog();
    if (poMap == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Done on the map's own point layer, so the map shows the points the line search works with.
    if (auto* poPoints = dynamic_cast<ABL::DbPointLayerC*>(poMap->GetLayer(LID_Points)))
        poModel->RestrictToLine(*poPoints);
    // The first control of this type on the map is taken; the search ends as soon as the pointer
    // is set. Without one the map has no zone line, and the indicator methods skip that part.
    for (size_t n = 0; n < poMap->GetCtrlCount() && m_pMapMultiTextCtrl == nullptr; ++n)
        m_pMapMultiTextCtrl = dynamic_cast<GUI::MultiTextValueCtrlC*>(poMap->GetCtrlAt(n));
    if (m_pMapMultiTextCtrl == nullptr)
        return;
    const bool bWide = GUI::AppC::IsWideFormat();
    if (!m_pMapMultiTextCtrl->AddItem(ITEM_ZoneLine, GUI::MultiTextValueCtrlC::VT_String, bWide ? 40 : 37,
                                      GUI::MultiTextValueCtrlC::AL_CENTER, 10, GUI::MultiTextValueCtrlC::AL_CENTER))
        UTL_ASSERT_TEXT(bWide ? "m_pMapMultiTextCtrl->AddItem(3, GUI::MultiTextValueCtrlC::VT_String, 40, AL_CENTER, 10, "
                                "AL_CENTER)"
                              : "m_pMapMultiTextCtrl->AddItem(3, GUI::MultiTextValueCtrlC::VT_String, 37, AL_CENTER, 10, "
                                "AL_CENTER)");
    // The line starts with empty text; the indicator methods later change only its bitmap.
    if (!m_pMapMultiTextCtrl->SetString(ITEM_ZoneLine, StringC()))
        UTL_ASSERT_TEXT("m_pMapMultiTextCtrl->SetString(3, L\"\")");
}

void ShotpegControllerC::OnControllerActivated()
{
    GpsStakeoutControllerC::OnControllerActivated();
    // The timer counts in units of its own TickLength, so the milliseconds are divided by it.
    const auto ulTicks = static_cast<unsigned long>(TICK_MS / GUI::TimerC::TickLength);
    m_oTimer.Start(ulTicks, ulTicks);
}

void ShotpegControllerC::OnControllerDeactivated(long lExitCode)
{
    // Stopped before the base class deactivates, so that no zone test or reload starts on a
    // controller that is going out of use.
    m_oTimer.Stop();
    GpsStakeoutControllerC::OnControllerDeactivated(lExitCode);
}

void ShotpegControllerC::OnShiftF2Pressed()
{
    if (auto* poApplication = dynamic_cast<SeismicApplC*>(GetApplication()))
        poApplication->OnShiftF2Pressed();
}

void ShotpegControllerC::OnShiftF6Pressed()
{
    Close(GUI::EC_KEY_QUIT);
}

void ShotpegControllerC::OnTimerTick(long, long)
{
    OnTimer();
}

// One round of the zone watch. It ends early without a position, which leaves symbols and outlines
// as the last round set them. Loading comes before the test, so that the test runs on the zones
// around the present position.
void ShotpegControllerC::OnTimer()
{
    ShotpegModelC* poModel = GetShotpegModel();
    if (poModel == nullptr)
        return;
    SensorData::PositionC oPosition;
    if (!GetCurrentPosition(oPosition))
        return;
    const ConfigModelC* poConfig = poModel->GetSeismicConfigModel();
    if (poModel->m_bZoneFileInUse)
        LoadZonesAround(oPosition, false);
    std::vector<long> vecInside;
    // The layer condition matters because the indices found are looked up in that layer, both for
    // drawing and for the zone's name.
    const bool bTested = poModel->m_bZoneFileInUse && poConfig != nullptr && poConfig->m_bCheckInsideZone &&
                         poModel->m_pZoneGraphicsLayer != nullptr;
    if (bTested && ZonesDataFileC::Instance()->FindZonesAtPosition(PlanPoint(oPosition), &vecInside))
    {
        DrawInsideZones(vecInside);
        poModel->m_bInsideZonesDrawn = true;
        // The count runs 1, 2 and is then set back to 0, so while the surveyor stays inside, the
        // message appears on every second tick: shown at 1, quiet at 2, shown again at the next.
        // Leaving the zones also sets it to 0, so a new entry gives its message at once.
        ++m_nInsideZoneTicks;
        if (m_nInsideZoneTicks == 1 && poConfig->m_bInsideZoneMessage)
            ShowInsideMessage(vecInside);
        SetInsideZoneIndicator(true);
        if (m_nInsideZoneTicks > 1)
            m_nInsideZoneTicks = 0;
        return;
    }
    m_nInsideZoneTicks = 0;
    // Both indicators write the bitmap of the same map line, so the inside symbol is switched off
    // first. In the other order, switching it off would wipe out the warning just set.
    SetInsideZoneIndicator(false);
    SetZoneCheckOffIndicator(poModel->m_bZoneFileInUse && poConfig != nullptr && !poConfig->m_bCheckInsideZone);
    // The flag keeps the map from being redrawn on each tick outside the zones.
    if (poModel->m_bInsideZonesDrawn)
        ClearInsideZones(*poModel);
}

// One zone is named, several are only counted: for the indices 5 and 9 the text gets the number 2.
void ShotpegControllerC::ShowInsideMessage(const std::vector<long>& vecZones)
{
    if (vecZones.size() == 1)
        GUI::AppC::ShowStatusText(
            StringC::InsertArguments(StringC(APPL, TOK_InsideOne), {ShortenZoneText(GetZoneName(vecZones.front()))}));
    else
        GUI::AppC::ShowStatusText(
            StringC::InsertArguments(StringC(APPL, TOK_InsideSeveral), {StringC::Format(L"%zu", vecZones.size())}));
}

// The list is emptied together with the layer. If it kept its indices, DrawInsideZones would take
// the same zones for drawn on the next entry and leave the layer empty.
void ShotpegControllerC::ClearInsideZones(ShotpegModelC& oModel)
{
    if (oModel.m_pInsideZoneGraphicsLayer != nullptr)
        oModel.m_pInsideZoneGraphicsLayer->RemoveAll();
    oModel.m_vecDrawnInsideZones.clear();
    oModel.m_bInsideZonesDrawn = false;
    RedrawMap();
}

void ShotpegControllerC::RedrawMap()
{
    if (ABL::MapDialogC* poMap = GetMapDialog())
        poMap->Redraw(0);
}

// A text of 23 characters stays whole; one of 24 becomes its first 20 and three dots, 23 again, so
// the result never exceeds the limit.
StringC ShotpegControllerC::ShortenZoneText(const StringC& strText)
{
    if (strText.Std().size() <= ZONE_TEXT_CHARS)
        return strText;
    return StringC(strText.Std().substr(0, ZONE_TEXT_KEPT) + L"...");
}

// Called by LoadZonesAround while the model has neither layer, so later loads use the same two
// again. A layer passes to the map when AddLayer succeeds; until then it is deleted here.
bool ShotpegControllerC::AddZoneLayers(ShotpegModelC& oModel)
{
    ABL::MapDialogC* poMap = GetMapDialog();
    if (poMap == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    auto* poZones = new ABL::GraphicsLayerC(LAYER_Zones);
    if (!poMap->AddLayer(poZones))
    {
        delete poZones;
        UTL_ASSERT_TEXT("false");
        return false;
    }
    oModel.m_pZoneGraphicsLayer = poZones;
    auto* poInside = new ABL::GraphicsLayerC(LAYER_InsideZones);
    // The map's picture follows the antenna closely; the zone the surveyor stands in is
    // kept in it whole, so that its outline shows however deep inside he is.
    poInside->SetFollowed(true);
    if (!poMap->AddLayer(poInside))
    {
        delete poInside;
        UTL_ASSERT_TEXT("false");
        return false;
    }
    oModel.m_pInsideZoneGraphicsLayer = poInside;
    // The picture names the zones' outlines, as the zone file's loading and the inside
    // check draw them; only those drawn appear.
    poMap->SetLegendLines({{"exclusion zone", GUI::LIGHTGREEN, GUI::SOLID_PATTERN, 3, false, false},
                           {"zone before its buffer", GUI::YELLOW, GUI::SOLID_PATTERN, 3, false, false},
                           {"zone the antenna is in", GUI::LIGHTRED, GUI::SOLID_PATTERN, INSIDE_LINE_WIDTH, false, false}});
    return true;
}

// Loads the zones within dRadius of the position and gives their number in nCount, which starts at
// 0. The caller shows the progress dialog before and closes it after, whatever the result.
bool ShotpegControllerC::LoadZones(ShotpegModelC& oModel, const SensorData::PositionC& oPosition, double dRadius,
                                   long& nCount)
{
    m_poProgressDialog->SetPosition(0);
    nCount = 0;
    const bool bLoaded = ZonesDataFileC::Instance()->LoadZonesNearPosition(PlanPoint(oPosition), dRadius, nCount);
    if (bLoaded)
        m_poProgressDialog->SetPosition(GUI::ProgressDialogC::POSITION_MAX);
    // The zones drawn red were those of the layer before.
    if (oModel.m_pInsideZoneGraphicsLayer != nullptr)
        oModel.m_pInsideZoneGraphicsLayer->RemoveAll();
    // An index means a zone only within one load: zone 2 may be another one afterwards. With the
    // list kept, an equal index list would pass for drawn and the new zone would not turn red.
    oModel.m_vecDrawnInsideZones.clear();
    return bLoaded;
}

// Each way out of LoadZonesAround after the dialog was shown comes through here, so the model's
// pointer to the dialog is set only while a load runs.
void ShotpegControllerC::CloseProgress(ShotpegModelC& oModel)
{
    m_poProgressDialog->Hide();
    oModel.m_pProgressDialog = nullptr;
    SetActiveDialog(DLG_STAKEOUT);
}

// Decides whether a load is due, and if so runs it with the progress dialog in front. When more
// zones are found than allowed, the radius is reduced, the surveyor is told and the load is
// repeated. A failed load closes the controller.
void ShotpegControllerC::LoadZonesAround(const SensorData::PositionC& oPosition, bool bForce)
{
    ShotpegModelC* poModel = GetShotpegModel();
    ConfigModelC* poConfig = poModel == nullptr ? nullptr : poModel->GetSeismicConfigModel();
    if (m_poProgressDialog == nullptr || poConfig == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // The comparison is strict: with a radius of 1000 a distance of 749 returns here, while
    // exactly 750 loads. A reduced radius shortens this distance as well.
    if (!bForce && !poModel->m_bReloadZones &&
        PlanDistance(poModel->m_oZonesLoadPosition, oPosition) < RELOAD_SHARE * poConfig->m_dZoneRadius)
        return;
    // The request is used up and the new centre noted before loading, so the next tick measures
    // from here and does not start the same load again.
    poModel->m_bReloadZones = false;
    poModel->m_oZonesLoadPosition = oPosition;
    // The layers must exist before the load, since loading draws the zones into them.
    if (poModel->m_pZoneGraphicsLayer == nullptr && poModel->m_pInsideZoneGraphicsLayer == nullptr &&
        !AddZoneLayers(*poModel))
        return;
    // The symbol belonged to the zones of the last load; the test that follows in OnTimer switches
    // it on again if the position is still inside one.
    SetInsideZoneIndicator(false);
    poModel->m_pProgressDialog = m_poProgressDialog;
    SetActiveDialog(DLG_Progress);
    long nCount = 0;
    if (!LoadZones(*poModel, oPosition, poConfig->m_dZoneRadius, nCount))
    {
        // Closed before the message is run, so that the message does not compete with the progress
        // dialog for the screen.
        CloseProgress(*poModel);
        ABL::MessageBoxC(0, MSG_LoadFailed, APPL, TOK_LoadFailed).Run();
        Close(GUI::EC_KEY_ESC);
        return;
    }
    if (nCount > poConfig->m_nMaxZones)
    {
        // The radius that holds at most the allowed zones, kept for the rest of the work.
        poConfig->m_dZoneRadius = poConfig->m_dZoneRadius * static_cast<double>(poConfig->m_nMaxZones) /
                                  static_cast<double>(nCount);
        ABL::MessageBoxC oShrunk(3, MSG_RadiusShrunk, APPL, TOK_RadiusShrunk);
        // The arguments fill the text in this order: new radius, its unit, allowed number of
        // zones.
        oShrunk.AddArgument(GUI::FormatDistance(poConfig->m_dZoneRadius, 0));
        oShrunk.AddArgument(StringC(GUI::GetDistanceUnitName()));
        oShrunk.AddArgument(StringC::Format(L"%ld", poConfig->m_nMaxZones));
        oShrunk.Run();
        if (!LoadZones(*poModel, oPosition, poConfig->m_dZoneRadius, nCount))
        {
            UTL_ASSERT_TEXT("false");
            CloseProgress(*poModel);
            Close(GUI::EC_KEY_ESC);
            return;
        }
    }
    CloseProgress(*poModel);
    RedrawMap();
}

// Replaces the content of the red layer by the given zones. The caller passes indices from the
// zone test, which are valid until the next load.
void ShotpegControllerC::DrawInsideZones(const std::vector<long>& vecZones)
{
    ShotpegModelC* poModel = GetShotpegModel();
    if (poModel == nullptr || poModel->m_pZoneGraphicsLayer == nullptr || poModel->m_pInsideZoneGraphicsLayer == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // Spares the map a redraw on each tick while the surveyor stays in the same zones. The order
    // counts too: 3, 7 and 7, 3 are different lists and draw again. An empty list goes on, so that
    // it clears the layer.
    if (!vecZones.empty() && vecZones == poModel->m_vecDrawnInsideZones)
        return;
    poModel->m_pInsideZoneGraphicsLayer->RemoveAll();
    poModel->m_vecDrawnInsideZones.clear();
    const GUI::CurveDrawingInfoC oPen(GUI::CAP_No, GUI::SOLID_PATTERN, GUI::LIGHTRED, INSIDE_LINE_WIDTH);
    for (const long lZone : vecZones)
    {
        const GMP::RefCountPtrC<GMP::CurveC> spZone = poModel->m_pZoneGraphicsLayer->GetKeptCurve(static_cast<size_t>(lZone));
        // A curve that is gone or is no exclusion zone is passed over, and the others are still
        // drawn.
        if (!spZone || ExclusionZoneC::FromCurve(*spZone) == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            continue;
        }
        // The outline as the zone layer drew it: a zone's curve may have thousands of sides.
        if (!poModel->m_pInsideZoneGraphicsLayer->AddKeptCurveOf(0, *poModel->m_pZoneGraphicsLayer,
                                                                 static_cast<size_t>(lZone), oPen))
            UTL_ASSERT_TEXT("pModel->m_pInsideZoneGraphicsLayer->AddCurve(0, GUI::MapDialogC::MC_Scaled, spCurve, "
                            "GUI::CurveDrawingInfoC(GUI::CAP_No, ulLinePattern, GUI::LIGHTRED, 4))");
        // Only zones that got this far are noted, so a list with a passed-over zone does not equal
        // the noted one and is drawn again at the next call.
        poModel->m_vecDrawnInsideZones.push_back(lZone);
    }
    RedrawMap();
}

// Empty text when the index leads to no zone, so callers can put the result into a message without
// a test.
StringC ShotpegControllerC::GetZoneName(long lZone) const
{
    const ShotpegModelC* poModel = GetShotpegModel();
    const GMP::RefCountPtrC<GMP::CurveC> spZone =
        poModel == nullptr || poModel->m_pZoneGraphicsLayer == nullptr
            ? GMP::RefCountPtrC<GMP::CurveC>()
            : poModel->m_pZoneGraphicsLayer->GetKeptCurve(static_cast<size_t>(lZone));
    const ExclusionZoneC* poZone = spZone ? ExclusionZoneC::FromCurve(*spZone) : nullptr;
    if (poZone == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return StringC();
    }
    // A zone was found, which is possible only with a model, so poModel is not null here.
    return poModel->ZoneName(*poZone);
}

void ShotpegControllerC::SetInsideZoneIndicator(bool bOn)
{
    // Called on each tick, so an unchanged state must not touch the controls. The state is kept
    // here and not read back from page or map, either of which may be missing.
    if (bOn == m_bInsideIndicatorOn)
        return;
    if (SeismicStakePageDialogC* poPage = GetSeismicStakePage(); poPage != nullptr && poPage->GetInsideZoneBitmap())
        poPage->GetInsideZoneBitmap()->SetSymbolOn(bOn);
    if (m_pMapMultiTextCtrl != nullptr &&
        !m_pMapMultiTextCtrl->SetTextBitmap(ITEM_ZoneLine, bOn ? RSC::BitmapManagerC::SEISMIC : RSC::BitmapManagerC::NO_BITMAP))
        UTL_ASSERT_TEXT(bOn ? "m_pMapMultiTextCtrl->SetTextBitmap(3, RSC::BitmapManagerC::SEISMIC)"
                            : "m_pMapMultiTextCtrl->SetTextBitmap(3, RSC::BitmapManagerC::NO_BITMAP)");
    m_bInsideIndicatorOn = bOn;
}

void ShotpegControllerC::SetZoneCheckOffIndicator(bool bOn)
{
    if (bOn == m_bZoneCheckOffIndicatorOn)
        return;
    if (SeismicStakePageDialogC* poPage = GetSeismicStakePage(); poPage != nullptr && poPage->GetZoneCheckOffBitmap())
    {
        poPage->GetZoneCheckOffBitmap()->SetSymbolOn(bOn);
        poPage->UpdateCtrls();
    }
    if (m_pMapMultiTextCtrl != nullptr &&
        !m_pMapMultiTextCtrl->SetTextBitmap(ITEM_ZoneLine,
                                            bOn ? RSC::BitmapManagerC::WARNING_SEISMIC : RSC::BitmapManagerC::NO_BITMAP))
        UTL_ASSERT_TEXT(bOn ? "m_pMapMultiTextCtrl->SetTextBitmap(3, RSC::BitmapManagerC::WARNING_SEISMIC)"
                            : "m_pMapMultiTextCtrl->SetTextBitmap(3, RSC::BitmapManagerC::NO_BITMAP)");
    m_bZoneCheckOffIndicatorOn = bOn;
}

// One controller may be held under an id at a time. A leftover is reported and removed, so that
// the new one can still be added.
void ShotpegControllerC::RunChild(long lCtrlId, GUI::ControllerC* poCtrl)
{
    if (GetController(lCtrlId) != nullptr)
    {
        UTL_ASSERT_TEXT("false");
        RemoveController(lCtrlId);
    }
    if (!AddController(lCtrlId, poCtrl, false))
        UTL_ASSERT_TEXT("AddController(lCtrlId, pCtrl)");
    else if (!SetActiveController(lCtrlId, true))
        UTL_ASSERT_TEXT("SetActiveController(lCtrlId, true)");
}

void ShotpegControllerC::OnControlZonesNotify(long, long)
{
    ControlInsideZone();
}

void ShotpegControllerC::OnRetryStoreNotify(long, long)
{
    RetryStore();
}

// Asks what to do about a design point inside zones. Only staking anyway empties the zone list;
// after a look at the zones the closing child notifies the subject, and the question comes back
// because the list is still filled.
void ShotpegControllerC::ControlInsideZone()
{
    // Two questions must not overlap: while the line width is being asked for, this one is only
    // noted, and OnActiveControllerClosed asks it afterwards.
    if (m_bLineWidthReminderOpen)
    {
        m_bControlInsideZonePending = true;
        return;
    }
    m_bControlInsideZonePending = false;
    ShotpegModelC* poModel = GetShotpegModel();
    if (poModel == nullptr || poModel->m_vecDesignPtZones.empty() || poModel->m_poStakeZonesIter == nullptr)
        return;
    const StringC strPoint = poModel->GetStakePtId();
    const size_t nZones = poModel->m_vecDesignPtZones.size();
    const bool bOne = nZones == 1;
    ABL::MessageBoxC oAsk(KIND_Question, bOne ? MSG_StakeOne : MSG_StakeSeveral, APPL,
                          bOne ? TOK_StakeOne : TOK_StakeSeveral);
    // The first argument is the point's id, the second the zone's name or, for several zones,
    // their number, matching the text chosen above.
    oAsk.AddArgument(strPoint);
    oAsk.AddArgument(bOne ? poModel->GetDesignZoneName(0) : StringC::Format(L"%zu", nZones));
    oAsk.SetFunctionKey(GUI::FKEY_F1, Key(APPL, TOK_StakeAnyway));
    oAsk.SetFunctionKey(GUI::FKEY_F2, Key(APPL, TOK_Skip));
    oAsk.SetFunctionKey(GUI::FKEY_F4, Key(APPL, TOK_Zones));
    oAsk.SetFunctionKey(GUI::FKEY_SHIFT_F6, Key(0, TOK_Quit));
    switch (oAsk.Run())
    {
    // With the list empty, a later notification returns at the check above and does not ask again.
    case GUI::FKEY_F1: poModel->m_vecDesignPtZones.clear(); break;
    case GUI::FKEY_F2:
        // The stake-out is set back to idle before the page moves on to another point.
        ResetToIdle();
        if (STO::StakePageDialogC* poPage = GetStakePage())
            poPage->SelectNextPoint();
        break;
    case GUI::FKEY_F4: RunChild(CTL_ControlInsideZone, new ZoneSelectionControllerC(poModel, false, false)); break;
    case GUI::FKEY_SHIFT_F6: Close(GUI::EC_KEY_QUIT); break;
    default: break;
    }
}

// The base class deals with the closing first. Then the child is removed before its subject is
// notified, because the notification may open a child under the same id, and RunChild reports one
// that is still there.
void ShotpegControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    ShotpegModelC* poModel = GetShotpegModel();
    if (poModel == nullptr)
        return;
    GpsStakeoutControllerC::OnActiveControllerClosed(lCtrlId, lExitCode);
    switch (lCtrlId)
    {
    case CTL_ControlInsideZone:
        RemoveController(CTL_ControlInsideZone);
        m_oControlZonesSubject.Notify(1, 0);
        break;
    case CTL_StakeInsideZone:
        RemoveController(CTL_StakeInsideZone);
        m_oRetryStoreSubject.Notify(1, 0);
        break;
    case CTL_DefaultLineWidth:
    {
        RemoveController(CTL_DefaultLineWidth);
        if (poModel->m_bLineWidthReminder)
            WriteLineWidthAnnotation();
        // Cleared before the notification; otherwise ControlInsideZone would take the reminder for
        // open, note itself as pending again and never ask.
        m_bLineWidthReminderOpen = false;
        if (m_bControlInsideZonePending)
            m_oControlZonesSubject.Notify(0, 0);
        break;
    }
    default: break;
    }
}
} // namespace SES
