/*
 * Reduces a measured position to a reference line, shows the outcome on the tabbed survey pages
 * and the map, and writes it to a stored point. A position event first runs the position update
 * and then the refresh of the pages, and the map's distance lines read the values back from the
 * reference-line model. The reduction projects the position in plan, adds the line's height and
 * the shifts, searches the spatial perpendicular and finally swaps start and end for a line used
 * in reverse. The line geometry, its ends and the flags that hold back repeated messages are kept
 * between positions. Setup adds the map layers that DrawLine looks for at activation, so it has to
 * come first.
 */
#include "REF_SurveyController.h"

#include "REF_ConfigModel.h"
#include "REF_DbSurveyResultAccessor.h"
#include "REF_InfoDialog.h"
#include "REF_LineDrawing.h"
#include "REF_RefLineModel.h"
#include "REF_RefLineUtil.h"
#include "REF_SurveyModel.h"
#include "REF_SurveyPageDialog.h"

#include "ABL/GpsSurveyModelAccessorI.h"
#include "ABL/AppSystemInfoC.h"
#include "ABLMap/CadLayerC.h"
#include "ABL/DBCommonFunctionsC.h"
#include "ABLMap/DbAreaLayerC.h"
#include "ABLMap/DbDtmLayerC.h"
#include "ABLMap/DbLineLayerC.h"
#include "ABLMap/DbPointLayerC.h"
#include "TmqDataBase/DbTransactionGuardC.h"
#include "ABL/DisplayMaskDialogC.h"
#include "ABL/ReportDbError.h"
#include "ODM/DbErrorC.h"
#include "ABLMap/GraphicsLayerC.h"
#include "ABL/DisplayMaskName.h"
#include "ABL/IdGeneratorC.h"
#include "ABLMap/MapDialogC.h"
#include "ABLMap/MapGraphicsDataC.h"
#include "ABL/SurveyModelC.h"
#include "ABL/SystemStateC.h"
#include "ABLMap/TrackLayerC.h"
#include "GMP/LineC.h"
#include "GUI/AppC.h"
#include "GUI/MultiTextValueCtrlC.h"
#include "GUI/TabbedDialogC.h"
#include "ODM/DbApplicationC.h"
#include "ODM/DbDatabaseC.h"
#include "SAO_SaoModel.h"
#include "STO_CurrentTerrainModel.h"
#include "STO_MapViewController.h"
#include "UTL/Report.h"

#include <cmath>
#include <optional>

namespace REF
{
namespace
{
constexpr long REFLINE_TEXTS = ODM::DbApplicationC::AT_ReferenceLine;
constexpr unsigned long TOK_NO_LINE = 1201;
constexpr unsigned long TOK_OFF_LINE = 322;
constexpr int MEAS_SYS_GNSS = 1;
// A horizontal shift smaller than this counts as none. The two tests against it complement each
// other: from this size on the line's end points are moved sideways, and only below it is the
// spatial perpendicular computed.
constexpr double ZERO = 1e-10;
constexpr long HEIGHT_MODE_LINE = 1;
constexpr long HEIGHT_MODE_START = 3;
constexpr long HEIGHT_MODE_DTM = 4;
constexpr unsigned long TOK_CHAINAGE_SHORT = 91;
constexpr unsigned long TOK_CUT = 99;
constexpr unsigned long TOK_FILL = 100;
constexpr unsigned long TOK_LINE = 281;
constexpr unsigned long TOK_OFFSET_SHORT = 365;
constexpr unsigned long TOK_SURVEY_DIST_SHORT = 378;
constexpr unsigned int RSC_NO_BITMAP = 65535;

// Two tests are needed: the geometry library's own undefined marker, and infinities or NaN that
// come out of a calculation.
bool IsDefined(double dValue)
{
    return !GMP::IsUndefined(dValue) && std::isfinite(dValue);
}

// The flag has to speak for the operands of the value. Callers pass differences that are computed
// before the call, and a difference taken with the undefined marker need not equal the marker any
// more, so the value alone cannot show that an operand was undefined.
OptionalDoubleC Optional(bool bValid, double dValue)
{
    return bValid && IsDefined(dValue) ? OptionalDoubleC{true, dValue} : OptionalDoubleC();
}

OptionalDoubleC Optional(const KRT::ValueC& oValue)
{
    return Optional(oValue.IsValid(), oValue.GetDbl());
}

// A point without a height gives an undefined result and not the plan distance, so the two cannot
// be mixed up. For (0, 0, 0) and (3, 4, 12) the result is 13.
double Distance3D(const GMP::Point3DC& oA, const GMP::Point3DC& oB)
{
    if (oA.IsEmpty() || oB.IsEmpty() || !oA.HasHeight() || !oB.HasHeight())
    {
        return GMP::UNDEFINED_DOUBLE;
    }
    return std::hypot(oA.GetX() - oB.GetX(), oA.GetY() - oB.GetY(), oA.GetZ() - oB.GetZ());
}

// Kind and number must agree: a position marked as having no height may still hold a number, and
// that number must not enter a height difference.
bool CarriesHeight(const SensorData::PositionC& oPosition)
{
    return oPosition.GetHeightKind() != SensorData::PositionC::HK_None && IsDefined(oPosition.GetHeight());
}

// The point of the line at a distance, with its design height.
GMP::Point3DC LinePoint(const KRT::StringlineC& oLine, double dDistance)
{
    // Where the line cannot be evaluated the result is an empty point. Distance3D turns that into
    // an undefined distance, and the search below into a very large one.
    GMP::RefCountPtrC<KRT::Compute3DResultC> spResult;
    if (!oLine.ComputeAtDistance(dDistance, 0.0, 0.0, spResult) || !spResult)
    {
        return GMP::Point3DC();
    }
    return spResult->GetPoint();
}

// The distance along the line of the foot of the spatial perpendicular from the point,
// searched about the plan foot: within the height difference's reach on either side.
double PerpendicularDistance(const KRT::StringlineC& oLine, const GMP::Point3DC& oPoint, double dPlanDistance,
                             double dReach)
{
    // Golden-section search for the smallest spatial distance. It needs the distance to fall and
    // then rise once within the window, which is why the caller keeps the window close to the plan
    // foot.
    double dLow = dPlanDistance - dReach;
    double dHigh = dPlanDistance + dReach;
    // About 0.618. Its square equals one minus itself, and that lets each round use one of the two
    // probes of the round before.
    const double dRatio = 0.5 * (std::sqrt(5.0) - 1.0);
    auto fnApart = [&](double dAt) {
        const double dApart = Distance3D(oPoint, LinePoint(oLine, dAt));
        // A place without a usable point counts as extremely far away, so the search turns from it
        // towards a place that can be evaluated.
        return IsDefined(dApart) ? dApart : 1e300;
    };
    // Both probes lie inside the window, mirrored about its middle: for a window from 0 to 10 they
    // are at about 3.82 and 6.18.
    double dA = dHigh - dRatio * (dHigh - dLow);
    double dB = dLow + dRatio * (dHigh - dLow);
    double dFa = fnApart(dA);
    double dFb = fnApart(dB);
    // Each round leaves about 0.618 of the window, so a window of 10 gets below 1e-7 after 39
    // rounds. The cap of 60 ends the loop in case rounding at large distances keeps the window
    // from shrinking that far.
    for (int n = 0; n < 60 && dHigh - dLow > 1e-7; ++n)
    {
        if (dFa < dFb)
        {
            // The minimum lies below the upper probe, so the window ends there. In a window from 0
            // to 10 it becomes 0 to 6.18, whose upper probe is at 3.82, just where the old lower
            // probe was, and only the new lower one is evaluated. The assignments must keep this
            // order, or a value is overwritten before it is handed on.
            dHigh = dB;
            dB = dA;
            dFb = dFa;
            dA = dHigh - dRatio * (dHigh - dLow);
            dFa = fnApart(dA);
        }
        else
        {
            // The mirrored case, which also takes equal distances: the window now starts at the
            // lower probe and the old upper probe becomes the lower one.
            dLow = dA;
            dA = dB;
            dFa = dFb;
            dB = dLow + dRatio * (dHigh - dLow);
            dFb = fnApart(dB);
        }
    }
    return 0.5 * (dLow + dHigh);
}

// The direction is an angle in radians counted from the X axis towards the Y axis. With direction
// 0 an offset of 2 moves the point to Y - 2, with a quarter turn to X + 2. The height is kept.
GMP::Point3DC OffsetPoint(const GMP::Point3DC& oPoint, double dDirection, double dOffset)
{
    // Positive offsets lie to the right of the direction.
    return GMP::Point3DC(oPoint.GetX() + dOffset * std::sin(dDirection), oPoint.GetY() - dOffset * std::cos(dDirection),
                         oPoint.GetZ());
}

// A failed read gives 0.0, which looks the same as a stored zero; a caller that has to tell them
// apart passes pbRead. With a null assertion text the failure goes unreported, as is done for
// values that may rightly be absent.
double ReadItem(const RefLineModelC& oModel, long lId, const char* pszAssertion, bool* pbRead = nullptr)
{
    double dValue = 0.0;
    const bool bRead = oModel.GetItemVal(lId, dValue);
    if (!bRead && pszAssertion != nullptr)
    {
        UTL_ASSERT_TEXT(pszAssertion);
    }
    if (pbRead != nullptr)
    {
        *pbRead = bRead;
    }
    return bRead ? dValue : 0.0;
}
} // namespace

// How the line is used: read from the model once a position, since nothing the reduction
// sets changes it.
struct SurveyControllerC::LineUseS
{
    bool bReverse = false;
    bool bSegmentTask = false;
    // Both shifts stay zero unless the model applies shifts, so the reduction can add and subtract
    // them without asking again.
    double dHzShift = 0.0;
    double dVtShift = 0.0;
};

// What one position gives against the line.
struct SurveyControllerC::ReductionS
{
    // Stays false when the line gives no foot. The line height, the distances along the line and
    // the perpendicular values then keep their undefined defaults, and these are what the survey
    // model receives.
    bool bProjected = false;
    // The distances along the line and to its end points are kept in the line's own direction,
    // whichever way it is used. ComputeMeasureToLine swaps them when it hands them over, so they
    // must not be swapped before that.
    OptionalDoubleC oFromStart;
    OptionalDoubleC oToEnd;
    double dLineHeight = GMP::UNDEFINED_DOUBLE;
    GMP::Point3DC oFoot;
    OptionalDoubleC oPerpDist;
    OptionalDoubleC oPerpHeightDiff;
    // Unlike the distances above, this one has already been through ConvertPerpDistance and is
    // handed over without a swap.
    OptionalDoubleC oPerpToStart;
    OptionalDoubleC oToStartPoint;
    OptionalDoubleC oToEndPoint;
};

// The commands are only bound to their handlers here. The one for the point ids is attached in
// Setup and the one for positions at activation.
SurveyControllerC::SurveyControllerC()
    : m_oPositionCommand(this, &SurveyControllerC::OnSurveyModelEvent),
      m_oIdCommand(this, &SurveyControllerC::OnIdGeneratorEvent),
      m_oStoredPointCommand(this, &SurveyControllerC::OnPointStored)
{
    m_oMeasJobHelper.Open(ABL::JobHelperC::JUT_MeasJob);
}

SurveyControllerC::~SurveyControllerC()
{
    // The commands point back at this object, so a subject that outlives it must no longer hold
    // them.
    m_oPositionCommand.DetachAll();
    m_oIdCommand.DetachAll();
    m_oStoredPointCommand.DetachAll();
}

// The remembered cast is dropped even if the pointer is the same, because a new model may lie at
// the address of an earlier one and would then be taken for it.
bool SurveyControllerC::SetModel(GUI::ModelC* poModel)
{
    m_poCastModel = nullptr;
    m_poSurveyModel = nullptr;
    return GUI::ControllerC::SetModel(poModel);
}

SurveyModelC* SurveyControllerC::GetSurveyModel() const
{
    // The cast is done once for each model and its outcome kept, a failed one included, since the
    // reduction asks for the model with every position. SetModel clears what is kept here.
    if (GetModel() != m_poCastModel)
    {
        m_poCastModel = GetModel();
        m_poSurveyModel = dynamic_cast<SurveyModelC*>(GetModel());
    }
    if (m_poSurveyModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poSurveyModel");
    }
    return m_poSurveyModel;
}

ABL::SurveyModelC* SurveyControllerC::GetAblSurveyModel() const
{
    // The same model object seen through another of its bases; null when the model has none of
    // that kind.
    return dynamic_cast<ABL::SurveyModelC*>(GetModel());
}

RefLineModelC* SurveyControllerC::GetRefLineModel() const
{
    // This getter and the two after it hand a null on, so a caller need only test the last pointer
    // it asks for.
    SurveyModelC* poSurveyModel = GetSurveyModel();
    return poSurveyModel != nullptr ? poSurveyModel->GetRefLineModel() : nullptr;
}

ConfigModelC* SurveyControllerC::GetConfigModel() const
{
    RefLineModelC* poModel = GetRefLineModel();
    return poModel != nullptr ? poModel->GetConfigModel() : nullptr;
}

ABL::JobHelperC* SurveyControllerC::GetJobHelper() const
{
    RefLineModelC* poModel = GetRefLineModel();
    return poModel != nullptr ? poModel->GetJobHelper() : nullptr;
}

void SurveyControllerC::OnActiveControllerClosed(long lCtrlId, long)
{
    // The sensor controller is removed once it closes. The settings controller stays, its pages
    // are brought up to date here, and it is removed at deactivation.
    if (lCtrlId == CTL_SENSOR)
    {
        RemoveController(CTL_SENSOR);
    }
    else if (lCtrlId == CTL_CONFIG)
    {
        OnConfigurationClosed();
    }
}

void SurveyControllerC::Setup()
{
    ABL::SurveyModelC* poAblModel = GetAblSurveyModel();
    if (GetSurveyModel() == nullptr || GetRefLineModel() == nullptr || poAblModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // AddMapLayers and CreateDistanceControl use the map dialog without testing it and rely on
    // this check.
    if (GetMapDialog() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    AddMapLayers();
    CreateDistanceControl();
    // A switch of the point ids' mode names SHIFT F5 anew.
    if (ABL::IdGeneratorC* poIds = GetPointIdGenerator())
    {
        // Detaching first keeps a repeated Setup from attaching the command twice and handling one
        // switch two times.
        m_oIdCommand.DetachAll();
        poIds->GetSubject().Attach(&m_oIdCommand);
    }
}

void SurveyControllerC::OnControllerActivated()
{
    ABL::SurveyModelC* poAblModel = GetAblSurveyModel();
    auto* poPositions = dynamic_cast<ABL::SurveyModelPositionI*>(poAblModel);
    RefLineModelC* poModel = GetRefLineModel();
    if (poPositions == nullptr || poModel == nullptr || GetPointIdGenerator() == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // The items the reduction and the slope values write are declared before the position command
    // is attached, so that the first position already finds them. Those that exist already are
    // left to the model.
    poModel->DeclareMissingItems({
        REF_LINE_ITEM(MI_MEAS_EASTING, VT_Real),          REF_LINE_ITEM(MI_MEAS_NORTHING, VT_Real),
        REF_LINE_ITEM(MI_MEAS_HEIGHT, VT_Real),           REF_LINE_ITEM(MI_DIST_ALONG_LINE, VT_Real),
        REF_LINE_ITEM(MI_CHAINAGE, VT_Real),              REF_LINE_ITEM(MI_LINE_OFFSET, VT_Real),
        REF_LINE_ITEM(MI_LINE_HEIGHT_DIFF, VT_Real),      REF_LINE_ITEM(MI_DEFINED_HEIGHT, VT_Real),
        REF_LINE_ITEM(MI_DELTA_HEIGHT, VT_Real),          REF_LINE_ITEM(MI_SLOPE_RATIO_DEFINED, VT_Real),
        REF_LINE_ITEM(MI_SLOPE_RATIO_MEAS, VT_Real),      REF_LINE_ITEM(MI_SLOPE_DIST_HINGE, VT_Real),
        REF_LINE_ITEM(MI_SLOPE_DIST_LINE, VT_Real),       REF_LINE_ITEM(MI_SLOPE_HEIGHT_DIFF, VT_Real),
        REF_LINE_ITEM(MI_MEAS_HT_DIFF_TO_HINGE, VT_Real), REF_LINE_ITEM(MI_MEAS_OFFSET_TO_HINGE, VT_Real),
    });
    // Activation can come more than once, for instance on return from another controller, so the
    // command is detached before it is attached again.
    m_oPositionCommand.DetachAll();
    poPositions->GetPositionSubject().Attach(&m_oPositionCommand);
    GetPointIdGenerator()->Reset();
    GUI::ControllerC::OnControllerActivated();
    DrawLine();
    // Reset so that the first position without a terrain height counts as a change and is passed
    // on to the survey page.
    m_bDtmUnavailable = false;
    ShowShiftsNotice(poModel);
}

void SurveyControllerC::OnControllerDeactivated(long lExitCode)
{
    // Positions are cut off first, so that no event can put the target back on the map while the
    // rest is taken down.
    m_oPositionCommand.DetachAll();
    RemoveTrackObject(TRACK_TARGET);
    RemoveTrackObject(TRACK_NORMAL);
    if (GetController(CTL_CONFIG) != nullptr)
    {
        RemoveController(CTL_CONFIG);
    }
    if (SurveyModelC* poSurveyModel = GetSurveyModel())
    {
        // An empty pointer makes the survey model let go of its terrain. LoadTerrainModel provides
        // one again.
        poSurveyModel->SetTerrainModel(GMP::RefCountPtrC<GMP::TerrainModelC>());
    }
    GUI::ControllerC::OnControllerDeactivated(lExitCode);
}

void SurveyControllerC::OnShiftF2Pressed()
{
    SetActiveController(CTL_CONFIG, true);
}

void SurveyControllerC::OnShiftF5Pressed()
{
    if (ABL::IdGeneratorC* poIds = GetPointIdGenerator())
    {
        poIds->SwitchIdMode();
    }
}

void SurveyControllerC::OnShiftF6Pressed()
{
    if (!Close(GUI::EC_KEY_QUIT))
    {
        UTL_ASSERT_TEXT("Close(EC_KEY_QUIT)");
    }
}

void SurveyControllerC::OnConfigurationClosed()
{
    // The settings can change the mask page, the info page and the kind of the map's first
    // distance line, so all three are redone. They depend on the dialog with its info page and on
    // both models; if one is absent, nothing is touched.
    auto* poDialog = dynamic_cast<GUI::TabbedDialogC*>(GetDialog(DLG_SURVEY));
    short nIndex = 0;
    auto* poInfo = poDialog != nullptr ? dynamic_cast<InfoDialogC*>(poDialog->GetDialogForId(PAGE_INFO, nIndex)) : nullptr;
    if (GetSurveyModel() == nullptr || GetRefLineModel() == nullptr || poInfo == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    RebuildDisplayMaskPage();
    poInfo->Rebuild();
    // The kind of the line has to be set before UpdateDistances fills it, because the same mode
    // decides whether a chainage or a plain distance is written there.
    SetChainageLine(true);
    // The line that changed its kind shows the last position's value again.
    UpdateDistances(*GetRefLineModel());
}

void SurveyControllerC::RebuildDisplayMaskPage()
{
    auto* poDialog = dynamic_cast<GUI::TabbedDialogC*>(GetDialog(DLG_SURVEY));
    ConfigModelC* poConfig = GetConfigModel();
    if (poDialog == nullptr || poConfig == nullptr)
    {
        return;
    }
    short nIndex = 0;
    // The old page goes before the settings are looked at, so a mask that was switched off or
    // replaced does not stay behind.
    if (poDialog->GetDialogForId(PAGE_DISPLAY_MASK, nIndex) != nullptr)
    {
        poDialog->RemovePage(nIndex);
    }
    // The extra page exists only with an info page flag of zero and a mask name.
    if (poConfig->GetInfoPageFlag() != 0 || poConfig->GetDisplayMaskName().IsEmpty())
    {
        return;
    }
    // The framework's masks are looked up by the name the settings keep.
    short nMask = 0;
    StringC strName;
    // The masks are tried by index until the name matches or the framework has no further one.
    while (ABL::GetDisplayMaskName(static_cast<unsigned short>(nMask), 0, strName, REFLINE_TEXTS) &&
           strName != poConfig->GetDisplayMaskName())
    {
        ++nMask;
    }
    // The loop ends in two ways, and only this comparison tells a match from a list that ran out.
    // A name that is no longer known leaves the dialog without the page.
    if (strName != poConfig->GetDisplayMaskName())
    {
        return;
    }
    auto* poPage = new ABL::DisplayMaskDialogC(nMask, GetAblSurveyModel());
    poPage->SetPageId(PAGE_DISPLAY_MASK);
    // Once added the page belongs to the dialog; if the dialog refuses it, it is still owned here
    // and must be deleted.
    if (!poDialog->AddPage(poPage, poConfig->GetDisplayMaskName()))
    {
        UTL_ASSERT_TEXT("false");
        delete poPage;
    }
}

void SurveyControllerC::OnSurveyModelEvent(long lEventId, long)
{
    auto* poDialog = GetDialog(DLG_SURVEY);
    // While a sub-controller (the settings, the averaging) is on the screen the pages wait.
    const GUI::ControllerC* poSub = GetActiveController();
    // Only a changed position counts, and only while the dialog exists, no sub-controller is
    // active and the pages are updated one at a time.
    if (lEventId == ABL::EVT_PositionChanged && poDialog != nullptr && (poSub == nullptr || !poSub->IsActive()) &&
        UpdateActivePageOnly())
    {
        // The update has to run before the refresh, because the pages show what it leaves in the
        // models.
        OnPositionUpdate();
        RefreshDisplay();
    }
}

void SurveyControllerC::LoadTerrainModel()
{
    SurveyModelC* poSurveyModel = GetSurveyModel();
    if (poSurveyModel == nullptr)
    {
        return;
    }
    GMP::RefCountPtrC<GMP::TerrainModelC> spTerrain;
    try
    {
        spTerrain = STO::ReadCurrentTerrainModel();
    }
    catch (const ODM::DbErrorC& oError)
    {
        // After a database error the pointer is still empty. The error is reported and the method
        // goes on to store that empty pointer, so a terrain read earlier is replaced and does not
        // stay in use.
        ABL::ReportDbError(oError, true);
    }
    poSurveyModel->SetTerrainModel(spTerrain);
}

void SurveyControllerC::RefreshDisplay()
{
    // Each of the three pages is refreshed when it is in front, or regardless of that when
    // updating is not limited to the active page. A page that is skipped shows its older values
    // until its turn comes.
    if (IsPageActive(PAGE_SURVEY) || !UpdateActivePageOnly())
    {
        if (SurveyPageDialogC* poPage = GetSurveyPage())
        {
            poPage->UpdateCtrls();
        }
    }
    if (IsPageActive(PAGE_MAP) || !UpdateActivePageOnly())
    {
        UpdateMapAndDistances();
    }
    if (IsPageActive(PAGE_INFO) || !UpdateActivePageOnly())
    {
        auto* poDialog = dynamic_cast<GUI::TabbedDialogC*>(GetDialog(DLG_SURVEY));
        short nIndex = 0;
        if (GUI::BaseDialogC* poInfo = poDialog != nullptr ? poDialog->GetDialogForId(PAGE_INFO, nIndex) : nullptr)
        {
            poInfo->UpdateCtrls();
        }
    }
}

bool SurveyControllerC::IsPageActive(long lPageId) const
{
    auto* poDialog = dynamic_cast<GUI::TabbedDialogC*>(GetDialog(DLG_SURVEY));
    if (poDialog == nullptr)
    {
        UTL_ASSERT_TEXT("0 != pTabDlg");
        return false;
    }
    // Pages are compared by id, since the index of a page can change as the display mask page is
    // removed and added.
    const GUI::BaseDialogC* poActive = poDialog->GetActivePage();
    return poActive != nullptr && poActive->GetPageId() == lPageId;
}

SurveyPageDialogC* SurveyControllerC::GetSurveyPage() const
{
    auto* poDialog = dynamic_cast<GUI::TabbedDialogC*>(GetDialog(DLG_SURVEY));
    if (poDialog == nullptr)
    {
        UTL_ASSERT_TEXT("0 != pTabDlg");
        return nullptr;
    }
    short nIndex = 0;
    auto* poPage = dynamic_cast<SurveyPageDialogC*>(poDialog->GetDialogForId(PAGE_SURVEY, nIndex));
    if (poPage == nullptr)
    {
        UTL_ASSERT_TEXT("0 != pPageSurvey");
    }
    return poPage;
}

ABL::MapDialogC* SurveyControllerC::GetMapDialog() const
{
    // Null without a report when there is no dialog or no map page; the callers test for it or
    // rely on the test in Setup.
    auto* poDialog = dynamic_cast<GUI::TabbedDialogC*>(GetDialog(DLG_SURVEY));
    short nIndex = 0;
    return poDialog != nullptr ? dynamic_cast<ABL::MapDialogC*>(poDialog->GetDialogForId(PAGE_MAP, nIndex)) : nullptr;
}

// The reduction of a measured position against the line.

void SurveyControllerC::ComputeMeasureToLine(SensorData::PositionC& oPosition, bool bValid)
{
    // Works in a fixed order: geometry, shifts and direction, projection, terrain, height
    // differences, and then the hand-over to the survey model. With bValid false nothing is
    // projected, and the distances and height differences are handed over undefined, which clears
    // those of the position before.
    SurveyModelC* poSurveyModel = GetSurveyModel();
    RefLineModelC* poModel = poSurveyModel != nullptr ? poSurveyModel->GetRefLineModel() : nullptr;
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const ConfigModelC* poConfig = poModel->GetConfigModel();
    const long lHeightMode = poConfig != nullptr ? poConfig->GetHeightMode() : HEIGHT_MODE_LINE;
    // DrawLine passes the same pointers and keys, so the drawing and the reduction work on one
    // geometry. The keys go with the pointers and must not be changed on their own.
    GetLineGeometry(poModel, m_spCurve, m_spReference, &m_ulCachedLineId, &m_lCachedTask, &m_ulCachedSegment);
    if (!m_spCurve || m_spCurve->GetHorizontalCount() == 0)
    {
        // Positions keep arriving while there is no line; the flag keeps the message from coming
        // up with each of them.
        if (!m_bNoLineShown)
        {
            GUI::AppC::ShowMessage(StringC(0, TOK_NO_LINE));
            m_bNoLineShown = true;
        }
        UTL_ASSERT_TEXT("false");
        return;
    }
    LineUseS oUse;
    const bool bShifts = poModel->GetApplyShifts();
    if (bShifts)
    {
        oUse.dHzShift = ReadItem(*poModel, RefLineModelC::MI_LEFTRIGHT_SHIFT, nullptr);
        oUse.dVtShift = ReadItem(*poModel, RefLineModelC::MI_VERTICAL_SHIFT, nullptr);
    }
    oUse.bReverse = poModel->IsReverseLine();
    oUse.bSegmentTask = IsSegmentTask(poModel->GetTask());
    const double dHzShift = oUse.dHzShift;
    const double dVtShift = oUse.dVtShift;
    const bool bReverse = oUse.bReverse;
    // Must come after the check for an empty curve, since it reads the first and the last element
    // untested.
    const LineEndsS& oEnds = GetLineEnds();
    ReductionS oReduction;
    GMP::Point3DC oMeasured;
    if (bValid)
    {
        poModel->SetItemValue(RefLineModelC::MI_MEAS_EASTING, Optional(true, oPosition.GetEast()));
        poModel->SetItemValue(RefLineModelC::MI_MEAS_NORTHING, Optional(true, oPosition.GetNorth()));
        poModel->SetItemValue(RefLineModelC::MI_MEAS_HEIGHT, Optional(true, oPosition.GetHeight()));
        // The point takes over a height only if the position really carries one. It also keeps the
        // measured height, which is needed below after the position has been given the terrain's.
        oMeasured = GMP::Point3DC(oPosition.GetEast(), oPosition.GetNorth(),
                                  CarriesHeight(oPosition) ? oPosition.GetHeight() : GMP::UNDEFINED_DOUBLE);
        ProjectOntoLine(*poModel, oMeasured, oUse, oReduction);
        if (bShifts && std::fabs(dHzShift) >= ZERO)
        {
            // A shift is positive to the right in the direction of use, while the end directions
            // follow the line itself. In reverse, right of the use is left of the line: a shift of
            // 2 becomes an offset of -2.
            const double dSide = bReverse ? -dHzShift : dHzShift;
            const GMP::Point3DC oStart = OffsetPoint(oEnds.oStart, oEnds.dStartDir, dSide);
            const GMP::Point3DC oEnd = OffsetPoint(oEnds.oEnd, oEnds.dEndDir, dSide);
            oReduction.oToStartPoint = Optional(true, oMeasured.GetClosestDistance(oStart, 1));
            oReduction.oToEndPoint = Optional(true, oMeasured.GetClosestDistance(oEnd, 1));
        }
        else
        {
            oReduction.oToStartPoint = Optional(true, oMeasured.GetClosestDistance(oEnds.oStart, 1));
            oReduction.oToEndPoint = Optional(true, oMeasured.GetClosestDistance(oEnds.oEnd, 1));
        }
    }
    // Without a foot the base point is set empty, and UpdateMapAndDistances then builds no normal
    // to the line.
    poModel->SetBasePoint(oReduction.oFoot);

    OptionalDoubleC oTerrain;
    if (bValid && m_lHeightReference == HR_CONFIGURED && lHeightMode == HEIGHT_MODE_DTM)
    {
        // The position comes in by reference, so the caller's object has its height replaced as
        // well.
        const bool bFound = ComputeDtmHeight(oPosition);
        // The measured point keeps its own height; the position now carries the terrain's.
        oTerrain = Optional(bFound, oPosition.GetHeight());
    }
    const bool bHeight = CarriesHeight(oPosition);
    // A line used in reverse starts at its own end point.
    const GMP::Point3DC& oStartOfUse = bReverse ? oEnds.oEnd : oEnds.oStart;
    // A start without a height of its own is projected onto the line: once a position.
    std::optional<double> oStartHeight;
    const auto fnStartHeight = [&] {
        if (!oStartHeight)
        {
            oStartHeight = GetHeightOnLine(oStartOfUse, m_spReference);
        }
        return *oStartHeight;
    };
    OptionalDoubleC oHtStart;
    if (bValid && bHeight)
    {
        // The vertical shift raises the start just as it raises the line. With a start at 100.0, a
        // shift of 0.5 and a measured height of 101.2 the difference is 0.7.
        const double dR0 = fnStartHeight() + (bShifts ? dVtShift : 0.0);
        oHtStart = Optional(true, oMeasured.GetZ() - dR0);
    }
    OptionalDoubleC oDelta;
    if (bHeight && bValid)
    {
        if (m_lHeightReference == HR_CONFIGURED)
        {
            switch (lHeightMode)
            {
            case HEIGHT_MODE_LINE:
                // The differences here are measured minus reference: 101.2 over a line height of
                // 100.7 gives 0.5, which the map shows as cut. Without a foot or a line height
                // there is no difference.
                oDelta = Optional(oReduction.bProjected && IsDefined(oReduction.dLineHeight),
                                  oMeasured.GetZ() - oReduction.dLineHeight);
                break;
            case HEIGHT_MODE_START:
                oDelta = oHtStart;
                break;
            case HEIGHT_MODE_DTM:
                oDelta = Optional(oTerrain.m_bValid, oMeasured.GetZ() - oTerrain.m_dValue);
                break;
            default:
                UTL_ASSERT_TEXT("false");
                break;
            }
        }
        else if (m_lHeightReference == HR_DEFINED)
        {
            // Here the height already held by the model is the reference, so it is read and not
            // replaced.
            const OptionalDoubleC oDefined = poSurveyModel->GetDefinedHeight();
            oDelta = Optional(oDefined.m_bValid, oMeasured.GetZ() - oDefined.m_dValue);
        }
    }
    // The defined height is written only when it follows from the settings; otherwise it would
    // overwrite the very height the difference above was taken from.
    if (m_lHeightReference == HR_CONFIGURED)
    {
        OptionalDoubleC oDefined;
        switch (lHeightMode)
        {
        case HEIGHT_MODE_LINE:
            oDefined = Optional(oReduction.bProjected && IsDefined(oReduction.dLineHeight), oReduction.dLineHeight);
            break;
        case HEIGHT_MODE_START:
            oDefined = Optional(true, fnStartHeight());
            break;
        case HEIGHT_MODE_DTM:
            oDefined = bValid ? oTerrain : OptionalDoubleC();
            break;
        default:
            UTL_ASSERT_TEXT("false");
            break;
        }
        poSurveyModel->SetDefinedHeight(oDefined);
    }
    poSurveyModel->SetDeltaHeight(oDelta);
    poSurveyModel->SetDeltaHtStart(oHtStart);
    poSurveyModel->SetPerpDistToPoint(oReduction.oPerpDist);
    poSurveyModel->SetPerpLineHeightDiff(oReduction.oPerpHeightDiff);
    poSurveyModel->SetPerpDistToStart(oReduction.oPerpToStart);
    // From here on start and end are those of the direction of use. On a line of 100 with the foot
    // 30 from its own start, reverse use gives 70 from the start and 30 to the end.
    poSurveyModel->SetDeltaDistAlongLine(bReverse ? oReduction.oToEnd : oReduction.oFromStart);
    poSurveyModel->SetDistAlongLineToEnd(bReverse ? oReduction.oFromStart : oReduction.oToEnd);
    poSurveyModel->SetDistToStartPoint(bReverse ? oReduction.oToEndPoint : oReduction.oToStartPoint);
    poSurveyModel->SetDistToEndPoint(bReverse ? oReduction.oToStartPoint : oReduction.oToEndPoint);
    // The terrain items are read back from the survey model, so this has to follow the setting of
    // the defined height and the height difference.
    if (lHeightMode == HEIGHT_MODE_DTM)
    {
        poModel->SetItemValue(RefLineModelC::MI_DTM_HEIGHT, poSurveyModel->GetDefinedHeight());
        poModel->SetItemValue(RefLineModelC::MI_DTM_HEIGHT_DIFF, poSurveyModel->GetDeltaHeight());
    }
}

const SurveyControllerC::LineEndsS& SurveyControllerC::GetLineEnds()
{
    // The ends are worked out again only when the curve is another one than last time; the pointer
    // stored with them serves as the key. A curve altered in place would go unnoticed.
    if (m_oEnds.spLine != m_spCurve)
    {
        const GMP::SegmentC* poFirst = m_spCurve->GetHorizontalElement(0);
        const GMP::SegmentC* poLast = m_spCurve->GetHorizontalElement(m_spCurve->GetHorizontalCount() - 1);
        m_oEnds.oStart = poFirst->GetFromPoint();
        m_oEnds.oEnd = poLast->GetToPoint();
        // Both directions are taken along the line, from its start to its end, which is why the
        // caller can use the same signed offset at either end.
        m_oEnds.dStartDir = poFirst->GetFromDir();
        m_oEnds.dEndDir = poLast->GetToDir();
        m_oEnds.spLine = m_spCurve;
    }
    return m_oEnds;
}

void SurveyControllerC::ProjectOntoLine(RefLineModelC& oModel, const GMP::Point3DC& oMeasured, const LineUseS& oUse,
                                        ReductionS& oOut)
{
    // Projects the point in plan, writes the items for distance, chainage, offset and height
    // difference, and fills the reduction for the caller. The items are already in the direction
    // of use, the distances in the reduction are not.
    const bool bSegmentTask = oUse.bSegmentTask;
    const double dHzShift = oUse.dHzShift;
    const double dVtShift = oUse.dVtShift;
    bool bLength = false;
    const double dLength =
        bSegmentTask
            ? ReadItem(oModel, RefLineModelC::MI_SEGMENT_LENGTH,
                       "poRefLineModel->GetItemVal(poRefLineModel->MI_SEGMENT_LENGTH, dSegmentLength)", &bLength)
            : ReadItem(oModel, RefLineModelC::MI_LINE_LENGTH,
                       "poRefLineModel->GetItemVal(poRefLineModel->MI_LINE_LENGTH, dLineLength)", &bLength);
    GMP::RefCountPtrC<KRT::Polyline3DInfoI> spInfo;
    // The projection is made on the curve in use, which for a segment task is measured with the
    // segment's length and not with the line's.
    const GMP::RefCountPtrC<KRT::Project3DResultC> spFoot = ProjectNearest(m_spCurve, oMeasured, &spInfo);
    if (!spFoot)
    {
        return;
    }
    const bool bReverse = oUse.bReverse;
    oOut.bProjected = true;
    const double dAlong = spFoot->GetDistance(KRT::ALN_Horizontal).GetDbl();
    oOut.oFromStart = Optional(true, dAlong);
    // Without the length there is no distance to the end.
    oOut.oToEnd = Optional(bLength, dLength - dAlong);
    // The distance in the direction of use. Used in reverse it is the distance to the end, and
    // without a length it is undefined, as is the chainage then.
    const OptionalDoubleC oWorking = bReverse ? oOut.oToEnd : oOut.oFromStart;
    oModel.SetItemValue(RefLineModelC::MI_DIST_ALONG_LINE, oWorking);
    // With a start chainage of 1000 and a foot 30 along a line of 100, forward use gives 1030 and
    // reverse use 1070.
    oModel.SetItemValue(RefLineModelC::MI_CHAINAGE,
                        Optional(oWorking.m_bValid, GetStartChainage(oModel, bSegmentTask) + oWorking.m_dValue));
    const KRT::ValueC oOffset = spFoot->GetOffset(KRT::ALN_Horizontal);
    // The side changes with the direction and the shift is then taken off. An offset of 3 with a
    // shift of 2 gives 1 forward and -3 - 2 = -5 in reverse.
    oModel.SetItemValue(RefLineModelC::MI_LINE_OFFSET,
                        Optional(oOffset.IsValid(), (bReverse ? -oOffset.GetDbl() : oOffset.GetDbl()) - dHzShift));
    const int nStatus = spFoot->GetExtStatus(KRT::ALN_Horizontal);
    // Only a segment task can be off its element; on the whole line a foot beyond the ends still
    // has its height looked up.
    const bool bOffElement = bSegmentTask && nStatus != KRT::EXT_None;
    GMP::Point3DC oFoot = spFoot->GetBasePt();
    // The height comes from the first source that has one: the projection result, then the foot
    // itself, and then, unless the foot is off the segment, the line the heights are read from.
    double dHeight = spFoot->GetHeight().IsValid() ? spFoot->GetHeight().GetDbl() : oFoot.GetZ();
    if (!IsDefined(dHeight) && !bOffElement)
    {
        // On the whole line the foot is already where the line's height is read.
        dHeight = m_spReference == m_spCurve ? GetHeightAtFoot(*spFoot, *m_spCurve, spInfo.Get())
                                             : GetHeightOnLine(GMP::Point3DC(oFoot.GetX(), oFoot.GetY()), m_spReference);
    }
    if (IsDefined(dHeight))
    {
        // The shift is added once, here. The foot, the line height and the difference below all
        // include it, so a later step must not add it again.
        dHeight += dVtShift;
        oFoot.SetZ(dHeight);
    }
    else
    {
        // One marker for every kind of undefined height, so that the foot and the line height
        // agree.
        dHeight = GMP::UNDEFINED_DOUBLE;
        oFoot.SetZ(GMP::UNDEFINED_DOUBLE);
    }
    oOut.dLineHeight = dHeight;
    oOut.oFoot = oFoot;
    ShowOffLineMessage(nStatus != KRT::EXT_None);
    oModel.SetItemValue(RefLineModelC::MI_LINE_HEIGHT_DIFF,
                        Optional(oMeasured.HasHeight() && IsDefined(dHeight), oMeasured.GetZ() - dHeight));
    // With a horizontal shift the perpendicular values stay undefined, and the survey model's are
    // emptied accordingly.
    if (std::fabs(dHzShift) < ZERO)
    {
        ComputePerpendicular(oModel, oMeasured, oUse, bOffElement, oOut);
    }
}

void SurveyControllerC::ComputePerpendicular(RefLineModelC& oModel, const GMP::Point3DC& oMeasured, const LineUseS& oUse,
                                             bool bOffElement, ReductionS& oOut)
{
    if (!oMeasured.HasHeight())
    {
        return;
    }
    // The line's points are read without the vertical shift, so the measured point is lowered by
    // it, which gives the same distances as raising the line. A height of 101.2 with a shift of
    // 0.5 is compared as 100.7.
    const double dLowered = oMeasured.GetZ() - oUse.dVtShift;
    // The measured height placed straight above or below the plan foot: the search runs from here,
    // so the sideways offset has no part in it.
    const GMP::Point3DC oRaised(oOut.oFoot.GetX(), oOut.oFoot.GetY(), dLowered);
    // A foot beyond the segment is searched on the segment's own curve, any other on the line that
    // carries the heights. The distance found counts from the start of the line chosen here.
    const LinePtrT& spLine = bOffElement ? m_spCurve : m_spReference;
    // The plan foot lies on the line it was found on: only another line needs it projected.
    double dPlan = oOut.oFromStart.m_dValue;
    if (spLine != m_spCurve)
    {
        const GMP::RefCountPtrC<KRT::Project3DResultC> spFoot = ProjectNearest(spLine, oRaised);
        if (!spFoot)
        {
            return;
        }
        dPlan = spFoot->GetDistance(KRT::ALN_Horizontal).GetDbl();
    }
    // A line without grades has no height at any distance: its perpendicular is the plan one,
    // with no spatial distance, and needs no point of the line evaluated.
    if (!spLine->HasVerticalAlignment())
    {
        SetPerpendicularDistance(oModel, oUse, dPlan, oOut);
        return;
    }
    const GMP::Point3DC oPlanFoot = LinePoint(*spLine, dPlan);
    // On a constant grade g a height difference h moves the foot by h * g / (1 + g * g), at most
    // half of h: with h = 2 and g = 1 by 1. The window of h on either side covers that, and the
    // added 1.0 keeps it open when h is zero.
    const double dReach = std::fabs(oRaised.GetZ() - oPlanFoot.GetZ()) + 1.0;
    // A line without heights has no spatial perpendicular other than the plan one.
    const bool bLevel = !IsDefined(oPlanFoot.GetZ());
    const double dPerp = bLevel ? dPlan : PerpendicularDistance(*spLine, oRaised, dPlan, dReach);
    const GMP::Point3DC oPerpFoot = bLevel ? oPlanFoot : LinePoint(*spLine, dPerp);
    SetPerpendicularDistance(oModel, oUse, dPerp, oOut);
    const GMP::Point3DC oLowered(oMeasured.GetX(), oMeasured.GetY(), dLowered);
    // The first distance starts at the measured point, the second above the plan foot. For a point
    // 3 beside and 4 above a level graded line they are 5 and 4. Without a line height both come
    // out undefined.
    oOut.oPerpDist = Optional(true, Distance3D(oLowered, oPerpFoot));
    oOut.oPerpHeightDiff = Optional(true, Distance3D(oRaised, oPerpFoot));
}

void SurveyControllerC::SetPerpendicularDistance(RefLineModelC& oModel, const LineUseS& oUse, double dPerp,
                                                 ReductionS& oOut)
{
    KRT::ValueC oDistance(dPerp);
    if (oUse.bSegmentTask)
    {
        // A segment task gets no perpendicular distance to the start. The conversion is still
        // called, because it also fills the segment's reference distance.
        oDistance.SetInvalid();
    }
    ConvertPerpDistance(oModel, oUse, oDistance);
    oOut.oPerpToStart = Optional(oDistance);
}

void SurveyControllerC::ConvertPerpDistance(RefLineModelC& oModel, const LineUseS& oUse, KRT::ValueC& oDistance)
{
    const bool bSegmentTask = oUse.bSegmentTask;
    if (!oUse.bReverse)
    {
        bool bRead = false;
        const double dStart = bSegmentTask ? ReadItem(oModel, RefLineModelC::MI_SEGMENT_START_DIST, nullptr, &bRead) : 0.0;
        // The reference distance is filled in only if the item is declared and still empty, so a
        // value that is already there stays. Outside a segment task bRead is false and nothing is
        // written.
        if (bRead && oModel.HasItem(RefLineModelC::MI_SEGMENT_REF_DIST) &&
            oModel.IsItemEmpty(RefLineModelC::MI_SEGMENT_REF_DIST))
        {
            oModel.SetItemVal(RefLineModelC::MI_SEGMENT_REF_DIST, dStart);
        }
        return;
    }
    bool bLength = false;
    double dEnd = ReadItem(oModel, RefLineModelC::MI_LINE_LENGTH, nullptr, &bLength);
    if (bSegmentTask)
    {
        bool bStart = false;
        dEnd -= ReadItem(oModel, RefLineModelC::MI_SEGMENT_START_DIST, nullptr, &bStart);
        bLength = bLength && bStart;
    }
    if (!bLength)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (oDistance.IsValid())
    {
        oDistance = oDistance.GetDbl() - dEnd;
    }
}

void SurveyControllerC::ShowOffLineMessage(bool bOffLine)
{
    // The text appears only on the step from on the line to off it. For positions on, off, off,
    // on, off it is shown twice.
    if (bOffLine && !m_bOffLine)
    {
        GUI::AppC::ShowStatusText(StringC(REFLINE_TEXTS, TOK_OFF_LINE));
    }
    m_bOffLine = bOffLine;
}

bool SurveyControllerC::ComputeDtmHeight(SensorData::PositionC& oPosition)
{
    SurveyModelC* poSurveyModel = GetSurveyModel();
    RefLineModelC* poModel = GetRefLineModel();
    if (poSurveyModel == nullptr || poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    const bool bFound = ApplyTerrainHeight(poSurveyModel->GetTerrainModel(), oPosition);
    // The defined vertical offset goes on top of the terrain: a terrain height of 100.0 with an
    // offset of 0.25 gives 100.25. The caller uses the sum only when the terrain was found.
    oPosition.SetHeight(oPosition.GetHeight() + poModel->GetDefinedVerticalOffset());
    // Compares the negated result with the flag, so the page hears of a change and not of each
    // position. The flag follows even when there is no page to tell.
    if (!bFound != m_bDtmUnavailable)
    {
        if (SurveyPageDialogC* poPage = GetSurveyPage())
        {
            poPage->OnDtmUnavailableChanged(!bFound);
        }
        m_bDtmUnavailable = !bFound;
    }
    return bFound;
}

void SurveyControllerC::ComputeSlopeValues()
{
    RefLineModelC* poModel = GetSurveyModel() != nullptr ? GetRefLineModel() : nullptr;
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    UpdateSlopeItems(*poModel);
}

// The map page: the jobs' layers, the line, the target with its normal and the distances.

void SurveyControllerC::AddMapLayers()
{
    ABL::MapDialogC* poMap = GetMapDialog();
    RefLineModelC* poModel = GetRefLineModel();
    ABL::AppSystemInfoC* poSystem = ABL::AppSystemInfoC::Instance();
    ODM::DbDatabaseC* poDataJob = poSystem->GetJobDatabase(ABL::AppSystemInfoC::JM_DataJob);
    ODM::DbDatabaseC* poMeasJob = poSystem->GetJobDatabase(ABL::AppSystemInfoC::JM_MeasJob);
    poMap->SetDatabase(poDataJob);
    // A layer that is added belongs to the map; one that is refused is still owned here and
    // deleted.
    auto fnAdd = [poMap](GUI::LayerC* poLayer, const char* pszAssertion) {
        if (!poMap->AddLayer(poLayer))
        {
            UTL_ASSERT_TEXT(pszAssertion);
            delete poLayer;
        }
    };
    fnAdd(new ABL::DbPointLayerC(LID_DATA_POINTS, poDataJob), "poMapDialog->AddLayer(poDataJobPointLayer)");
    fnAdd(new ABL::DbLineLayerC(LID_DATA_LINES, poDataJob), "poMapDialog->AddLayer(poDataJobDbLineLayer)");
    fnAdd(new ABL::DbAreaLayerC(LID_DATA_AREAS, poDataJob), "poMapDialog->AddLayer(poDbAreaLayer)");
    fnAdd(new ABL::CadLayerC(LID_CAD, poDataJob), "poMapDialog->AddLayer(poCadLayer)");
    // When one job serves for both, its points, lines and areas would be drawn twice. The jobs are
    // compared by path, so two database objects opened on the same job also count as one.
    if (poMeasJob != nullptr && (poDataJob == nullptr || poMeasJob->GetJobPath() != poDataJob->GetJobPath()))
    {
        fnAdd(new ABL::DbPointLayerC(LID_MEAS_POINTS, poMeasJob), "poMapDialog->AddLayer(poMeasJobPointLayer)");
        fnAdd(new ABL::DbLineLayerC(LID_MEAS_LINES, poMeasJob), "poMapDialog->AddLayer(poMeasJobDbLineLayer)");
        fnAdd(new ABL::DbAreaLayerC(LID_MEAS_AREAS, poMeasJob), "poMapDialog->AddLayer(poMeasJobDbAreaLayer)");
    }
    // The line's dashed extensions reach far beyond the work: the map fits the jobs' content.
    auto* poGraphics = new ABL::GraphicsLayerC(LID_GRAPHICS);
    poGraphics->SetUsedForExtent(false);
    fnAdd(poGraphics, "poMapDialog->AddLayer(poGraphicsLayer)");
    fnAdd(new ABL::TrackLayerC(LID_TRACK), "poMapDialog->AddLayer(new ABL::TrackLayerC(LID_Track))");
    ODM::DbDatabaseC* poDtmJob = poSystem->GetJobDatabase(ABL::AppSystemInfoC::JM_DtmJob);
    // The terrain layer is added only when the model uses a terrain and a terrain job is there,
    // and it is limited to the current model only after the map has accepted it.
    if (poModel != nullptr && poModel->IsDtmUsed() && poDtmJob != nullptr)
    {
        auto* poDtm = new ABL::DbDtmLayerC(LID_DTM, poDtmJob);
        if (!poMap->AddLayer(poDtm))
        {
            delete poDtm;
            return;
        }
        STO::MapViewControllerC::ShowCurrentDtmOnly(*poDtm);
    }
}

void SurveyControllerC::CreateDistanceControl()
{
    ABL::MapDialogC* poMap = GetMapDialog();
    m_poDistCut = new GUI::MultiTextValueCtrlC();
    // The map takes the control over, and the member is then a plain pointer to it. After a
    // refusal it is set to null, which SetChainageLine and UpdateDistances test before they use
    // it.
    if (!poMap->AddCtrl(m_poDistCut))
    {
        UTL_ASSERT_TEXT("poMapDialog->AddCtrl(poDistCut)");
        delete m_poDistCut;
        m_poDistCut = nullptr;
        return;
    }
    m_poDistCut->AddItem(LINE_CHAINAGE, GUI::MultiTextValueCtrlC::VT_Distance, 0);
    // Needs the item added just before, as it sets that item's value type and caption.
    SetChainageLine(false);
    if (!m_poDistCut->AddItem(LINE_OFFSET, GUI::MultiTextValueCtrlC::VT_Distance, 35) ||
        !m_poDistCut->SetText(LINE_OFFSET, StringC(REFLINE_TEXTS, TOK_OFFSET_SHORT)))
    {
        UTL_ASSERT_TEXT("poDistCut->SetText(nOffsetId, StringC(ODM::DbApplicationC::AT_ReferenceLine, "
                        "P_RL_OFFSET_SHORT_TOK))");
    }
    // The caption is only a first one: UpdateDistances sets fill or cut by sign with each defined
    // height difference.
    if (!m_poDistCut->AddItem(LINE_CUT_FILL, GUI::MultiTextValueCtrlC::VT_Distance, 70) ||
        !m_poDistCut->SetText(LINE_CUT_FILL, StringC(REFLINE_TEXTS, TOK_FILL)))
    {
        UTL_ASSERT_TEXT("poDistCut->AddItem(nCutFillId, GUI::MultiTextValueCtrlC::VT_Distance, 70)");
    }
}

void SurveyControllerC::SetChainageLine(bool bAfterChange)
{
    const ConfigModelC* poConfig = GetConfigModel();
    if (m_poDistCut == nullptr || poConfig == nullptr)
    {
        return;
    }
    // Mode 0 shows a chainage, every other mode a plain distance. The caption of the plain
    // distance depends on whether the control is being built or the settings were closed.
    const bool bChainage = poConfig->GetChainageMode() == 0;
    const unsigned long ulCaption = bChainage ? TOK_CHAINAGE_SHORT : (bAfterChange ? TOK_SURVEY_DIST_SHORT : TOK_LINE);
    if (!m_poDistCut->ChangeValueType(LINE_CHAINAGE, bChainage ? GUI::MultiTextValueCtrlC::VT_ChainageDistance
                                                               : GUI::MultiTextValueCtrlC::VT_Distance))
    {
        UTL_ASSERT_TEXT("poDistCut->ChangeValueType(nChainageLineId, GUI::MultiTextValueCtrlC::VT_Distance)");
    }
    if (!m_poDistCut->SetText(LINE_CHAINAGE, StringC(REFLINE_TEXTS, ulCaption)))
    {
        UTL_ASSERT_TEXT("poDistCut->SetText(nChainageLineId, StringC(ODM::DbApplicationC::AT_ReferenceLine, "
                        "P_RL_CHAINAGE_SHORT_TOK))");
    }
}

void SurveyControllerC::DrawLine()
{
    ABL::MapDialogC* poMap = GetMapDialog();
    RefLineModelC* poModel = GetRefLineModel();
    auto* poGraphics = poMap != nullptr ? dynamic_cast<ABL::GraphicsLayerC*>(poMap->GetLayer(LID_GRAPHICS)) : nullptr;
    auto* poLines = poMap != nullptr ? dynamic_cast<ABL::DbLineLayerC*>(poMap->GetLayer(LID_DATA_LINES)) : nullptr;
    if (poGraphics == nullptr || poLines == nullptr || poModel == nullptr)
    {
        return;
    }
    // Cleared before the geometry is checked, so without a usable line the layer stays empty and
    // does not show the line drawn before.
    poGraphics->RemoveAll();
    GetLineGeometry(poModel, m_spCurve, m_spReference, &m_ulCachedLineId, &m_lCachedTask, &m_ulCachedSegment);
    if (!m_spCurve || m_spCurve->GetHorizontalCount() == 0)
    {
        UTL_ASSERT_TEXT("poLineGeometry");
        return;
    }
    // The survey draws the segment's extensions as the line itself.
    DrawUsedLine(*poGraphics, *m_spCurve, poModel->IsReverseLine(), IsSegmentTask(poModel->GetTask()),
                 ABL::DbLineLayerC::LINE_COLOUR);
    poMap->Redraw(0);
}

void SurveyControllerC::UpdateMapAndDistances()
{
    SensorData::PositionC oPosition;
    unsigned int unBitmap = RSC_NO_BITMAP;
    GetCurrentPosition(oPosition, unBitmap);
    RefLineModelC* poModel = GetRefLineModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    ABL::MapDialogC* poMap = GetMapDialog();
    if (poMap != nullptr && poMap->GetLayer(LID_TRACK) != nullptr)
    {
        // GNSS positions have to be brought into the grid before they can be placed on the map;
        // positions of other sensors skip this.
        if (ABL::SystemStateC::Instance()->IsMeasSysActive(MEAS_SYS_GNSS) &&
            !poModel->GetGridConverter()->Convert(oPosition))
        {
            UTL_ASSERT_TEXT("GetModel()->GetRefLineModel()->GetGridConverter()->Convert(oMeasPos)");
        }
        GMP::RefCountPtrC<GMP::Point3DC> spMeasured(new GMP::Point3DC());
        if (!ABL::DBCommonFunctionsC::MapPosition2GeoPoint(oPosition, *spMeasured))
        {
            // A redraw is needed only if there was a target to take away.
            if (RemoveTrackObject(TRACK_TARGET))
            {
                poMap->Redraw(0);
            }
            return;
        }
        const GMP::Point3DC oBase = poModel->GetBasePoint();
        GMP::RefCountPtrC<GMP::GeometryBaseC> spNormal;
        if (!oBase.IsEmpty())
        {
            auto* poNormal = new GMP::LineC();
            // The counted pointer takes the new line at once, so nothing has to be deleted by
            // hand: replacing the pointer after a failed creation releases the line.
            spNormal = GMP::RefCountPtrC<GMP::GeometryBaseC>(poNormal);
            if (poNormal->Create(*spMeasured, oBase) != GMP::GMP_S_OK)
            {
                spNormal = GMP::RefCountPtrC<GMP::GeometryBaseC>();
            }
        }
        // A second counted pointer is made from the raw address, which works because the count is
        // kept in the geometry object itself.
        if (!UpdateTrackObject(TRACK_TARGET, GMP::RefCountPtrC<GMP::GeometryBaseC>(spMeasured.Get()), nullptr, unBitmap,
                               GUI::BAP_Centre, ABL::TrackLayerC::SP_Yes))
        {
            UTL_ASSERT_TEXT("UpdateTrackObject(STO::TRACK_Target, *(GMP::GeometryPtrC*)&spMeasPt, 0, eBmpIdx)");
        }
        const ABL::MapGraphicsDataC oDashed(GUI::BLACK, 0, 1);
        if (spNormal && !UpdateTrackObject(TRACK_NORMAL, spNormal, &oDashed, RSC_NO_BITMAP, GUI::BAP_BottomCentre,
                                           ABL::TrackLayerC::SP_No))
        {
            UTL_ASSERT_TEXT("UpdateTrackObject(STO::TRACK_Normal, *(GMP::GeometryPtrC*)&spNormal, &oMapGraphicsData, "
                            "RSC::BitmapManagerC::NO_BITMAP, GUI::BAP_BottomCentre, ABL::TrackLayerC::SP_No)");
        }
        poMap->Redraw(0);
    }
    UpdateDistances(*poModel);
}

void SurveyControllerC::UpdateDistances(const RefLineModelC& oModel)
{
    const ConfigModelC* poConfig = oModel.GetConfigModel();
    if (m_poDistCut == nullptr || poConfig == nullptr)
    {
        return;
    }
    // Works from the model's items alone, so it can be called after a change of settings without a
    // new position. The mode tested here must be the one SetChainageLine goes by, or value and
    // caption no longer match.
    const OptionalDoubleC oAlong =
        oModel.GetItemValue(poConfig->GetChainageMode() == 0 ? RefLineModelC::MI_CHAINAGE : RefLineModelC::MI_DIST_ALONG_LINE);
    const OptionalDoubleC oOffset = oModel.GetItemValue(RefLineModelC::MI_LINE_OFFSET);
    const OptionalDoubleC oDelta = oModel.GetItemValue(RefLineModelC::MI_DELTA_HEIGHT);
    oAlong.m_bValid ? m_poDistCut->SetValueStd(LINE_CHAINAGE, oAlong.m_dValue) : m_poDistCut->SetValueEmpty(LINE_CHAINAGE);
    oOffset.m_bValid ? m_poDistCut->SetValueStd(LINE_OFFSET, oOffset.m_dValue) : m_poDistCut->SetValueEmpty(LINE_OFFSET);
    if (!oDelta.m_bValid)
    {
        m_poDistCut->SetValueEmpty(LINE_CUT_FILL);
        return;
    }
    // Measured minus line: a point above the line lies in cut.
    m_poDistCut->SetText(LINE_CUT_FILL, StringC(REFLINE_TEXTS, oDelta.m_dValue < 0.0 ? TOK_FILL : TOK_CUT));
    // The sign is carried by the caption, so only the size is shown: -0.35 appears as fill 0.35,
    // and 0.35 as cut 0.35. A difference of exactly zero is labelled cut.
    m_poDistCut->SetValueStd(LINE_CUT_FILL, std::fabs(oDelta.m_dValue));
}

bool SurveyControllerC::UpdateTrackObject(long lKind, const GMP::RefCountPtrC<GMP::GeometryBaseC>& spGeometry,
                                          const ABL::MapGraphicsDataC* poData, unsigned int unBitmap, int nAnchor,
                                          int nScroll)
{
    ABL::MapDialogC* poMap = GetMapDialog();
    auto* poTrack = poMap != nullptr ? dynamic_cast<ABL::TrackLayerC*>(poMap->GetLayer(LID_TRACK)) : nullptr;
    if (poTrack == nullptr)
    {
        return false;
    }
    // An object that is already tracked only gets its new geometry. Style, bitmap, anchor and
    // scrolling count when it is first added, so other values for them take effect only after the
    // object has been removed.
    if (poTrack->HasTrackingObject(lKind))
    {
        return poTrack->UpdateTrackingObject(lKind, spGeometry);
    }
    return poTrack->AddTrackingObject(spGeometry, poData != nullptr ? *poData : ABL::MapGraphicsDataC(), lKind, unBitmap,
                                      static_cast<GUI::BitmapAnchorE>(nAnchor),
                                      static_cast<ABL::TrackLayerC::ScrollE>(nScroll));
}

bool SurveyControllerC::RemoveTrackObject(long lKind)
{
    ABL::MapDialogC* poMap = GetMapDialog();
    auto* poTrack = poMap != nullptr ? dynamic_cast<ABL::TrackLayerC*>(poMap->GetLayer(LID_TRACK)) : nullptr;
    // False also stands for a map without a track layer, so the callers need no check of their
    // own.
    return poTrack != nullptr && poTrack->RemoveTrackingObject(lKind);
}

// The reference-line result of a stored point.

bool SurveyControllerC::StoreSurveyResult(const ODM::DbObjectC& oPoint)
{
    // Computes no reduction of its own: it stores what the last one left in the two models, so
    // that one must belong to the point being stored.
    SurveyModelC* poSurveyModel = GetSurveyModel();
    RefLineModelC* poModel = poSurveyModel != nullptr ? poSurveyModel->GetRefLineModel() : nullptr;
    auto* poPositions = dynamic_cast<ABL::SurveyModelPositionI*>(GetAblSurveyModel());
    if (poModel == nullptr || poPositions == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    // The returns with false all lie before the transaction is opened, so they leave nothing to
    // undo.
    if (oPoint.IsNull())
    {
        return false;
    }
    const bool bSlope = IsSlopeTask(poModel->GetTask());
    // A job error leaves this transaction, and so the point's store it is part of, undone.
    ABL::DbTransactionGuardC oTransaction(1, 0);
    ACS::DbSurveyResultAccessorC oResult;
    oResult.Attach(oPoint);
    // An undefined value is not written at all, so its field does not receive a zero that would
    // read like a real result.
    auto fnWrite = [](const OptionalDoubleC& oValue, auto fnSet) {
        if (oValue.m_bValid)
        {
            fnSet(oValue.m_dValue);
        }
    };
    const OptionalDoubleC oOffset = poSurveyModel->GetLineOffset();
    const OptionalDoubleC oDelta = poSurveyModel->GetDeltaHeight();
    fnWrite(oOffset, [&](double d) { oResult.SetStakedOffset(d); });
    fnWrite(poSurveyModel->GetDeltaDistAlongLine(), [&](double d) { oResult.SetStakedDistStart(d); });
    fnWrite(poSurveyModel->GetDistAlongLineToEnd(), [&](double d) { oResult.SetStakedDistEnd(d); });
    fnWrite(oDelta, [&](double d) { oResult.SetDeltaHt(d); });
    fnWrite(oDelta, [&](double d) { oResult.SetStakedHtOffset(d); });
    if (bSlope)
    {
        // Relative to the slope's hinge: a height difference of 0.8 with a hinge 0.5 above the
        // line is stored as 0.3. The horizontal distance to the hinge further down is formed in
        // the same way from the line offset.
        fnWrite(oDelta, [&](double d) { oResult.SetMeasHtDiffHing(d - poModel->GetSlopeHingeVtOffset()); });
    }
    // The chainages as the model holds them last; a line never reached leaves them out.
    fnWrite(poModel->GetItemValue(RefLineModelC::MI_DEFINED_CHAINAGE), [&](double d) { oResult.SetChainage(d, true); });
    fnWrite(poModel->GetItemValue(RefLineModelC::MI_CHAINAGE), [&](double d) { oResult.SetChainage(d, false); });
    if (bSlope)
    {
        fnWrite(oOffset, [&](double d) { oResult.SetMeasuredHDHing(d - poModel->GetSlopeHingeHzOffset()); });
        fnWrite(poModel->GetSlopeRatioMeasComplement(), [&](double d) { oResult.SetMeasuredSlope(d); });
        // The design values of the slope are written without a test for validity, unlike the
        // measured ones around them.
        oResult.SetDesignSlope(poModel->GetSlopeRatioDefinedComplement());
        oResult.SetDesignHingeH(poModel->GetSlopeHingeHzOffset());
        oResult.SetDesignHingeV(poModel->GetSlopeHingeVtOffset());
        fnWrite(poModel->GetSlopeDistHinge(), [&](double d) { oResult.SetMeasuredSDHing(d); });
        // One optional value fills two fields, the height difference to the slope and its cut or
        // fill.
        fnWrite(*poModel->GetDataBlock(), [&](double d) {
            oResult.SetDeltaHtSlope(d);
            oResult.SetSlopeCutFill(d);
        });
    }
    fnWrite(poSurveyModel->GetPerpDistToPoint(), [&](double d) { oResult.SetDeltaPerpDist(d); });
    fnWrite(poSurveyModel->GetPerpDistToStart(), [&](double d) { oResult.SetDeltaSpatDist(d); });
    fnWrite(poSurveyModel->GetDeltaHtStart(), [&](double d) { oResult.SetDeltaHtStart(d); });
    fnWrite(poSurveyModel->GetPerpLineHeightDiff(), [&](double d) { oResult.SetDeltaPerpHtLine(d); });
    // For a model without the GPS interface the cast gives null, and the position is handed over
    // with that null.
    oResult.SetMeasuredPosition(poPositions->GetPositionRecord(), *poModel->GetGridConverter(),
                                dynamic_cast<const ABL::GpsSurveyModelAccessorI*>(poPositions));
    SAO::SaoModelC::WriteAnnotation(oPoint, SURVEY_APPL_ID);
    // The foot from the last reduction: its height includes the vertical shift, while its plan
    // position is on the line itself and not moved by the horizontal shift.
    oResult.SetBasePoint(poModel->GetBasePoint());
    oTransaction.Commit();
    return true;
}
} // namespace REF
