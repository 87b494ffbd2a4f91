/*
 * Fills the map page of a stake-out to the line. SetUp runs first and creates the control with the
 * three differences; until then, or if the map refuses the control, the methods that write to it
 * do nothing. DrawLine and ShowStakePoint share the graphics layer, and DrawLine empties it, so
 * the stake point has to be shown again after the line is drawn. ShowNormal goes through the
 * stake-out controller's track objects instead and is not touched by that.
 */
#include "REF_StakeMap.h"

#include "REF_ConfigModel.h"
#include "REF_LineDrawing.h"
#include "REF_RefLineModel.h"
#include "REF_RefLineUtil.h"

#include "ABL/DBCommonFunctionsC.h"
#include "ABLMap/GraphicsLayerC.h"
#include "ABLMap/MapDialogC.h"
#include "GMP/LineC.h"
#include "GUI/MapDrawingInfo.h"
#include "GUI/MapSymbols.h"
#include "GUI/MultiTextValueCtrlC.h"
#include "STO_StakeoutController.h"
#include "UTL/Report.h"

#include <cmath>

namespace REF
{
namespace
{
constexpr long REFLINE_TEXTS = 10010;
constexpr unsigned long TOK_DIST_SHORT = 85;
constexpr unsigned long TOK_OFFSET_SHORT = 86;
constexpr unsigned long TOK_CHAINAGE_SHORT = 364;
constexpr unsigned long TOK_CUT = 99;
constexpr unsigned long TOK_FILL = 100;
} // namespace

void StakeMapC::SetUp(ABL::MapDialogC* poMap, const ConfigModelC* poConfig)
{
    PrepareLayers(poMap);
    AddDifferences(poMap, poConfig);
}

void StakeMapC::PrepareLayers(ABL::MapDialogC* poMap)
{
    if (poMap == nullptr)
        return;
    // Each layer is looked up by itself, so a map that lacks one still gets the others set.
    if (GUI::LayerC* poPoints = poMap->GetLayer(STO::MapViewControllerC::LID_Points))
    {
        poPoints->EnableSelection(false);
        poPoints->SetVisible(true);
    }
    if (GUI::LayerC* poCad = poMap->GetLayer(STO::MapViewControllerC::LID_Cad))
        poCad->SetVisible(false);
    if (GUI::LayerC* poGraphics = poMap->GetLayer(STO::MapViewControllerC::LID_Graphics))
        poGraphics->SetVisible(true);
}

void StakeMapC::AddDifferences(ABL::MapDialogC* poMap, const ConfigModelC* poConfig)
{
    if (poMap == nullptr)
        return;
    m_poDistCut = new GUI::MultiTextValueCtrlC();
    // The map owns the control once AddCtrl succeeds. On failure it is deleted here and the
    // pointer goes back to null, which the other methods test before they use it.
    if (!poMap->AddCtrl(m_poDistCut))
    {
        UTL_ASSERT_TEXT("poMapDialog->AddCtrl(poDistCut)");
        delete m_poDistCut;
        m_poDistCut = nullptr;
        return;
    }
    if (!m_poDistCut->AddItem(nMTVCHLINEID, GUI::MultiTextValueCtrlC::VT_Distance, 0))
        UTL_ASSERT_TEXT("poDistCut->AddItem(nMTVCHLINEID, GUI::MultiTextValueCtrlC::VT_Distance, 0)");
    // The first line was added as a plain distance; this call gives it its label and, for
    // chainage, its value type. Without settings it stays an unlabelled distance.
    SetAlongLineLabel(poConfig);
    if (!m_poDistCut->AddItem(nMTVOFFSETID, GUI::MultiTextValueCtrlC::VT_Distance, 35) ||
        !m_poDistCut->SetText(nMTVOFFSETID, StringC(REFLINE_TEXTS, TOK_OFFSET_SHORT)))
        UTL_ASSERT_TEXT("poDistCut->AddItem(nMTVOFFSETID, GUI::MultiTextValueCtrlC::VT_Distance, 35)");
    if (!m_poDistCut->AddItem(nMTVCUTFILLID, GUI::MultiTextValueCtrlC::VT_Distance, 70) ||
        !m_poDistCut->SetText(nMTVCUTFILLID, StringC(REFLINE_TEXTS, TOK_FILL)))
        UTL_ASSERT_TEXT("poDistCut->AddItem(nMTVCUTFILLID, GUI::MultiTextValueCtrlC::VT_Distance, 70)");
}

void StakeMapC::SetAlongLineLabel(const ConfigModelC* poConfig)
{
    if (m_poDistCut == nullptr || poConfig == nullptr)
        return;
    // Mode 0 means chainage here and in ShowDifferences. The two tests must agree, or the label
    // would name another value than the one shown.
    const bool bChainage = poConfig->GetChainageMode() == 0;
    // The value type changes together with the text, because a chainage is set as its own kind of
    // value.
    if (!m_poDistCut->ChangeValueType(nMTVCHLINEID, bChainage ? GUI::MultiTextValueCtrlC::VT_ChainageDistance
                                                              : GUI::MultiTextValueCtrlC::VT_Distance))
        UTL_ASSERT_TEXT("poDistCut->ChangeValueType(nMTVCHLINEID, GUI::MultiTextValueCtrlC::VT_Distance)");
    if (!m_poDistCut->SetText(nMTVCHLINEID, StringC(REFLINE_TEXTS, bChainage ? TOK_CHAINAGE_SHORT : TOK_DIST_SHORT)))
        UTL_ASSERT_TEXT("poDistCut->SetText(nMTVCHLINEID, StringC(ODM::DbApplicationC::AT_ReferenceLine, "
                        "P_RL_SURVY_DLINE_SHORT_TOK))");
}

void StakeMapC::ShowDifferences(const RefLineModelC* poModel, const ConfigModelC* poConfig)
{
    if (m_poDistCut == nullptr || poModel == nullptr || poConfig == nullptr)
        return;
    // An invalid value empties its line, so that the number of an earlier position does not stay
    // on the map.
    const auto fnShow = [this](short nLine, const OptionalDoubleC& oValue) {
        if (oValue.m_bValid)
            m_poDistCut->SetValueStd(nLine, oValue.m_dValue);
        else
            m_poDistCut->SetValueEmpty(nLine);
    };
    const bool bChainage = poConfig->GetChainageMode() == 0;
    fnShow(nMTVCHLINEID, poModel->GetItemValue(bChainage ? RefLineModelC::MI_DELTA_CHAINAGE
                                                         : RefLineModelC::MI_DELTA_DIST_ALONG_LINE));
    fnShow(nMTVOFFSETID, poModel->GetItemValue(RefLineModelC::MI_DELTA_OFFSET));
    const OptionalDoubleC oHeight = poModel->GetItemValue(RefLineModelC::MI_DELTA_HEIGHT);
    if (!oHeight.m_bValid)
    {
        m_poDistCut->SetValueEmpty(nMTVCUTFILLID);
        return;
    }
    // Design less measured: the ground below the design is filled.
    m_poDistCut->SetText(nMTVCUTFILLID, StringC(REFLINE_TEXTS, oHeight.m_dValue >= 0.0 ? TOK_FILL : TOK_CUT));
    // The label carries the sign, so the value is shown without one: 0.25 reads as fill 0.25,
    // -0.25 as cut 0.25, and 0 counts as fill.
    m_poDistCut->SetValueStd(nMTVCUTFILLID, std::fabs(oHeight.m_dValue));
}

void StakeMapC::DrawLine(ABL::MapDialogC* poMap, RefLineModelC* poModel)
{
    auto* poGraphics = poMap != nullptr ? dynamic_cast<ABL::GraphicsLayerC*>(
                                              poMap->GetLayer(STO::MapViewControllerC::LID_Graphics))
                                        : nullptr;
    if (poGraphics == nullptr || poModel == nullptr || poMap->GetLayer(STO::MapViewControllerC::LID_Lines) == nullptr)
        return;
    // The layer is emptied before the line is fetched, so when no geometry comes back the old line
    // is gone as well. The point to stake goes with it.
    poGraphics->RemoveAll();
    // The line, its id, the task and the segment are members, so each call hands in what the last
    // call left there.
    GetLineGeometry(poModel, m_spLine, m_spWhole, &m_ulLineId, &m_lTask, &m_ulSegment);
    if (!m_spLine || m_spLine->GetHorizontalCount() == 0)
    {
        UTL_ASSERT_TEXT("poLineGeometry");
        return;
    }
    // On the stake-out's map the extensions stand apart from the line, in the map's
    // default colour of a drawing.
    DrawUsedLine(*poGraphics, *m_spLine, poModel->IsReverseLine(), IsSegmentTask(poModel->GetTask()),
                 GUI::CurveDrawingInfoC().GetColour());
    poMap->Redraw(0);
}

void StakeMapC::ShowStakePoint(ABL::MapDialogC* poMap, const RefLineModelC* poModel,
                               const SensorData::PositionC& oDesign, const StringC& strId)
{
    // Other tasks have no point of their own to show; they leave quietly, before the missing map
    // or layer is reported.
    if (poModel == nullptr || (poModel->GetTask() != ConfigModelC::TSK_STAKE_TO_LINE &&
                               poModel->GetTask() != ConfigModelC::TSK_GRIDSTAKE_LINE))
        return;
    auto* poGraphics = poMap != nullptr ? dynamic_cast<ABL::GraphicsLayerC*>(
                                              poMap->GetLayer(STO::MapViewControllerC::LID_Graphics))
                                        : nullptr;
    if (poGraphics == nullptr)
    {
        UTL_ASSERT_TEXT(poMap == nullptr ? "0!=poMapDialog" : "0!=poGraphicsLayer");
        return;
    }
    GMP::RefCountPtrC<GMP::Point3DC> spPoint(new GMP::Point3DC());
    if (!ABL::DBCommonFunctionsC::MapPosition2GeoPoint(oDesign, *spPoint))
        return;
    // The element keeps one fixed id, so a new position moves the existing point instead of adding
    // another. After DrawLine has emptied the layer the point is missing and is added afresh.
    if (poGraphics->HasElement(GEID_GridStakePoint))
    {
        if (!poGraphics->SetElementGeometry(GEID_GridStakePoint, spPoint))
            UTL_ASSERT_TEXT("spGE->SetGeometry(static_cast<GMP::GeometryBaseC*>(spStakePnt3D))");
        if (!poGraphics->SetElementLabel(GEID_GridStakePoint, strId))
            UTL_ASSERT_TEXT("spGE->SetText(strPointId)");
    }
    else if (!poGraphics->AddElement(GEID_GridStakePoint, GUI::MapDialogC::MC_Variable, spPoint,
                                     GUI::BitmapDrawingInfoC(GUI::MB_ComputedPoint), strId))
    {
        UTL_ASSERT_TEXT("poGraphicsLayer->AddPoint(GEID_GridStakePoint, GUI::MapDialogC::MC_Variable, spStakePnt3D, "
                        "RSC::BitmapManagerC::P_MEAS, strPointId)");
    }
    poMap->Redraw(0);
}

void StakeMapC::ShowNormal(STO::StakeoutControllerC& oController, const RefLineModelC* poModel,
                           const SensorData::PositionC& oCurrent)
{
    ABL::MapDialogC* poMap = oController.GetMapDialog();
    if (poMap == nullptr || poMap->GetLayer(STO::MapViewControllerC::LID_Track) == nullptr || poModel == nullptr)
        return;
    GMP::Point3DC oMeasured;
    // The base point is the foot of the last projection. While it is empty there is nothing to
    // draw to, and a normal drawn earlier is left as it is.
    const GMP::Point3DC oBase = poModel->GetBasePoint();
    if (!ABL::DBCommonFunctionsC::MapPosition2GeoPoint(oCurrent, oMeasured) || oBase.IsEmpty())
        return;
    auto* poNormal = new GMP::LineC();
    // The smart pointer takes the new line at once, before Create can fail, so the early return
    // needs no delete.
    ABL::TrackLayerC::GeometryPtrT spNormal(poNormal);
    if (poNormal->Create(oMeasured, oBase) != GMP::GMP_S_OK)
    {
        UTL_ASSERT_TEXT("((HRESULT)0x00000000L) == spNormal->Create(*spMeasPt, oBasePt)");
        return;
    }
    const ABL::MapGraphicsDataC oDashed(GUI::BLACK, 0, 1);
    // The fixed track id makes this an update of the one normal, not a further line for each
    // position.
    if (!oController.UpdateTrackObject(TRACK_Normal, spNormal, &oDashed, STO::MapViewControllerC::NO_BITMAP,
                                       GUI::BAP_BottomCentre, ABL::TrackLayerC::SP_No))
        UTL_ASSERT_TEXT("UpdateTrackObject(STO::TRACK_Normal, *(GMP::GeometryPtrC*)&spNormal, &oMapGraphicsData, "
                        "RSC::BitmapManagerC::NO_BITMAP, GUI::BAP_BottomCentre, ABL::TrackLayerC::SP_No)");
}
} // namespace REF
