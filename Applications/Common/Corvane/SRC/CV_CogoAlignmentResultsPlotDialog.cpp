/*
 * Plots the model's used points and keeps the chooser, the selection on the map and the model's
 * current point in step. Activation creates the layers, and UpdateCtrls fills the points layer and
 * the chooser together; without that layer it plots nothing. One observer listens to both the
 * chooser and the dialog itself, and OnCtrlChanged uses the source id to decide which side follows
 * the other. A point's number counts from 1 and serves as layer index and chooser id, one above
 * its index in the model.
 */
#include "CV_CogoAlignmentResultsPlotDialog.h"

#include "ABL/DBCommonFunctionsC.h"
#include "TmqDataBase/DbTransactionGuardC.h"
#include "ABLMap/GraphicsLayerC.h"
#include "ABLMap/GraphicsMapItemC.h"
#include "ABL/PointListIteratorC.h"
#include "ABL/ReportDbError.h"
#include "CV_AlignmentInfoModel.h"
#include "CV_CogoAlignmentCentreCommand.h"
#include "CV_CogoMapLayers.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/MapSymbols.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "UTL/Report.h"

namespace CV
{
namespace
{
constexpr unsigned long P_POINT_ID_TOK = 6026;
constexpr unsigned short CHOOSER_WIDTH = 24;
constexpr long TOOL_POSITION_CENTRE = 10;
constexpr unsigned long BMP_CENTRE = 200;
constexpr long REDRAW_ALL = 1;
} // namespace

// A tap selects one plotted point at a time.
CogoAlignmentResultsPlotDialogC::CogoAlignmentResultsPlotDialogC()
    : ABL::MapDialogC(MS_Single), m_oObserver(this, &CogoAlignmentResultsPlotDialogC::OnCtrlChanged)
{
}

CogoAlignmentResultsPlotDialogC::~CogoAlignmentResultsPlotDialogC()
{
    // The observer was attached to two subjects, the dialog's own and the chooser's, and must
    // leave both before it is destroyed as a member.
    GetSubject().Detach(&m_oObserver);
    if (auto* poChooser = dynamic_cast<GUI::ComboLineCtrlC*>(GetCtrl(LINE_PointChooser)))
    {
        poChooser->GetSubject().Detach(&m_oObserver);
    }
}

void CogoAlignmentResultsPlotDialogC::OnDialogCreated()
{
    auto* poChooser = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_ComboBox, LINE_PointChooser);
    poChooser->SetWidth(CHOOSER_WIDTH);
    poChooser->SetLabel(0, P_POINT_ID_TOK);
    AddCtrl(poChooser);
    poChooser->GetSubject().Attach(&m_oObserver);
    GetSubject().Attach(&m_oObserver);
    ABL::MapDialogC::OnDialogCreated();
}

void CogoAlignmentResultsPlotDialogC::OnDialogActivated()
{
    CreateLayers();
    ABL::MapDialogC::OnDialogActivated();
}

void CogoAlignmentResultsPlotDialogC::UpdateCtrls()
{
    PlotPoints();
    ABL::MapDialogC::UpdateCtrls();
}

ABL::GraphicsLayerC* CogoAlignmentResultsPlotDialogC::GetPointsLayer() const
{
    return dynamic_cast<ABL::GraphicsLayerC*>(GetLayer(LAYERID_PLOTPOINTS));
}

void CogoAlignmentResultsPlotDialogC::CreateLayers()
{
    // Starts from an empty map, so that a second activation does not add the points layer and the
    // design layers again. The first layer is removed until none is left.
    while (GetLayerCount() > 0)
    {
        RemoveLayer(GetLayerAt(0));
    }
    auto* pPointsLayer = new ABL::GraphicsLayerC(LAYERID_PLOTPOINTS);
    pPointsLayer->SetPointsSelectable(true);
    // A refused layer is still owned here. Returning also keeps the centre tool from being built
    // with a deleted layer.
    if (!AddLayer(pPointsLayer))
    {
        UTL_ASSERT_TEXT("AddLayer(pPointsLayer)");
        delete pPointsLayer;
        return;
    }
    if (GUI::MapToolbarC* poToolbarMgr = GetToolbarManager())
    {
        // The centre tool is built with the points layer just created, so the tool of an earlier
        // activation has to go together with its layer.
        poToolbarMgr->RemoveAll();
        poToolbarMgr->AddTool(boost::shared_ptr<UTL::CommandI>(new CogoAlignmentCentreCommandC(pPointsLayer)),
                              TOOL_POSITION_CENTRE, BMP_CENTRE);
    }
    AddCogoDesignLayers(*this);
}

void CogoAlignmentResultsPlotDialogC::PlotPoints()
{
    ABL::GraphicsLayerC* poPointsLayer = GetPointsLayer();
    auto* poChooser = dynamic_cast<GUI::ComboLineCtrlC*>(GetCtrl(LINE_PointChooser));
    GUI::ComboBoxDynCtrlC* poEntries = poChooser == nullptr ? nullptr : poChooser->GetComboBoxInputCtrl();
    ABL::PointListIteratorC* poPoints = m_poModel == nullptr ? nullptr : m_poModel->GetPointListIterator();
    if (poPointsLayer == nullptr || poEntries == nullptr || poPoints == nullptr)
    {
        return;
    }
    // Entries, items and selection are emptied together, since the numbers given below replace the
    // old ones in all three.
    poEntries->RemoveAll();
    poPointsLayer->RemoveAll();
    poPointsLayer->GetSelection().Clear();
    try
    {
        // The points are read within one transaction. A database error leaves the block before the
        // commit and is reported; the points handled up to then stay plotted.
        ABL::DbTransactionC oTransaction(0, 0);
        short nIndex = 0;
        m_poModel->ForEachUsedPoint([&](const ODM::DbObjectC& oPoint) {
            // Counted for each point visited, before any step that can fail, so a point that the
            // layer refuses does not shift the numbers of those after it.
            ++nIndex;
            GMP::Point3DC oPoint3d;
            if (!ABL::DBCommonFunctionsC::MapTechPoint2GeoPoint(oPoint, oPoint3d))
            {
                UTL_ASSERT_TEXT("ABL::DBCommonFunctionsC::MapTechPoint2GeoPoint(m_poModel->GetPointListIterator()->"
                                "GetCurrentPointRef(), *spPoint3d.p)");
            }
            ODM::DbPointS oStored;
            oPoint.GetDatabase()->LoadPoint(oPoint, oStored);
            if (!poPointsLayer->AddPoint(nIndex, GUI::MapDialogC::MC_Fix, oPoint3d, GUI::BitmapDrawingInfoC(GUI::MB_ComputedPoint),
                                         oStored.m_strId))
            {
                UTL_ASSERT_TEXT("poPointsLayer->AddPoint(iIndex, GUI::MapDialogC::MC_Fix, spPoint3d, "
                                "RSC::BitmapManagerC::PLOT, strPointId)");
            }
            poEntries->AddItem(oStored.m_strId, nIndex);
        });
        oTransaction.Commit();
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(*this, oError, true);
    }
    // Also reached after a reported error. Current index 0 selects id 1, and the direct call below
    // then marks that point on the map and redraws.
    poEntries->SetSelectedId(static_cast<short>(m_poModel->GetCurrentPoint() + 1));
    OnCtrlChanged(GUI::BaseCtrlC::EVT_ChoiceChanged, LINE_PointChooser);
}

void CogoAlignmentResultsPlotDialogC::OnCtrlChanged(long lEventId, long lSourceId)
{
    auto* poChooser = dynamic_cast<GUI::ComboLineCtrlC*>(GetCtrl(LINE_PointChooser));
    ABL::GraphicsLayerC* poPointsLayer = GetPointsLayer();
    if (m_poModel == nullptr || poChooser == nullptr || poChooser->GetComboBoxInputCtrl() == nullptr ||
        poPointsLayer == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    GUI::ComboBoxDynCtrlC* poEntries = poChooser->GetComboBoxInputCtrl();
    // From the chooser to the map. The model is set before the selection changes, so if that
    // change notifies this observer, the branch for the map finds the point already current and
    // stops.
    if (lEventId == GUI::BaseCtrlC::EVT_ChoiceChanged && lSourceId == LINE_PointChooser)
    {
        const short nChosen = poEntries->GetSelectedId();
        m_poModel->SetCurrentPoint(nChosen - 1);
        poPointsLayer->GetSelection().Clear();
        if (const GUI::MapItemCollectionC::ItemPtrT spItem = poPointsLayer->GetItem(nChosen))
        {
            poPointsLayer->GetSelection().AddItem(spItem);
        }
        Redraw(REDRAW_ALL);
        return;
    }
    // From here on the map leads. A tap that leaves nothing selected keeps the current point, and
    // other events of the chooser are ignored.
    if (lSourceId == LINE_PointChooser || poPointsLayer->GetSelection().GetItemCount() == 0)
    {
        return;
    }
    const auto* poItem = dynamic_cast<const ABL::GraphicsMapItemC*>(poPointsLayer->GetSelection().GetItem(0).get());
    const long lChosen = poItem == nullptr ? 0 : poItem->GetIndex();
    // 0 means that the selected item is not a graphics item with an index. The second test ends
    // the exchange between the two sides: with current index 2, item 3 changes nothing, while item
    // 4 sets the model to 3 and the chooser to 4.
    if (lChosen == 0 || lChosen == m_poModel->GetCurrentPoint() + 1)
    {
        return;
    }
    m_poModel->SetCurrentPoint(lChosen - 1);
    poEntries->SetSelectedId(static_cast<short>(lChosen));
}
} // namespace CV
