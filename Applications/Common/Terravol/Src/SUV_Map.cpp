/*
 * Shows the current surface over the measuring job's map and lets the user pick a point to change
 * its kind or remove it. Setup creates the layers and must run before UpdateMap, which redraws
 * lines, volume areas and point filters from the model. The map and the point list share one
 * current point through the model's iterator: a pick is looked up in the list, and a redraw marks
 * the point of the list's current row. The key handlers change the surface first, then the list,
 * then redraw.
 */
#include "SUV_Map.h"

#include "ABL/AppSystemInfoC.h"
#include "ABLMap/DbAreaLayerC.h"
#include "ABLMap/DbLineLayerC.h"
#include "ABLMap/DbPointLayerC.h"
#include "ABLMap/DbPointMapItemC.h"
#include "ABLMap/GraphicsLayerC.h"
#include "ABL/MapCommandFactoryContainerC.h"
#include "ABLMap/MapDialogC.h"
#include "ABL/SelectionInfoC.h"
#include "GUI/AppC.h"
#include "GUI/BusyIndicatorC.h"
#include "GUI/DistanceUnit.h"
#include "GUI/FormatValue.h"
#include "GUI/MessageDialogC.h"
#include "ODM/DbApplicationC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbTransactionC.h"
#include "SUV_Model.h"
#include "SUV_PointListIterator.h"
#include "SUV_TriBoundPointsController.h"
#include "SUV_Volume.h"
#include "TRI_Primitives.h"
#include "UTL/Report.h"

#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace SUV
{
namespace
{
constexpr long APPL_TYPE = ODM::DbApplicationC::AT_Terravol;
constexpr unsigned long TOK_ChangeKind = 33;
constexpr unsigned long K_REMOV_TOK = 5108;
constexpr long MAP_SelectionEvent = 0;
constexpr long MAP_PointSelection = 1;
constexpr unsigned short BOUNDARY_WIDTH = 2;
constexpr unsigned short EDGE_WIDTH = 1;
constexpr long REDRAW_ALL = 1;
constexpr long MSG_DbError = 7777;
constexpr long TOOLBAR_Group = 10;
constexpr long TOOLBAR_FitResults = 100;
constexpr unsigned long CM_TURN_TO_HERE_TOK = 10028;
constexpr unsigned long CM_TURN_TO_POINT_TOK = 10030;
constexpr long MENU_Separator = -1;
constexpr long FILTER_Setting1 = 0;
constexpr long FILTER_Setting2 = 6;

ODM::DbDatabaseC* MeasJobDatabase()
{
    // The answer may be null: ReadMeasJob then skips the read, and SelectCurrentRowPoint marks
    // nothing.
    return ABL::AppSystemInfoC::Instance()->GetJobDatabase(ABL::AppSystemInfoC::JM_MeasJob);
}

// A job-database error while the map reads the job is shown to the user; the read then
// found nothing.
void ReadMeasJob(const std::function<void(ODM::DbDatabaseC&)>& fnRead)
{
    // The read opens its own transaction, so callers are expected to hold none.
    if (ODM::DbTransactionC::Current() != nullptr)
    {
        UTL_ASSERT_TEXT("!ODM::DbTransactionC::Current()");
    }
    ODM::DbTransactionC oTransaction;
    try
    {
        oTransaction.Begin(0);
        if (ODM::DbDatabaseC* poDatabase = MeasJobDatabase())
        {
            fnRead(*poDatabase);
        }
        // Reached without a database too, because the transaction has been begun by then and must
        // be ended.
        oTransaction.Commit();
    }
    catch (const ODM::DbErrorC& oError)
    {
        GUI::MessageDialogC oBox(1);
        oBox.SetMessageId(1, MSG_DbError);
        oBox.SetText(StringC::FromUtf8(oError.GetText()));
        oBox.Run();
        oTransaction.Abort();
    }
}

// The points of the list, ended by 0 as the filter takes them, are all the layer shows.
void ShowOnlyPoints(ABL::DbPointLayerC& oLayer, std::vector<unsigned long>& vecIds)
{
    // The caller's vector is extended in place: ids 7 and 9 become 7, 9, 0, and an empty list
    // becomes a single 0. A caller that uses the vector again must clear it first.
    vecIds.push_back(0);
    if (ABL::DbFeatureFilterC* poFilter = oLayer.GetFilter())
    {
        poFilter->SetIdList(vecIds.data());
        poFilter->SetSettings(FILTER_Setting1, FILTER_Setting2);
    }
}

constexpr unsigned long COLOUR_Cut = GUI::RED;
constexpr unsigned long COLOUR_Fill = GUI::BLUE;
constexpr unsigned long COLOUR_Stockpile = GUI::DARK_GREEN;
// The level as the volumes were computed to it.
constexpr double VOLUME_Resolution = 0.0001;

// The volume in the surveyor's distance unit cubed, as the results page shows it.
std::string VolumeText(double dCubicMetres)
{
    // The factor for a length is cubed to convert a volume. If 1.0 converts to 3.2808 feet, one
    // cubic metre is shown as about 35.31 cubic feet.
    const double dUnit = GUI::ConvertDistance(1.0);
    return GUI::FormatFixed(dCubicMetres * dUnit * dUnit * dUnit, 3).ToUtf8() + " " +
           StringC(GUI::GetDistanceUnitName()).ToUtf8() + "\u00b3";
}

GUI::MapLegendLineS VolumeLegend(const char* pszName, double dVolume, unsigned long ulColour)
{
    GUI::MapLegendLineS oEntry;
    oEntry.strName = std::string(pszName) + " " + VolumeText(dVolume);
    oEntry.ulColour = ulColour;
    oEntry.bArea = true;
    return oEntry;
}

// Without an outline: the triangulation's edges are drawn over them.
void AddVolumeAreas(ABL::GraphicsLayerC& oLayer, std::vector<TriangulationEngineC::PlanPolygonT>& vecAreas,
                    unsigned long ulColour)
{
    for (TriangulationEngineC::PlanPolygonT& vecCorners : vecAreas)
    {
        // The corners are moved into the layer, so afterwards the polygons in vecAreas must not be
        // read. The vector keeps its number of entries, which is what DrawVolume tests for the
        // legend.
        if (!oLayer.AddArea(0, GUI::MapDialogC::MC_Fix, std::move(vecCorners),
                            GUI::CurveDrawingInfoC(GUI::CAP_No, GUI::SOLID_PATTERN, ulColour, 0)))
        {
            UTL_ASSERT_TEXT("oLayer.AddArea(0, GUI::MapDialogC::MC_Fix, vecCorners, oPen)");
        }
    }
}

// A context-menu entry that turns the instrument to what the map's selection shows.
void AddTurnToItem(ABL::MapDialogC& oMapDialog, long lCommand, unsigned long ulToken, const char* pszFailure)
{
    // The command gets its selection from this map dialog through the info object, so it works on
    // what is selected when it runs, not on a point fixed here.
    const boost::shared_ptr<UTL::CommandI> spCommand = ABL::MapCommandFactoryContainerC::Instance()->CreateCommandObject(
        lCommand, boost::shared_ptr<ABL::SelectionInfoI>(new ABL::SelectionInfoC(&oMapDialog)));
    if (!oMapDialog.AddContextMenuItem(spCommand, StringC(0, ulToken), lCommand))
    {
        UTL_ASSERT_TEXT(pszFailure);
    }
}

// The layer once the map took it over; null, with the failure asserted and the layer
// deleted, when the map refused it.
template <class LayerT> LayerT* AddOwnedLayer(ABL::MapDialogC& oMapDialog, LayerT* poLayer, const char* pszFailure)
{
    if (oMapDialog.AddLayer(poLayer))
    {
        return poLayer;
    }
    UTL_ASSERT_TEXT(pszFailure);
    delete poLayer;
    return nullptr;
}
} // namespace

SuvMapControllerC::SuvMapControllerC(bool bEditMap)
    : m_oSelectionObserver(this, &SuvMapControllerC::OnMapSelectionChanged), m_bEditMap(bEditMap)
{
    auto* poMapDlg = new ABL::MapDialogC(0L);
    if (!AddDialog(eMapViewDlg, poMapDlg, true))
    {
        UTL_ASSERT_TEXT("AddDialog(eMapViewDlg, poMapDlg, true)");
        return;
    }
    // These two keys of the map dialog are taken off for this page.
    poMapDlg->ClearFunctionKey(GUI::FKEY_F2);
    poMapDlg->ClearFunctionKey(GUI::FKEY_SHIFT_F4);
}

SuvMapControllerC::~SuvMapControllerC()
{
    // The map's subject holds a pointer to this member, so it is detached before the controller
    // goes; a later event would otherwise reach a destroyed object.
    m_oSelectionObserver.DetachAll();
}

void SuvMapControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    (void)lCtrlId;
    (void)lExitCode;
}

bool SuvMapControllerC::TestControllerFlags(unsigned long ulFlag) const
{
    // True as soon as the page flag is among the flags asked for, whatever other bits are set with
    // it.
    return (ulFlag & CF_Page) != 0;
}

ABL::MapDialogC* SuvMapControllerC::GetMapDialog() const
{
    return dynamic_cast<ABL::MapDialogC*>(GetDialog(eMapViewDlg));
}

SurVolModelC* SuvMapControllerC::GetSurVolModel() const
{
    // Null when no model is set or when it has another type, so callers test the answer.
    return dynamic_cast<SurVolModelC*>(GetModel());
}

SurfaceC* SuvMapControllerC::GetCurrentSurface() const
{
    SurVolModelC* poModel = GetSurVolModel();
    return poModel == nullptr ? nullptr : poModel->m_oSurfaceManager.GetCurrentSurface();
}

ABL::DbPointLayerC* SuvMapControllerC::GetPickLayer() const
{
    // The one place that decides which layer picks are read from and marks are put on. It can be
    // null, before Setup or when the map refused the layer, and its callers allow for that.
    return m_bBoundaryMap ? m_poBoundaryPointLayer : m_poSurfacePointLayer;
}

void SuvMapControllerC::Setup()
{
    ABL::MapDialogC* poMapDialog = GetMapDialog();
    if (poMapDialog == nullptr)
    {
        return;
    }
    SurVolModelC* poModel = GetSurVolModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // The kind of map is settled here once, so the model's iterator must be in place before Setup.
    // Without an iterator it is a surface map.
    m_bBoundaryMap = poModel->m_poPointListIterator != nullptr && poModel->m_poPointListIterator->IsBoundaryOnly();
    ODM::DbDatabaseC* poDatabase = MeasJobDatabase();
    poMapDialog->SetDatabase(poDatabase);
    // The pointers of the three job layers are not kept; the loop further down finds the layers it
    // needs by their ids.
    AddOwnedLayer(*poMapDialog, new ABL::DbPointLayerC(LID_DbPoint, poDatabase),
                  "poMapDialog->AddLayer(new ABL::DbPointLayerC(LID_DbPoint, "
                  "ABL::AppSystemInfoC::Instance()->GetJobDatabase(ABL::AppSystemInfoC::JM_MeasJob)))");
    AddOwnedLayer(*poMapDialog, new ABL::DbLineLayerC(LID_DbLine, poDatabase), "poMapDialog->AddLayer(poDbLineLayer)");
    AddOwnedLayer(*poMapDialog, new ABL::DbAreaLayerC(LID_DbArea, poDatabase), "poMapDialog->AddLayer(poDbAreaLayer)");
    GUI::MapCommandTableC* poToolbar = poMapDialog->GetCommandTable();
    if (poToolbar == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    poToolbar->BindCommand(TOOLBAR_Group, TOOLBAR_FitResults, new MapCommandFitResultsC(this));
    AddTurnToItem(*poMapDialog, ABL::CMD_TURN_TO_POINT, CM_TURN_TO_POINT_TOK,
                  "poMapDialog->AddContextMenuItem(boost::shared_ptr<UTL::CommandI>(ABL::MapCommandFactoryContainerC::"
                  "Instance()->CreateCommandObject(ABL::CMD_TURN_TO_POINT, boost::shared_ptr<ABL::SelectionInfoI>(new "
                  "ABL::SelectionInfoC(poMapDialog)))),StringC(0, CM_TURN_TO_POINT_TOK), ABL::CMD_TURN_TO_POINT)");
    AddTurnToItem(*poMapDialog, ABL::CMD_TURN_TO_HERE, CM_TURN_TO_HERE_TOK,
                  "poMapDialog->AddContextMenuItem(boost::shared_ptr<UTL::CommandI>(ABL::MapCommandFactoryContainerC::"
                  "Instance()->CreateCommandObject(ABL::CMD_TURN_TO_HERE, boost::shared_ptr<ABL::SelectionInfoI>(new "
                  "ABL::SelectionInfoC(poMapDialog)))),StringC(0, CM_TURN_TO_HERE_TOK), ABL::CMD_TURN_TO_HERE)");
    if (!poMapDialog->AddContextMenuItem(boost::shared_ptr<UTL::CommandI>(), StringC(), MENU_Separator))
    {
        UTL_ASSERT_TEXT("poMapDialog->AddContextMenuItem(boost::shared_ptr<UTL::CommandI>(), StringC(), -1)");
    }
    m_poLinesLayer = AddOwnedLayer(*poMapDialog, new ABL::GraphicsLayerC(LID_Lines), "poMapDialog->AddLayer(m_poLinesLayer)");
    // The dialog now reports its selection changes to OnMapSelectionChanged; the destructor undoes
    // this.
    poMapDialog->GetSubject().Attach(&m_oSelectionObserver);
    // The job's points and lines and the drawn lines are background: never picked, never
    // marked; their names stay only where the surface's points are edited.
    const bool bKeepLabels = m_bEditMap && !m_bBoundaryMap;
    // Has to follow the adding of the lines layer, as it looks through the layers the map already
    // holds. The surface and boundary point layers come later and get their own settings.
    for (size_t n = 0; n < poMapDialog->GetLayerCount(); ++n)
    {
        GUI::LayerC* poLayer = poMapDialog->GetLayerAt(n);
        if (poLayer->GetId() == LID_DbPoint || poLayer->GetId() == LID_DbLine || poLayer->GetId() == LID_Lines)
        {
            poLayer->EnableSelection(false);
            poLayer->SetDrawSelection(false);
            poLayer->SetShowLabels(bKeepLabels);
        }
    }
    m_poSurfacePointLayer = AddOwnedLayer(*poMapDialog, new ABL::DbPointLayerC(LID_SurfacePoints, poDatabase),
                                          "poMapDialog->AddLayer(m_poSurfacePointLayer)");
    if (m_poSurfacePointLayer == nullptr)
    {
        return;
    }
    if (!m_bBoundaryMap)
    {
        // On a surface map the points can be picked while editing and are just shown otherwise.
        m_poSurfacePointLayer->EnableSelection(m_bEditMap);
        return;
    }
    // On a boundary map the selection mark belongs to the boundary points, so the surface points
    // are drawn without one.
    m_poSurfacePointLayer->SetDrawSelection(false);
    m_poBoundaryPointLayer = AddOwnedLayer(*poMapDialog, new ABL::DbPointLayerC(LID_BoundaryPoints, poDatabase),
                                           "poMapDialog->AddLayer(m_poBoundaryPointLayer)");
    if (m_poBoundaryPointLayer == nullptr)
    {
        return;
    }
    m_poBoundaryPointLayer->EnableSelection(true);
    // Whatever is set here, the picks of a boundary map are read from the boundary layer
    // (GetPickLayer).
    if (!m_bEditMap)
    {
        m_poSurfacePointLayer->EnableSelection(false);
    }
}

void SuvMapControllerC::OnMapPageShown()
{
    ABL::MapDialogC* poMapDialog = GetMapDialog();
    if (poMapDialog == nullptr)
    {
        return;
    }
    SurVolModelC* poModel = GetSurVolModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (SurfaceC* poSurface = GetCurrentSurface())
    {
        // Comes before UpdateMap, which draws the boundary from the points' coordinates: they have
        // to be in the map's reference by then.
        poSurface->SetPointsCoordsReference(poMapDialog->GetSpatialReference());
    }
    UpdateMap();
    // A request for one fit: the flag is cleared, so later showings keep the zoom the user left.
    // The fit follows UpdateMap because FitResults goes by the lines drawn there.
    if (poModel->m_bFitMap)
    {
        poModel->m_bFitMap = false;
        FitResults();
    }
}

void SuvMapControllerC::UpdateMap()
{
    GUI::BusyIndicatorC oBusy;
    SurVolModelC* poModel = GetSurVolModel();
    if (poModel == nullptr || m_poLinesLayer == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    ABL::MapDialogC* poMapDialog = GetMapDialog();
    if (poMapDialog == nullptr)
    {
        UTL_ASSERT_TEXT("0!=dynamic_cast<ABL::MapDialogC*>(GetDialog(eMapViewDlg))");
    }
    SurfaceC* poSurface = GetCurrentSurface();
    if (poMapDialog == nullptr || poSurface == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // The layer is filled anew on each update; without this the old lines and areas would stay
    // under the new ones.
    m_poLinesLayer->RemoveAll();
    UpdatePointLayers(*poSurface);
    // The order is the drawing order: volume areas first, then the thin triangle edges, then the
    // wider boundary, so that the areas do not cover the lines.
    if (m_bVolumeMap)
    {
        DrawVolume(*poSurface);
    }
    std::vector<GMP::RefCountPtrC<GMP::LineC>> vecEdges;
    // While points are edited no triangulation is drawn, and the test order spares fetching its
    // edges.
    if (!m_bEditMap && poModel->m_oTrigEngine.GetTriangulationLines(vecEdges))
    {
        for (const GMP::RefCountPtrC<GMP::LineC>& spEdge : vecEdges)
        {
            AddEdgeLine(spEdge, EDGE_WIDTH);
        }
    }
    BoundaryC& oBoundary = poSurface->GetBoundary();
    if (BoundaryPointC* poFirst = oBoundary.GetFirstPoint())
    {
        const GMP::Point3DC oFirst = poFirst->GetCoords();
        GMP::Point3DC oPrevious = oFirst;
        GMP::Point3DC oCurrent = oFirst;
        // A first point exists here, so stepping one past the beginning is allowed. For the chain
        // A, B, C the loop draws A-B and B-C, and the line after it closes the ring between A and
        // C. With A alone the loop does not run and the closing line has no length, which AddLine
        // skips.
        for (auto it = oBoundary.ChainBegin() + 1; it < oBoundary.ChainEnd(); ++it)
        {
            oCurrent = (*it)->GetCoords();
            AddLine(oPrevious, oCurrent, BOUNDARY_WIDTH);
            oPrevious = oCurrent;
        }
        AddLine(oFirst, oCurrent, BOUNDARY_WIDTH);
    }
    poMapDialog->Redraw(REDRAW_ALL);
}

// Called from UpdateMap, which has already checked the model and the lines layer used here.
// Without computed results or a triangulation nothing is drawn.
void SuvMapControllerC::DrawVolume(SurfaceC& oSurface)
{
    VolumeC* poVolume = oSurface.GetVolume();
    VolumeResultsC* poResults = poVolume == nullptr ? nullptr : poVolume->GetResults();
    const TriangulationEngineC& oEngine = GetSurVolModel()->m_oTrigEngine;
    std::vector<TriangulationEngineC::PlanPolygonT> vecCut;
    std::vector<TriangulationEngineC::PlanPolygonT> vecFill;
    if (poResults == nullptr || oEngine.GetTriangulation() == nullptr)
    {
        return;
    }
    std::vector<GUI::MapLegendLineS> vecLegend;
    // A stockpile is measured against its base, not a level: the whole of it is the volume.
    if (poVolume->GetMethodId() == VolumeC::VM_Stockpile)
    {
        // Above a level below every corner, every triangle is whole.
        oEngine.GetCutAndFill(std::numeric_limits<double>::lowest(), vecCut, vecFill);
        AddVolumeAreas(*m_poLinesLayer, vecFill, COLOUR_Stockpile);
        vecLegend.push_back(VolumeLegend("stockpile", poResults->GetVolumeTotal(), COLOUR_Stockpile));
    }
    else if (oEngine.GetCutAndFill(TRI::RoundTo(poVolume->GetReferenceHeight(), VOLUME_Resolution), vecCut, vecFill))
    {
        // The areas are cut at the same rounded level as the volumes, so they match the figures in
        // the legend: a height of 102.34567 is taken as 102.3457.
        AddVolumeAreas(*m_poLinesLayer, vecCut, COLOUR_Cut);
        AddVolumeAreas(*m_poLinesLayer, vecFill, COLOUR_Fill);
        // The legend names just the parts that occur. With the level entirely to one side of the
        // surface, one list is empty and gets no line.
        if (!vecCut.empty())
        {
            vecLegend.push_back(VolumeLegend("cut", poResults->GetVolumeCut(), COLOUR_Cut));
        }
        if (!vecFill.empty())
        {
            vecLegend.push_back(VolumeLegend("fill", poResults->GetVolumeFill(), COLOUR_Fill));
        }
    }
    if (ABL::MapDialogC* poMapDialog = GetMapDialog())
    {
        // Handed over even when empty, so that a failed cut does not leave the entries of an
        // earlier volume standing.
        poMapDialog->SetLegendLines(std::move(vecLegend));
    }
}

void SuvMapControllerC::AddLine(const GMP::Point3DC& oFromPt, const GMP::Point3DC& oToPt, unsigned short unLineWidth)
{
    if (m_poLinesLayer == nullptr)
    {
        UTL_ASSERT_TEXT("0 != m_poLinesLayer");
        return;
    }
    // A boundary of one point closes on itself with a line of no length, which shows
    // nothing and which the geometry cannot hold.
    if (oFromPt.GetX() == oToPt.GetX() && oFromPt.GetY() == oToPt.GetY())
    {
        // Height plays no part in the test, so two points one above the other are skipped as well;
        // in plan they have no line between them.
        return;
    }
    const GMP::RefCountPtrC<GMP::LineC> spLine(new GMP::LineC(oFromPt, oToPt));
    if (!m_poLinesLayer->AddCurve(0, GUI::MapDialogC::MC_Fix, spLine.Get(),
                                  GUI::CurveDrawingInfoC(GUI::CAP_No, 0xffffffffUL, GUI::BLACK, unLineWidth)))
    {
        UTL_ASSERT_TEXT("m_poLinesLayer->AddCurve(0, GUI::MapDialogC::MC_Fix, static_cast<GMP::CurveC*>(new "
                        "GMP::LineC(oFromPt, oToPt)), GUI::CurveDrawingInfoC(GUI::CAP_No, 0xffffffffUL, GUI::BLACK, "
                        "unLineWidth))");
    }
}

void SuvMapControllerC::AddEdgeLine(GMP::RefCountPtrC<GMP::LineC> spLine, unsigned short unLineWidth)
{
    // The edge goes through AddLine as its two end points, so it gets the same check for zero
    // length and the same drawing style as the boundary.
    AddLine(spLine->GetFromPoint(), spLine->GetToPoint(), unLineWidth);
}

void SuvMapControllerC::UpdatePointLayers(SurfaceC& oSurface)
{
    SurVolModelC* poModel = GetSurVolModel();
    if (poModel == nullptr || m_poLinesLayer == nullptr || m_poSurfacePointLayer == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    std::vector<unsigned long> vecIds;
    // The extra place is for the 0 that ShowOnlyPoints appends.
    vecIds.reserve(oSurface.GetPoints().size() + 1);
    for (const SuvPointC* poPoint : oSurface.GetPoints())
    {
        vecIds.push_back(static_cast<unsigned long>(poPoint->GetPointUniqueId()));
    }
    ShowOnlyPoints(*m_poSurfacePointLayer, vecIds);
    if (m_bBoundaryMap && m_poBoundaryPointLayer != nullptr)
    {
        // The same vector serves the second filter, so the surface's ids and their closing 0 have
        // to go first.
        vecIds.clear();
        BoundaryC& oBoundary = oSurface.GetBoundary();
        for (auto it = oBoundary.ChainBegin(); it != oBoundary.ChainEnd(); ++it)
        {
            vecIds.push_back(static_cast<unsigned long>((*it)->GetPointUniqueId()));
        }
        ShowOnlyPoints(*m_poBoundaryPointLayer, vecIds);
    }
    // The filters are set before the mark, and the keys follow its result: without a marked point
    // there is nothing for F4 and F5 to work on.
    const bool bSelected = SelectCurrentRowPoint();
    if (GetMapDialog() == nullptr)
    {
        UTL_ASSERT_TEXT("0!=dynamic_cast<ABL::MapDialogC*>(GetDialog(eMapViewDlg))");
        return;
    }
    SetPointKeys(bSelected);
}

bool SuvMapControllerC::SelectCurrentRowPoint()
{
    // The model is not tested here, because UpdatePointLayers has done so before calling.
    PointListIteratorC* poList = GetSurVolModel()->m_poPointListIterator;
    PointRowDataC* poRow = poList == nullptr ? nullptr : poList->GetCurrentPointRow();
    ABL::DbPointLayerC* poPickLayer = GetPickLayer();
    if (poRow == nullptr || poPickLayer == nullptr || MeasJobDatabase() == nullptr)
    {
        return false;
    }
    const unsigned long ulUniqueId = static_cast<unsigned long>(poRow->m_poPoint->GetPointUniqueId());
    // Stays false when the row's point is no longer in the job or the lookup fails, and the caller
    // then takes the point keys off.
    bool bSelected = false;
    ReadMeasJob([&](ODM::DbDatabaseC& oDatabase) {
        const ODM::DbObjectC oJobPoint = oDatabase.FindPointByUniqueId(ulUniqueId);
        if (oJobPoint.IsNull())
        {
            UTL_ASSERT_TEXT("false");
            return;
        }
        // Cleared first so that a single point is marked; OnMapSelectionChanged reads just the
        // first item of the selection.
        poPickLayer->GetSelection().Clear();
        bSelected = poPickLayer->GetSelection().AddItem(
            GUI::MapItemCollectionC::ItemPtrT(new ABL::DbPointMapItemC(oJobPoint)));
    });
    return bSelected;
}

void SuvMapControllerC::SetPointKeys(bool bPicked)
{
    ABL::MapDialogC* poMapDialog = GetMapDialog();
    if (poMapDialog == nullptr)
    {
        return;
    }
    // A boundary map offers no F4. There a boundary point is turned into a surface point through
    // the question that F5 asks.
    if (bPicked && !m_bBoundaryMap)
    {
        poMapDialog->SetFunctionKey(GUI::FKEY_F4, {StringC(APPL_TYPE, TOK_ChangeKind), 0xFFFF, true, this});
    }
    else
    {
        poMapDialog->ClearFunctionKey(GUI::FKEY_F4);
    }
    if (bPicked)
    {
        poMapDialog->SetFunctionKey(GUI::FKEY_F5, {StringC(APPL_TYPE, K_REMOV_TOK), 0xFFFF, true, this});
    }
    else
    {
        poMapDialog->ClearFunctionKey(GUI::FKEY_F5);
    }
    GUI::AppC::UpdateFunctionKeys();
}

void SuvMapControllerC::Execute(long lEventId, long lArgument)
{
    // Both ways in, as a command and through the observer, end in the same handler.
    OnMapSelectionChanged(lEventId, lArgument);
}

void SuvMapControllerC::OnMapSelectionChanged(long lEventId, long lArgument)
{
    // Events of another kind leave this false and so take F4 and F5 off at the end.
    bool bFound = false;
    if (lEventId == MAP_SelectionEvent && lArgument == MAP_PointSelection)
    {
        SurVolModelC* poModel = GetSurVolModel();
        if (poModel == nullptr || m_poSurfacePointLayer == nullptr)
        {
            UTL_ASSERT_TEXT("false");
            return;
        }
        ABL::DbPointLayerC* poPickLayer = GetPickLayer();
        // The cast gives null for an item that is not a job point, which is then treated like an
        // empty selection.
        const auto* poItem = poPickLayer == nullptr || poPickLayer->GetSelection().GetItemCount() == 0
                                 ? nullptr
                                 : dynamic_cast<const ABL::DbPointMapItemC*>(poPickLayer->GetSelection().GetItem(0).get());
        if (poItem != nullptr && poModel->m_poPointListIterator != nullptr)
        {
            const ODM::DbObjectC oJobPoint = poItem->GetPointRef();
            if (oJobPoint.IsNull())
            {
                return;
            }
            PointListIteratorC* poList = poModel->m_poPointListIterator;
            ReadMeasJob([&](ODM::DbDatabaseC&) {
                // The list is searched by the id as decimal text, so id 1234 is looked up as
                // "1234". F4 and F5 act on the list's current row, not on the map's item, so a
                // pick counts when the list finds its point.
                bFound = poList->SearchByDbId(StringC::Format(L"%ld", static_cast<long>(oJobPoint.GetId())), false);
            });
        }
    }
    SetPointKeys(bFound);
}

void SuvMapControllerC::ChangeCurrentPointKind()
{
    // OnF4Pressed has checked the model and the list before calling.
    PointListIteratorC* poList = GetSurVolModel()->m_poPointListIterator;
    PointRowDataC* poRow = poList->GetCurrentPointRow();
    SurfaceC* poSurface = GetCurrentSurface();
    if (poRow == nullptr || poSurface == nullptr)
    {
        return;
    }
    int nNewKind = 0;
    // The change is a toggle between the two kinds; any other kind is asserted and left as it is.
    switch (poRow->m_poPoint->GetKind())
    {
    case SuvPointC::PK_Surface: nNewKind = SuvPointC::PK_Boundary; break;
    case SuvPointC::PK_Boundary: nNewKind = SuvPointC::PK_Surface; break;
    default: UTL_ASSERT_TEXT("false"); return;
    }
    if (SuvPointC* poNew = poSurface->ChangePointKind(poRow->m_poPoint, nNewKind, nullptr))
    {
        // The row must follow the point that ChangePointKind answers, which need not be the object
        // passed in. On null the row keeps its old point.
        poRow->m_poPoint = poNew;
    }
}

void SuvMapControllerC::OnF4Pressed()
{
    GUI::BusyIndicatorC oBusy;
    SurVolModelC* poModel = GetSurVolModel();
    if (poModel == nullptr || poModel->m_poPointListIterator == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (poModel->m_poPointListIterator->GetCurrentPointRow() == nullptr || GetCurrentSurface() == nullptr)
    {
        return;
    }
    ChangeCurrentPointKind();
    // Redraws from the changed surface; the boundary chain and the point filters may both differ
    // now.
    UpdateMap();
    RefreshMap();
}

void SuvMapControllerC::OnF5Pressed()
{
    SurVolModelC* poModel = GetSurVolModel();
    if (poModel == nullptr || poModel->m_poPointListIterator == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    PointListIteratorC* poList = poModel->m_poPointListIterator;
    PointRowDataC* poRow = poList->GetCurrentPointRow();
    SurfaceC* poSurface = GetCurrentSurface();
    if (poRow == nullptr || poSurface == nullptr)
    {
        return;
    }
    // A surface point goes without a question. Removing a boundary point asks first, since the
    // user may want to keep it as a surface point.
    if (poRow->m_poPoint->GetKind() == SuvPointC::PK_Surface)
    {
        if (poSurface->DeletePoint(poRow->m_poPoint))
        {
            // The row goes after the surface has given up the point; a refused deletion keeps
            // both, so list and surface stay in step.
            poList->DeleteCurrent();
        }
        UpdateMap();
        return;
    }
    switch (TriBoundPointsControllerC::AskPointRemoval())
    {
    // Nothing has changed, so there is no redraw.
    case TriBoundPointsControllerC::RC_Keep: return;
    case TriBoundPointsControllerC::RC_MakeSurface:
        // A change the job refused keeps the boundary point, and its row.
        if (SuvPointC* poNew = poSurface->ChangePointKind(poRow->m_poPoint, SuvPointC::PK_Surface, nullptr);
            SurfaceC::IsKindChanged(poNew, SuvPointC::PK_Surface))
        {
            // The row gets the new point before the list is touched. A boundary list then drops
            // the row, as the point is no longer on the boundary, while a full list keeps the
            // point and is reloaded.
            poRow->m_poPoint = poNew;
            if (m_bBoundaryMap)
            {
                poList->DeleteCurrent();
            }
            else
            {
                poList->Reload(true);
            }
        }
        break;
    case TriBoundPointsControllerC::RC_Remove:
        if (poSurface->DeletePoint(poRow->m_poPoint))
        {
            poList->DeleteCurrent();
        }
        break;
    default: UTL_ASSERT_TEXT("false"); return;
    }
    UpdateMap();
}

void SuvMapControllerC::FitResults()
{
    ABL::MapDialogC* poMapDialog = GetMapDialog();
    if (poMapDialog == nullptr || m_poLinesLayer == nullptr)
    {
        return;
    }
    // With nothing drawn there are no results to fit, so the view goes to the extent of the layers
    // that normally count.
    if (m_poLinesLayer->GetDrawingCount() == 0)
    {
        poMapDialog->ZoomToFullExtent();
        return;
    }
    std::vector<bool> vecUsed;
    for (size_t n = 0; n < poMapDialog->GetLayerCount(); ++n)
    {
        // To fit the results alone, the lines layer is made the one layer that counts for the
        // extent during a single zoom, and the other settings are noted. Flags of true, true,
        // false are put back as true, true, false afterwards.
        GUI::LayerC* poLayer = poMapDialog->GetLayerAt(n);
        vecUsed.push_back(poLayer->IsUsedForExtent());
        poLayer->SetUsedForExtent(poLayer == m_poLinesLayer);
    }
    poMapDialog->ZoomToFullExtent();
    for (size_t n = 0; n < vecUsed.size(); ++n)
    {
        // Restored by position, so no layer may be added or removed between the two loops.
        poMapDialog->GetLayerAt(n)->SetUsedForExtent(vecUsed[n]);
    }
}

void SuvMapControllerC::RefreshMap()
{
    if (ABL::MapDialogC* poMapDialog = GetMapDialog())
    {
        poMapDialog->RefreshMap();
    }
}

bool MapCommandFitResultsC::Run()
{
    // Without a controller to act on, the command reports that it did nothing.
    if (m_poTarget == nullptr)
    {
        return false;
    }
    m_poTarget->FitResults();
    return true;
}
} // namespace SUV
