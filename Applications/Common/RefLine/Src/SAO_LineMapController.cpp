/*
 * Runs the map page for staking along a line: it draws the line, the staked points in grey and the
 * design point with its normal, and shows chainage, offset and optionally cut or fill. The
 * constructor adds the map dialog with its drawing layers, values and keys; Setup then adds the
 * layers that read the job databases. AddBackPoint also notes the job point, and RedrawMap hides
 * the noted points in the database layers before it repaints. Back points should be added before
 * DrawPointWithNormal, whose zoom takes them in.
 */
#include "SAO_LineMapController.h"

#include "REF_ConfigModel.h"
#include "STO_MapViewController.h"
#include "REF_RefLineModel.h"
#include "SAO_ResultRecord.h"
#include "SAO_SaoModel.h"

#include "ABL/AppSystemInfoC.h"
#include "ABLMap/CadLayerC.h"
#include "ABLMap/DbAreaLayerC.h"
#include "ABLMap/DbDtmLayerC.h"
#include "ABLMap/DbLineLayerC.h"
#include "ABLMap/DbPointLayerC.h"
#include "ABLMap/GraphicsLayerC.h"
#include "ABLMap/MapDialogC.h"
#include "ABL/ReportDbError.h"
#include "ABLMap/TrackLayerC.h"
#include "GMP/CurveC.h"
#include "GMP/EnvelopeC.h"
#include "GMP/LineC.h"
#include "GUI/MapDrawingInfo.h"
#include "GUI/MapSymbols.h"
#include "GUI/MultiTextValueCtrlC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbFeatureC.h"
#include "ODM/DbPointS.h"
#include "ODM/DbTransactionC.h"
#include "UTL/Report.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>
#include <vector>

namespace SAO
{
namespace
{
constexpr long REFLINE_TEXTS = 10010;
constexpr unsigned long TOK_F4 = 183;
constexpr unsigned long TOK_F5 = 184;
constexpr unsigned long TOK_CHAINAGE = 155;
constexpr unsigned long TOK_OFFSET_SHORT = 365;
constexpr unsigned long TOK_LEFT = 272;
constexpr unsigned long TOK_RIGHT = 273;
constexpr unsigned long TOK_CUT = 99;
constexpr unsigned long TOK_FILL = 100;
constexpr unsigned long TOK_MAP_CUT = 153;
constexpr unsigned long TOK_MAP_FILL = 154;
constexpr short POS_CHAINAGE = 0;
constexpr short POS_OFFSET = 35;
constexpr short POS_CUT_FILL = 70;
constexpr unsigned short LINE_WIDTH = 3;
// Dashes, so that the normal reads as a construction line beside the reference line.
constexpr unsigned long NORMAL_PATTERN = 0x33333333UL;
constexpr long HEIGHT_MODE_DTM = 4;
constexpr long VALUE_LINE_ID = 1;
// Lies above the largest 16-bit short, 32767, so no token passed to the constructor can be taken
// for it.
constexpr unsigned long NO_CAPTION = 0xFFFF;
constexpr double MIN_HALF_WINDOW = 10.0;
constexpr double WINDOW_MARGIN = 0.75;

GUI::FKeyDef Caption(unsigned long ulToken, GUI::FunctionKeyEventI* poReceiver)
{
    GUI::FKeyDef oKey;
    if (ulToken != NO_CAPTION)
    {
        oKey.strLable = StringC(REFLINE_TEXTS, ulToken);
    }
    oKey.poReceiver = poReceiver;
    return oKey;
}
} // namespace

SaoLineMapControllerC::SaoLineMapControllerC(long lMapIDArg, GUI::ModelC* pModel, bool bAlternativeTopString,
                                             bool bShowCutFill, short nShiftF4Token, short nShiftF5Token)
    : m_bAlternativeTopString(bAlternativeTopString), m_bShowCutFill(bShowCutFill), lMapID(lMapIDArg)
{
    // The model has to be set before the layers are added, because AddDtmLayer reads the height
    // mode through it.
    if (!GUI::ControllerC::SetModel(pModel))
    {
        UTL_ASSERT_TEXT("GUI::ControllerC::SetModel(pModel)");
    }
    auto* poMapDlg = new ABL::MapDialogC();
    if (!AddDialog(lMapID, poMapDlg, true))
    {
        UTL_ASSERT_TEXT("AddDialog(lMapID, poMapDlg, true)");
        delete poMapDlg;
        return;
    }
    AddGraphicsLayers(*poMapDlg);
    AddDtmLayer(*poMapDlg);
    AddValueLine(*poMapDlg);
    SetKeys(nShiftF4Token, nShiftF5Token);
}

// The layers and the value line belong to the map dialog once it took them.
SaoLineMapControllerC::~SaoLineMapControllerC() = default;

void SaoLineMapControllerC::AddGraphicsLayers(ABL::MapDialogC& oMapDialog)
{
    // The member is set only after the dialog has taken the layer. A refused layer is deleted and
    // its member left alone, which is why the drawing methods test their layer for null before
    // use.
    auto fnAdd = [&oMapDialog](ABL::GraphicsLayerC*& poMember, long lId, const char* pszAssertion) {
        auto* poLayer = new ABL::GraphicsLayerC(lId);
        if (!oMapDialog.AddLayer(poLayer))
        {
            UTL_ASSERT_TEXT(pszAssertion);
            delete poLayer;
            return;
        }
        poLayer->EnableSelection(false);
        poMember = poLayer;
    };
    fnAdd(m_pLineLayer, LID_LINE, "poMapDlg->AddLayer(m_pLineLayer)");
    fnAdd(m_pBackPointsLayer, LID_BACK_POINTS, "poMapDlg->AddLayer(m_pBackPointsLayer)");
    fnAdd(m_pPointLayer, LID_POINT, "poMapDlg->AddLayer(m_pPointLayer)");
}

void SaoLineMapControllerC::AddDtmLayer(ABL::MapDialogC& oMapDialog)
{
    const SaoModelC* poSaoModel = GetSaoModel();
    const REF::ConfigModelC* poConfig = poSaoModel != nullptr ? poSaoModel->GetConfigModel() : nullptr;
    if (poConfig == nullptr || poConfig->GetHeightMode() != HEIGHT_MODE_DTM)
    {
        return;
    }
    auto* poDtmLayer =
        new ABL::DbDtmLayerC(LID_DTM, ABL::AppSystemInfoC::Instance()->GetJobDatabase(ABL::AppSystemInfoC::JM_DtmJob));
    if (!oMapDialog.AddLayer(poDtmLayer))
    {
        delete poDtmLayer;
        return;
    }
    STO::MapViewControllerC::ShowCurrentDtmOnly(*poDtmLayer);
}

void SaoLineMapControllerC::AddValueLine(ABL::MapDialogC& oMapDialog)
{
    auto* poValues = new GUI::MultiTextValueCtrlC(VALUE_LINE_ID);
    if (!oMapDialog.AddCtrl(poValues))
    {
        UTL_ASSERT_TEXT("poMapDlg->AddCtrl(m_poMultiTextCtrl)");
        delete poValues;
        return;
    }
    m_poMultiTextCtrl = poValues;
    using MT = GUI::MultiTextValueCtrlC;
    if (!m_poMultiTextCtrl->AddItem(TSE_Chainage, MT::VT_ChainageDistance, POS_CHAINAGE, MT::AL_LEFT, -1, MT::AL_LEFT,
                                    true))
    {
        UTL_ASSERT_TEXT("m_poMultiTextCtrl->AddItem(TSE_Chainage, GUI::MultiTextValueCtrlC::VT_ChainageDistance, 0, "
                        "AL_LEFT, -1, AL_LEFT, true)");
    }
    if (!m_poMultiTextCtrl->AddItem(TSE_Offset, MT::VT_Distance, POS_OFFSET, MT::AL_LEFT, -1, MT::AL_LEFT,
                                    m_bAlternativeTopString))
    {
        UTL_ASSERT_TEXT("m_poMultiTextCtrl->AddItem(TSE_Offset, GUI::MultiTextValueCtrlC::VT_Distance, 35, AL_LEFT, -1, "
                        "AL_LEFT, m_bAlternativeTopString)");
    }
    m_poMultiTextCtrl->SetText(TSE_Chainage, StringC(REFLINE_TEXTS, TOK_CHAINAGE));
    // In the alternative form the offset label stays fixed and the value carries the sign;
    // otherwise this is only the first label, which UpdateValues switches between left and right.
    m_poMultiTextCtrl->SetText(TSE_Offset, StringC(REFLINE_TEXTS, m_bAlternativeTopString ? TOK_OFFSET_SHORT : TOK_LEFT));
    // Without cut or fill the item is not created at all, so UpdateValues must leave TSE_CutFill
    // alone under the same flag.
    if (!m_bShowCutFill)
    {
        return;
    }
    if (!m_poMultiTextCtrl->AddItem(TSE_CutFill, MT::VT_Distance, POS_CUT_FILL, MT::AL_LEFT, -1, MT::AL_LEFT,
                                    m_bAlternativeTopString))
    {
        UTL_ASSERT_TEXT("m_poMultiTextCtrl->AddItem(TSE_CutFill, GUI::MultiTextValueCtrlC::VT_Distance, 70, AL_LEFT, "
                        "-1, AL_LEFT, m_bAlternativeTopString)");
    }
    m_poMultiTextCtrl->SetText(TSE_CutFill, StringC(REFLINE_TEXTS, m_bAlternativeTopString ? TOK_FILL : TOK_MAP_FILL));
}

void SaoLineMapControllerC::SetKeys(short nShiftF4Token, short nShiftF5Token)
{
    SetFunctionKey(GUI::FKEY_F4, Caption(TOK_F4, this));
    SetFunctionKey(GUI::FKEY_F5, Caption(TOK_F5, this));
    // A negative token stands for no caption. It is tested before the cast, since -1 as unsigned
    // long would be a huge token number and not NO_CAPTION.
    SetFunctionKey(GUI::FKEY_SHIFT_F4, Caption(nShiftF4Token < 0 ? NO_CAPTION : static_cast<unsigned long>(nShiftF4Token), this));
    SetFunctionKey(GUI::FKEY_SHIFT_F5, Caption(nShiftF5Token < 0 ? NO_CAPTION : static_cast<unsigned long>(nShiftF5Token), this));
}

ABL::MapDialogC* SaoLineMapControllerC::GetMapDialog() const
{
    return dynamic_cast<ABL::MapDialogC*>(GetDialog(lMapID));
}

SaoModelC* SaoLineMapControllerC::GetSaoModel() const
{
    return GetSaoModelOf(GetModel());
}

// Needs a model whose job helper has a database, because the layers are built on it; without one
// nothing is added and the base class's Setup is not called. The layers added here are not kept in
// members; HideStakedJobPoints finds the point layers again by id.
void SaoLineMapControllerC::Setup()
{
    ABL::MapDialogC* poMapDialog = GetMapDialog();
    if (poMapDialog == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poMapDialog");
        return;
    }
    auto* poModel = dynamic_cast<REF::RefLineModelC*>(GetModel());
    ODM::DbDatabaseC* poDatabase = poModel != nullptr ? poModel->GetJobHelper()->GetDatabase() : nullptr;
    if (poDatabase == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    ABL::AppSystemInfoC* poInfo = ABL::AppSystemInfoC::Instance();
    poMapDialog->SetDatabase(poInfo->GetJobDatabase(ABL::AppSystemInfoC::JM_DataJob));
    auto fnAdd = [poMapDialog](GUI::LayerC* poLayer, const char* pszAssertion) {
        if (!poMapDialog->AddLayer(poLayer))
        {
            UTL_ASSERT_TEXT(pszAssertion);
            delete poLayer;
        }
    };
    fnAdd(new ABL::DbPointLayerC(LID_DbPoint, poDatabase), "poMapDialog->AddLayer(new ABL::DbPointLayerC(LID_DbPoint, poDatabase))");
    fnAdd(new ABL::DbLineLayerC(LID_DbLine, poDatabase), "poMapDialog->AddLayer(new ABL::DbLineLayerC(LID_DbLine, poDatabase))");
    fnAdd(new ABL::DbAreaLayerC(LID_DbArea, poDatabase), "poMapDialog->AddLayer(new ABL::DbAreaLayerC(LID_DbArea, poDatabase))");
    fnAdd(new ABL::GraphicsLayerC(LID_Graphics), "poMapDialog->AddLayer(new ABL::GraphicsLayerC(LID_Graphics))");
    fnAdd(new ABL::TrackLayerC(LID_Track), "poMapDialog->AddLayer(new ABL::TrackLayerC(LID_Track))");
    fnAdd(new ABL::CadLayerC(LID_CAD, poDatabase), "poMapDialog->AddLayer(new ABL::CadLayerC(LID_CAD, poDatabase))");
    ODM::DbDatabaseC* poMeasJob = poInfo->GetJobDatabase(ABL::AppSystemInfoC::JM_MeasJob);
    // The measurement job's points are the staked ones, which the layers above draw; a
    // second layer of them only where the line lies in another job.
    if (poMeasJob != nullptr && poMeasJob->GetJobPath() != poDatabase->GetJobPath())
    {
        fnAdd(new ABL::DbPointLayerC(LID_DbPointMeasJob, poMeasJob),
              "poMapDialog->AddLayer(new ABL::DbPointLayerC(LID_DbPointMeasJob, poMeasJob))");
    }
    // Has to come after the point layers are added, as it sets their filters; points noted by
    // AddBackPoint before Setup are thus hidden from the start.
    HideStakedJobPoints();
    GUI::ControllerC::Setup();
}

// Replaces the drawn line by the shape of the given feature. The layer is emptied first, so a null
// object, another kind of object or a feature that cannot be loaded leaves no line on the map.
void SaoLineMapControllerC::SetLine(const ODM::DbObjectC& oFeature)
{
    if (m_pLineLayer == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    m_pLineLayer->RemoveAll();
    if (oFeature.IsNull() || oFeature.GetKind() != ODM::OK_Feature)
    {
        return;
    }
    try
    {
        ODM::DbTransactionC oTransaction;
        oTransaction.Begin(0, 0);
        ODM::DbFeatureC oLine;
        if (!oFeature.GetDatabase()->LoadFeature(oFeature, oLine))
        {
            return;
        }
        const GMP::RefCountPtrC<GMP::GeometryBaseC> spShape = oLine.GetShape();
        const auto* poCurve = dynamic_cast<const GMP::CurveC*>(spShape.Get());
        if (poCurve != nullptr &&
            !m_pLineLayer->AddCurve(0, GUI::MapDialogC::MC_Fix, poCurve,
                                    GUI::CurveDrawingInfoC(GUI::CAP_No, GUI::SOLID_PATTERN,
                                                           ABL::DbLineLayerC::LINE_COLOUR, LINE_WIDTH)))
        {
            UTL_ASSERT_TEXT("m_pLineLayer->AddCurve(0, GUI::MapDialogC::MC_Fix, dynamic_cast<GMP::CurveC*>("
                            "refFeature->GetGeometry().p), GUI::CurveDrawingInfoC(GUI::CAP_No, 0xffffffffUL, "
                            "m_pLineLayer->GetTextColorSelected().uForeground, 3))");
        }
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ShowDbErrorMessage(oError);
    }
}

// Symbols and noted job points go together. The database layers keep their old filter until
// HideStakedJobPoints runs again, which RedrawMap sees to.
void SaoLineMapControllerC::ClearBackPoints()
{
    if (m_pBackPointsLayer == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    m_pBackPointsLayer->RemoveAll();
    m_vecStakedJobPoints.clear();
}

// Draws a staked point in grey and remembers its job point, so that the database layer does not
// draw the same point a second time. Calls add up until ClearBackPoints; an empty position is
// skipped.
void SaoLineMapControllerC::AddBackPoint(const GMP::Point3DC& oBackPt, const ODM::DbObjectC& oJobPoint,
                                         const StringC& strPointId)
{
    if (m_pBackPointsLayer == nullptr)
    {
        UTL_ASSERT_TEXT("0 != m_pBackPointsLayer");
        return;
    }
    if (oBackPt.IsEmpty())
    {
        return;
    }
    if (!m_pBackPointsLayer->AddPoint(0, GUI::MapDialogC::MC_Fix, oBackPt, GUI::BitmapDrawingInfoC(GUI::MB_MeasuredGrey),
                                      strPointId))
    {
        UTL_ASSERT_TEXT("m_pBackPointsLayer->AddPoint(0, GUI::MapDialogC::MC_Fix, new GMP::Point3DC(oBackPt), "
                        "RSC::BitmapManagerC::P_MEAS_GREY)");
        return;
    }
    // Reached only when the grey symbol was added: a job point is hidden only if something stands
    // in its place. For an object that is null or not a point the symbol is drawn but nothing is
    // noted.
    if (!oJobPoint.IsNull() && oJobPoint.GetKind() == ODM::OK_Point)
    {
        m_vecStakedJobPoints.push_back(oJobPoint);
    }
}

// Shows the design point as a peg and a dashed line from it to the base point. Both go into the
// layer that DrawPlotPoint also uses, so each call replaces what the other drew; an empty design
// point only clears it.
void SaoLineMapControllerC::DrawPointWithNormal(const GMP::Point3DC& oDesignPt, const GMP::Point3DC& oBasePoint)
{
    if (m_pPointLayer == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    m_pPointLayer->RemoveAll();
    if (oDesignPt.IsEmpty())
    {
        return;
    }
    if (!m_pPointLayer->AddPoint(0, GUI::MapDialogC::MC_Fix, oDesignPt,
                                 GUI::BitmapDrawingInfoC(GUI::MB_DesignPeg, GUI::BAP_BottomCentre)))
    {
        UTL_ASSERT_TEXT("m_pPointLayer->AddPoint(0, GUI::MapDialogC::MC_Fix, new GMP::Point3DC(oDesignPt), "
                        "GUI::BitmapDrawingInfoC(RSC::BitmapManagerC::MAP_PEG, GUI::BAP_BottomCentre))");
    }
    // Zooms before the normal is looked at, so the window is right even when there is no base
    // point or no normal to draw.
    ShowAround(oDesignPt);
    if (oBasePoint.IsEmpty())
    {
        return;
    }
    GMP::LineC oNormal;
    // Only X and Y are taken, so the normal is drawn in plan and a height difference alone does
    // not count as length.
    const GMP::Point3DC oFrom(oDesignPt.GetX(), oDesignPt.GetY());
    const GMP::Point3DC oTo(oBasePoint.GetX(), oBasePoint.GetY());
    if (std::hypot(oTo.GetX() - oFrom.GetX(), oTo.GetY() - oFrom.GetY()) <= MIN_NORMAL_LENGTH)
    {
        return;
    }
    if (oNormal.Create(oFrom, oTo) != GMP::GMP_S_OK)
    {
        UTL_ASSERT_TEXT("((HRESULT)0x00000000L) == spNormalLine->Create(oDesignPt, oBasePoint)");
        return;
    }
    if (!m_pPointLayer->AddCurve(0, GUI::MapDialogC::MC_Fix, &oNormal,
                                 GUI::CurveDrawingInfoC(GUI::CAP_No, NORMAL_PATTERN, GUI::BLACK, 1)))
    {
        UTL_ASSERT_TEXT("m_pPointLayer->AddCurve(0, GUI::MapDialogC::MC_Fix, static_cast<GMP::CurveC*>(spNormalLine.p), "
                        "GUI::CurveDrawingInfoC(GUI::CAP_No, 0x33333333))");
    }
}

// Zooms to a square around the given point and the back points, centred on the middle of their
// common extent and not on the point. With X from 100 to 140 and Y from 50 to 60 the larger extent
// is 40, half the side becomes 30, and the window runs from 90 to 150 and from 25 to 85. A point
// alone gets 10 on each side.
void SaoLineMapControllerC::ShowAround(const GMP::Point3DC& oPoint)
{
    ABL::MapDialogC* poMapDialog = GetMapDialog();
    if (poMapDialog == nullptr)
    {
        return;
    }
    double dXMin = oPoint.GetX();
    double dYMin = oPoint.GetY();
    double dXMax = dXMin;
    double dYMax = dYMin;
    GMP::EnvelopeC oBack;
    bool bEmpty = true;
    if (m_pBackPointsLayer != nullptr)
    {
        m_pBackPointsLayer->GetExtent(oBack, 0, bEmpty);
    }
    if (!bEmpty)
    {
        dXMin = std::min(dXMin, oBack.GetXMin());
        dYMin = std::min(dYMin, oBack.GetYMin());
        dXMax = std::max(dXMax, oBack.GetXMax());
        dYMax = std::max(dYMax, oBack.GetYMax());
    }
    // The staked points with room around them, and never so close that a peg covers its
    // neighbours.
    const double dHalf = std::max(MIN_HALF_WINDOW, std::max(dXMax - dXMin, dYMax - dYMin) * WINDOW_MARGIN);
    const double dCx = (dXMin + dXMax) / 2.0;
    const double dCy = (dYMin + dYMax) / 2.0;
    poMapDialog->ZoomToExtent(GMP::EnvelopeC(dCx - dHalf, dCy - dHalf, dCx + dHalf, dCy + dHalf));
}

// Draws the point with the staked symbol, without a normal and without moving the map window; an
// empty point only clears the layer.
void SaoLineMapControllerC::DrawPlotPoint(const GMP::Point3DC& oDesignPt)
{
    if (m_pPointLayer == nullptr)
    {
        UTL_ASSERT_TEXT("0 != m_pPointLayer");
        return;
    }
    m_pPointLayer->RemoveAll();
    if (!oDesignPt.IsEmpty() &&
        !m_pPointLayer->AddPoint(0, GUI::MapDialogC::MC_Fix, oDesignPt, GUI::BitmapDrawingInfoC(GUI::MB_StakedPoint)))
    {
        UTL_ASSERT_TEXT("m_pPointLayer->AddPoint(0, GUI::MapDialogC::MC_Fix, new GMP::Point3DC(oDesignPt), "
                        "RSC::BitmapManagerC::PLOT)");
    }
}

void SaoLineMapControllerC::UpdateValues(double dChainage, double dOffset, bool bHasCutFill, double dCutFill)
{
    if (m_poMultiTextCtrl == nullptr)
    {
        return;
    }
    if (!m_poMultiTextCtrl->SetValueStd(TSE_Chainage, dChainage))
    {
        UTL_ASSERT_TEXT("m_poMultiTextCtrl->SetValueStd(TSE_Chainage, dChainage)");
    }
    // In the alternative form -1.25 is passed on with its sign under the fixed label. Otherwise
    // the label tells the side: -1.25 becomes 1.25 under the left label, and 0 counts as left.
    if (m_bAlternativeTopString)
    {
        m_poMultiTextCtrl->SetValueStd(TSE_Offset, dOffset);
    }
    else
    {
        // Offsets are positive to the right of the line.
        m_poMultiTextCtrl->SetText(TSE_Offset, StringC(REFLINE_TEXTS, dOffset > 0.0 ? TOK_RIGHT : TOK_LEFT));
        m_poMultiTextCtrl->SetValueStd(TSE_Offset, std::fabs(dOffset));
    }
    if (!m_bShowCutFill)
    {
        return;
    }
    // Without a cut or fill the field is emptied instead of showing 0, which would read as being
    // exactly at height; the label keeps its last text.
    if (!bHasCutFill)
    {
        m_poMultiTextCtrl->SetValueEmpty(TSE_CutFill);
        return;
    }
    // Negative means cut, zero and above fill. The sign is dropped for display because the label
    // carries it: -0.30 shows as 0.30 with a cut label.
    const bool bCut = dCutFill < 0.0;
    const unsigned long ulLabel =
        m_bAlternativeTopString ? (bCut ? TOK_CUT : TOK_FILL) : (bCut ? TOK_MAP_CUT : TOK_MAP_FILL);
    m_poMultiTextCtrl->SetText(TSE_CutFill, StringC(REFLINE_TEXTS, ulLabel));
    if (!m_poMultiTextCtrl->SetValueStd(TSE_CutFill, std::fabs(dCutFill)))
    {
        UTL_ASSERT_TEXT("m_poMultiTextCtrl->SetValueStd(TSE_CutFill, fabs(dCutFill))");
    }
}

// Only the captions of F4 and F5 go; the keys keep this controller as receiver, and both shifted
// keys stay as they are.
void SaoLineMapControllerC::ClearNavigationKeys()
{
    SetFunctionKey(GUI::FKEY_F4, Caption(NO_CAPTION, this));
    SetFunctionKey(GUI::FKEY_F5, Caption(NO_CAPTION, this));
}

// The filters are rebuilt before painting, so back points added or cleared since the last call
// take effect in the database layers here.
void SaoLineMapControllerC::RedrawMap()
{
    if (ABL::MapDialogC* poMapDialog = GetMapDialog())
    {
        HideStakedJobPoints();
        poMapDialog->Redraw(0);
    }
}

// Filters the job points that already have a grey symbol out of the database point layers. The map
// dialog must exist; Setup and RedrawMap check that before they call.
void SaoLineMapControllerC::HideStakedJobPoints()
{
    ABL::MapDialogC* poMapDialog = GetMapDialog();
    for (const long lId : {LID_DbPoint, LID_DbPointMeasJob})
    {
        auto* poLayer = dynamic_cast<ABL::DbPointLayerC*>(poMapDialog->GetLayer(lId));
        ODM::DbDatabaseC* poDatabase = poLayer != nullptr ? poLayer->GetDatabase() : nullptr;
        if (poDatabase == nullptr)
        {
            continue;
        }
        // The same job may be open twice (the line's and the measurement job's), so the
        // job is known by its file.
        std::unordered_set<unsigned long> setStaked;
        // Ids are collected only from points of this layer's job, as the same id in another job
        // may be a different point.
        for (const ODM::DbObjectC& oPoint : m_vecStakedJobPoints)
        {
            if (oPoint.GetDatabase() != nullptr && oPoint.GetDatabase()->GetJobPath() == poDatabase->GetJobPath())
            {
                setStaked.insert(oPoint.GetId());
            }
        }
        // Nothing is staked in this job: the filter is taken off, so points hidden before a
        // ClearBackPoints show again.
        if (setStaked.empty())
        {
            poLayer->GetFilter()->Reset();
            continue;
        }
        std::vector<unsigned long> vecShown;
        for (const ODM::DbPointS& oPoint : *poDatabase->LoadAllPoints())
        {
            if (setStaked.count(oPoint.m_ulUniqueId) == 0)
            {
                vecShown.push_back(oPoint.m_ulUniqueId);
            }
        }
        // The list goes to the filter without a length, so a 0 ends it. It names the points to
        // show, not those to hide: with ids 11, 12 and 13 and 12 staked it holds 11, 13, 0; with
        // all staked only the 0.
        vecShown.push_back(0);
        poLayer->GetFilter()->SetIdList(vecShown.data());
    }
}
} // namespace SAO
