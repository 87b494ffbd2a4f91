/*
 * Shows the job's points, lines, areas and CAD data on a map, lets one line or area be chosen and
 * draws the result of the offset over it. Taps, reversals, calls to SelectLine and a changed
 * direction on return to the page all run through OnMapSelectionChanged. It clears the graphics
 * layer, draws the chosen shape, passes its name to the settings and the model, and has the model
 * compute what is then drawn. m_bReverseDrawn records the direction last drawn, to be compared
 * with m_bReverse in the settings.
 */
#include "DDN_OffsetLineMapDlg.h"

#include "DDN_Model.h"
#include "DDN_ModelData.h"
#include "DDN_OffsetLineReverseCommand.h"
#include "GTK_DesignPointsManager.h"
#include "GTK_Model.h"
#include "GTK_ReferencesListIterator.h"

#include "ABL/ReportDbError.h"
#include "ABLMap/CadLayerC.h"
#include "ABLMap/DbAreaLayerC.h"
#include "ABLMap/DbFeatureMapItemC.h"
#include "ABLMap/DbLineLayerC.h"
#include "ABLMap/DbPointLayerC.h"
#include "TmqDataBase/DbTransactionGuardC.h"
#include "ABLMap/GraphicsLayerC.h"
#include "GMP/LineC.h"
#include "GMP/Polyline2DC.h"
#include "GMP/UndefinedValue.h"
#include "GUI/BusyIndicatorC.h"
#include "GUI/MapDrawingInfo.h"
#include "GUI/MapSymbols.h"
#include "ODM/DbApplicationC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbFeatureC.h"
#include "UTL/Report.h"

#include <boost/shared_ptr.hpp>
#include <cmath>

namespace DDN
{
namespace
{
constexpr long TEXTS = ODM::DbApplicationC::AT_DataManagementDataNew;
constexpr unsigned long TOK_ReverseMenu = 56;
constexpr unsigned long TOK_ReverseKey = 57;
constexpr long CM_FirstUserID = 100;
constexpr long SEL_Tap = 0;
constexpr unsigned long DASHED_PATTERN = 0xf0f0f0f0UL;
constexpr double MIN_LENGTH = 0.0001;
constexpr double TOLERANCE = 0.0001;
constexpr double BASE_TOLERANCE = 0.01;

// The result's pen is the 16-bit green 0x07E0 (our GREEN; our LIGHTGREEN is a paler one),
// dashed so that it stands apart from the job's own lines under it.
const GUI::CurveDrawingInfoC& ResultPen()
{
    // Built on the first call and kept, so the reference returned stays valid for later drawing.
    static const GUI::CurveDrawingInfoC oPen(GUI::CAP_No, DASHED_PATTERN, GUI::GREEN, 2);
    return oPen;
}

// Takes over the layer in either case: the map holds it once added, and a refused one is deleted
// here. The return after the delete keeps EnableSelection off a freed layer.
void AddChecked(ABL::MapDialogC& oMap, GUI::LayerC* poLayer, bool bSelectable, const char* pszCall)
{
    if (!oMap.AddLayer(poLayer))
    {
        UTL_ASSERT_TEXT(pszCall);
        delete poLayer;
        return;
    }
    poLayer->EnableSelection(bSelectable);
}

// Tells the point types whose construction line starts at a segment's corner from those drawn to a
// base point. DrawDesignPoint branches on it.
bool IsOnBisector(std::uint32_t eType)
{
    return eType == GTK::DPT_BPB || eType == GTK::DPT_BPF || eType == GTK::DPT_BOP_BPF || eType == GTK::DPT_EOP_BPB;
}
} // namespace

OffsetLineMapDialogC::OffsetLineMapDialogC(DMDataNewModelC* poModel) : ABL::MapDialogC(0L)
{
    if (poModel == nullptr || !SetModel(poModel))
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    ODM::DbDatabaseC* poJob = poModel->GetModelData()->m_poDatabase;
    // Without a job the map gets no layers at all, though the reverse command is still added to
    // the menu.
    if (poJob != nullptr)
    {
        SetDatabase(poJob);
        // Points and the graphics layer cannot be selected, so a tap does not pick a job point or
        // a drawn result in place of a line.
        AddChecked(*this, new ABL::DbPointLayerC(LID_DbPoint, poJob), false, "AddLayer(poDbPointLayer)");
        AddChecked(*this, new ABL::DbLineLayerC(LID_DbLine, poJob), true, "AddLayer(poDbLineLayer)");
        AddChecked(*this, new ABL::DbAreaLayerC(LID_DbArea, poJob), true, "AddLayer(poDbAreaLayer)");
        AddChecked(*this, new ABL::CadLayerC(LID_Cad, poJob), true, "AddLayer(pCadLayer)");
        AddChecked(*this, new ABL::GraphicsLayerC(LID_Graphics), false,
                   "AddLayer(new ABL::GraphicsLayerC(GUI::LayerC::LK_Graphics))");
    }
    // The shared pointer owns the command, which in turn works on this dialog.
    if (!AddContextMenuItem(boost::shared_ptr<UTL::CommandI>(new OffsetLineReverseCommandC(this)),
                            StringC(TEXTS, TOK_ReverseMenu), CM_FirstUserID))
        UTL_ASSERT_TEXT("AddContextMenuItem(boost::shared_ptr<UTL::CommandI>(new OffsetLineReverseCommandC(this)), "
                        "StringC(AT_DataManagementDataNew, CM_DDN_REVERSE_TOK), ABL::MapDialogC::CM_FirstUserID)");
}

OffsetLineMapDialogC::~OffsetLineMapDialogC() { DetachAll(); }

DMDataNewModelC* OffsetLineMapDialogC::GetDataNewModel() const
{
    auto* poModel = dynamic_cast<DMDataNewModelC*>(GetModel());
    if (poModel == nullptr)
        UTL_ASSERT_TEXT("0 != pDDNModel");
    return poModel;
}

ABL::GraphicsLayerC* OffsetLineMapDialogC::GetGraphicsLayer() const
{
    return dynamic_cast<ABL::GraphicsLayerC*>(GetLayer(LID_Graphics));
}

void OffsetLineMapDialogC::OnDialogCreated()
{
    ABL::MapDialogC::OnDialogCreated();
    GUI::FKeyDef oKey;
    oKey.strLable = StringC(TEXTS, TOK_ReverseKey);
    SetFunctionKey(GUI::FKEY_F3, oKey);
    // The dialog observes its own subject, so its selection events come back through Execute to
    // OnMapSelectionChanged.
    GetSubject().Attach(this);
}

void OffsetLineMapDialogC::OnDialogActivated()
{
    ABL::MapDialogC::OnDialogActivated();
    const DMDataNewModelC* poModel = GetDataNewModel();
    if (poModel == nullptr)
        return;
    const bool bReverse = poModel->GetModelData()->m_oOffsetSettings.m_bReverse;
    // The input page may have set m_bReverse back to false for another line in the meantime. The
    // map is drawn again only if the direction differs from the one last drawn.
    if (bReverse != m_bReverseDrawn)
    {
        m_bReverseDrawn = bReverse;
        OnMapSelectionChanged(SEL_Tap, SEL_Line);
    }
}

void OffsetLineMapDialogC::OnF3Pressed() { ReverseDirection(); }

void OffsetLineMapDialogC::Execute(long lEventId, long lDetail) { OnMapSelectionChanged(lEventId, lDetail); }

// Returns false if the feature cannot be loaded, has no exact shape or is not a curve. The caller
// then treats it as not chosen and computes nothing. The direction is read from m_bReverseDrawn,
// which must be set beforehand.
bool OffsetLineMapDialogC::DrawChosen(const ODM::DbObjectC& oFeature, unsigned long ulColour)
{
    ODM::DbFeatureC oLoaded;
    if (!GetDatabase()->LoadFeature(oFeature, oLoaded) || !oLoaded.HasExactShape())
        return false;
    const GMP::RefCountPtrC<GMP::GeometryBaseC> spShape = oLoaded.GetShape();
    if (dynamic_cast<const GMP::CurveC*>(spShape.Get()) == nullptr)
        return false;
    // The arrow stands at the end the chosen direction runs to.
    const GMP::RefCountPtrC<GMP::GeometryBaseC> spDrawn(spShape->CloneGeometry());
    // Only the copy is reversed, so the loaded feature's shape keeps its own direction.
    auto* poDrawn = dynamic_cast<GMP::CurveC*>(spDrawn.Get());
    // Reverse is called only when the direction is turned, and a result other than 0 counts as
    // failure.
    if (poDrawn == nullptr || (m_bReverseDrawn && poDrawn->Reverse() != 0))
        return false;
    // A curve the layer refuses is reported, but the line still counts as chosen.
    if (!GetGraphicsLayer()->AddCurve(0, GUI::MapDialogC::MC_Fix, poDrawn,
                                      GUI::CurveDrawingInfoC(GUI::CAP_ToPoint, GUI::SOLID_PATTERN, ulColour, 3)))
        UTL_ASSERT_TEXT("poGraphicsLayer->AddCurve(0, GUI::MapDialogC::MC_Fix, dynamic_cast<GMP::CurveC*>(refLine->"
                        "GetGeometry().p), GUI::CurveDrawingInfoC(eArrowPos, ulLinePattern, eColor, 3))");
    return true;
}

// Works on the layer named by lDetail and ignores other events. The chosen shape is read and drawn
// inside a database transaction, and the offset is computed after that has ended.
void OffsetLineMapDialogC::OnMapSelectionChanged(long lEventId, long lDetail)
{
    if (lEventId != SEL_Tap || (lDetail != SEL_Line && lDetail != SEL_Area))
        return;
    DMDataNewModelC* poModel = GetDataNewModel();
    auto* poLines = dynamic_cast<ABL::DbFeatureLayerC*>(GetLayer(LID_DbLine));
    auto* poAreas = dynamic_cast<ABL::DbFeatureLayerC*>(GetLayer(LID_DbArea));
    ABL::GraphicsLayerC* poGraphics = GetGraphicsLayer();
    if (poModel == nullptr || poLines == nullptr || poAreas == nullptr || poGraphics == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // The layer tapped supplies the choice, and the other one loses its selection further down.
    ABL::DbFeatureLayerC* poChanged = lDetail == SEL_Line ? poLines : poAreas;
    ABL::DbFeatureLayerC* poOther = lDetail == SEL_Line ? poAreas : poLines;
    // Clearing comes before the test for an empty selection, so that deselecting also removes the
    // old arrow and result.
    poGraphics->RemoveAll();
    // With nothing selected, the line name in the settings stays as it was.
    if (poChanged->GetSelection().GetItemCount() == 0)
    {
        RefreshMap();
        return;
    }
    // Only the first selected item counts. The cast gives null for an item of another kind, and
    // then nothing is computed.
    const auto* poItem = dynamic_cast<const ABL::DbFeatureMapItemC*>(poChanged->GetSelection().GetItem(0).get());
    StringC strLineName;
    bool bFound = false;
    OffsetLineSettingsC& oSettings = poModel->GetModelData()->m_oOffsetSettings;
    try
    {
        const ABL::DbTransactionGuardC oTransaction(1, 0);
        if (poItem != nullptr)
        {
            strLineName = poItem->GetName();
            // Has to come before DrawChosen, which turns the arrow by this value.
            m_bReverseDrawn = oSettings.m_bReverse;
            if (DrawChosen(poItem->GetFeature().GetObject(),
                           lDetail == SEL_Line ? ABL::DbLineLayerC::LINE_COLOUR : ABL::DbAreaLayerC::AREA_COLOUR))
            {
                GTK::GtkReferencesListIteratorC* poList = poModel->GetGtkModel()->m_poReferencesListIter;
                if (poList != nullptr)
                {
                    // The reference list is moved to the tapped line too, because the input page
                    // reads the start chainage from the list's current row. An outdated list is
                    // refreshed first, so that the search runs on current rows.
                    if (poList->IsListOutdated())
                        poList->Refresh(true);
                    // A name missing from the list is reported, yet the line remains chosen and
                    // the offset is still computed.
                    if (!poList->SearchName(strLineName, false))
                        UTL_ASSERT_TEXT("pDDNModel->GetGtkModel()->m_poReferencesListIter->Search(strLineName, false )");
                }
                bFound = true;
            }
        }
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(oError, true);
    }
    // One line or area is chosen at a time.
    poOther->GetSelection().Clear();
    // Still false after a database error or a shape that could not be drawn, so the settings keep
    // their former line.
    if (bFound)
    {
        // Tapping the same line again, or only reversing it, does not count as a change of name.
        if (oSettings.m_strLineName != strLineName)
        {
            oSettings.m_strLineName = strLineName;
            oSettings.m_bChanged = true;
        }
        poModel->GetGtkModel()->m_strLineName = strLineName;
        // The mode decides between a single design point and a whole offset line. If the
        // computation fails, the chosen line is shown alone.
        if (oSettings.eOffsetObjectMode == OOM_DesignPoint)
        {
            if (poModel->ComputeDesignPoint())
                DrawDesignPoint();
        }
        else if (poModel->ComputeOffsetLine())
        {
            DrawOffsetLine();
        }
    }
    // Reached after a failure as well, so the cleared layer becomes visible.
    RefreshMap();
}

// Draws what ComputeOffsetLine left in the model's m_poReference, so it is called only after that
// has succeeded. The geometry is exported to a polyline for the map, and 0 means the export
// worked.
void OffsetLineMapDialogC::DrawOffsetLine()
{
    const GTK::GtkReferenceGeometryC* poOffset = GetDataNewModel()->GetGtkModel()->m_poReference;
    if (poOffset == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    GMP::Polyline2DC oPolyline;
    if (poOffset->ExportToCurve(&oPolyline) != 0)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    if (!GetGraphicsLayer()->AddCurve(0, GUI::MapDialogC::MC_Fix, &oPolyline, ResultPen()))
        UTL_ASSERT_TEXT("poGraphicsLayer->AddCurve(0, GUI::MapDialogC::MC_Fix, dynamic_cast<GMP::CurveC*>(spPolyline.p), "
                        "GUI::CurveDrawingInfoC(GUI::CAP_No, ulLinePattern, GUI::LIGHTGREEN, 2))");
}

void OffsetLineMapDialogC::DrawConstruction(const GMP::Point3DC& oFrom, const GMP::Point3DC& oTo)
{
    // A point on the chosen line itself needs no line to it.
    if (std::hypot(oTo.GetX() - oFrom.GetX(), oTo.GetY() - oFrom.GetY()) <= MIN_LENGTH)
        return;
    GMP::LineC oLine;
    if (oLine.Create(oFrom, oTo) != 0)
    {
        UTL_ASSERT_TEXT("((HRESULT)0x00000000L) == spNormalLine->Create(*spDesignPoint.p, oBasePoint)");
        return;
    }
    if (!GetGraphicsLayer()->AddCurve(0, GUI::MapDialogC::MC_Fix, &oLine, ResultPen()))
        UTL_ASSERT_TEXT("poGraphicsLayer->AddCurve(0, GUI::MapDialogC::MC_Fix, dynamic_cast<GMP::CurveC*>(spNormalLine.p), "
                        "GUI::CurveDrawingInfoC(GUI::CAP_No, ulLinePattern, GUI::LIGHTGREEN, 2))");
}

// Draws the peg and the lines that show how the point was constructed. It needs the current point
// that ComputeDesignPoint has left with the manager.
void OffsetLineMapDialogC::DrawDesignPoint()
{
    GTK::GtkDesignPointsManagerC* poManager = GetDataNewModel()->GetDesignPointsManager();
    ABL::GraphicsLayerC* poGraphics = GetGraphicsLayer();
    if (poManager == nullptr || poGraphics == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const GTK::DesignPointC oDesign = poManager->GetCurrentPoint();
    GMP::Point3DC oBase;
    double dChainage = 0.0;
    double dOffset = 0.0;
    GMP::LineC oExtension;
    // The base point is worked out again from the point's coordinates, with 0 meaning success. The
    // chainage found this way should agree with the point's own to within 0.0001, and a larger
    // difference is reported without stopping the drawing.
    if (poManager->ComputeBasePoint(oDesign.m_oPoint, oBase, dChainage, dOffset, BASE_TOLERANCE) == 0)
    {
        poManager->GetBasePointExtensionLine(oExtension);
        if (std::fabs(oDesign.m_dChainage - dChainage) > TOLERANCE)
            UTL_ASSERT_TEXT("CTT::IsLessEqual(fabs(oDesignPoint.m_dChainage-dChainage), 0.0001)");
    }
    else
    {
        // An empty base point makes the test further down skip its line. The extension was not
        // filled either, so only the peg remains.
        oBase.SetEmpty();
    }
    // The peg comes before the choice of construction line, so every type of point gets one.
    if (!poGraphics->AddPoint(0, GUI::MapDialogC::MC_Fix, oDesign.m_oPoint,
                              GUI::BitmapDrawingInfoC(GUI::MB_DesignPeg, GUI::BAP_BottomCentre)))
        UTL_ASSERT_TEXT("poGraphicsLayer->AddPoint(0, GUI::MapDialogC::MC_Fix, spDesignPoint, "
                        "GUI::BitmapDrawingInfoC(RSC::BitmapManagerC::MAP_PEG, GUI::BAP_BottomCentre))");
    // These points are joined to a corner of the line, and the base point and extension are not
    // drawn for them.
    if (IsOnBisector(oDesign.m_eType))
    {
        if (oDesign.m_poSegment == nullptr)
            return;
        // DPT_BOP_BPF takes the corner at the start of its segment. The other three types take the
        // one at the end.
        const GMP::Point3DC oVertex = oDesign.m_eType == GTK::DPT_BOP_BPF ? oDesign.m_poSegment->GetFromPoint()
                                                                          : oDesign.m_poSegment->GetToPoint();
        // The corner is passed without a height, which does no harm to the length test because
        // DrawConstruction compares only X and Y.
        DrawConstruction(GMP::Point3DC(oVertex.GetX(), oVertex.GetY(), GMP::UNDEFINED_DOUBLE), oDesign.m_oPoint);
        return;
    }
    if (!oBase.IsEmpty())
        DrawConstruction(oDesign.m_oPoint, oBase);
    // The extension is drawn in addition to the line to the base point, if the manager supplied
    // one.
    if (!oExtension.IsEmpty())
        DrawConstruction(oExtension.GetFromPoint(), oExtension.GetToPoint());
}

// Flips the direction in the settings and draws everything again for the present selection. The
// busy indicator lasts until the method returns.
void OffsetLineMapDialogC::ReverseDirection()
{
    const GUI::BusyIndicatorC oBusy(true);
    DMDataNewModelC* poModel = GetDataNewModel();
    if (poModel == nullptr)
        return;
    OffsetLineSettingsC& oSettings = poModel->GetModelData()->m_oOffsetSettings;
    oSettings.m_bReverse = !oSettings.m_bReverse;
    // Kept equal to the settings, so that the next OnDialogActivated does not draw the same
    // direction again.
    m_bReverseDrawn = oSettings.m_bReverse;
    oSettings.m_bChanged = true;
    const GUI::LayerC* poLines = GetLayer(LID_DbLine);
    // The selection has not changed, so the layer that holds it is looked up. With nothing
    // selected SEL_Area is passed, and the handler clears the drawing and stops, but the new
    // direction stays in the settings.
    OnMapSelectionChanged(SEL_Tap, poLines != nullptr && poLines->GetSelection().GetItemCount() != 0 ? SEL_Line : SEL_Area);
}

// Chooses a line by its key as if it had been tapped. It does nothing if the model or the line
// layer is missing.
void OffsetLineMapDialogC::SelectLine(long lFeatureKey)
{
    const DMDataNewModelC* poModel = GetDataNewModel();
    auto* poLines = dynamic_cast<ABL::DbLineLayerC*>(GetLayer(LID_DbLine));
    if (poModel == nullptr || poLines == nullptr)
        return;
    // OnMapSelectionChanged reads the first item, so the old selection has to go before the new
    // one is added.
    poLines->GetSelection().Clear();
    const ODM::DbObjectC oFeature(poModel->GetModelData()->m_poDatabase, ODM::OK_Feature,
                                  static_cast<unsigned long>(lFeatureKey));
    poLines->GetSelection().AddItem(
        GUI::MapItemCollectionC::ItemPtrT(new ABL::DbFeatureMapItemC(ODM::DbFeatureRefC(oFeature))));
    // The selection was changed by code, so the handler is called directly to draw and compute.
    OnMapSelectionChanged(SEL_Tap, SEL_Line);
}

// Looks in the line layer first and then in the area layer, and returns 0 if neither has a
// selection.
long OffsetLineMapDialogC::GetSelectedLineKey() const
{
    for (long lId : {LID_DbLine, LID_DbArea})
    {
        const GUI::LayerC* poLayer = GetLayer(lId);
        if (poLayer != nullptr && poLayer->GetSelection().GetItemCount() != 0)
        {
            const auto* poItem = dynamic_cast<const ABL::DbFeatureMapItemC*>(poLayer->GetSelection().GetItem(0).get());
            // An item of another kind also gives 0, and the search does not go on to the areas.
            return poItem == nullptr ? 0 : static_cast<long>(poItem->GetObjectId());
        }
    }
    return 0;
}

// The name is loaded from the job by key. An empty string stands for no model, no job, no
// selection, a feature that did not load or a database error, so callers cannot tell these cases
// apart.
StringC OffsetLineMapDialogC::GetSelectedLineName() const
{
    const long lKey = GetSelectedLineKey();
    const DMDataNewModelC* poModel = GetDataNewModel();
    if (poModel == nullptr || lKey == 0 || poModel->GetModelData()->m_poDatabase == nullptr)
        return StringC();
    try
    {
        const ABL::DbTransactionGuardC oTransaction(1, 0);
        ODM::DbFeatureC oFeature;
        if (poModel->GetModelData()->m_poDatabase->LoadFeature(
                ODM::DbObjectC(poModel->GetModelData()->m_poDatabase, ODM::OK_Feature, static_cast<unsigned long>(lKey)),
                oFeature))
            return oFeature.GetName();
    }
    catch (const ODM::DbErrorC& oError)
    {
        // The error is reported here and not passed on, and the method goes on to return the empty
        // name.
        ABL::ReportDbError(oError, true);
    }
    return StringC();
}
} // namespace DDN
