/*
 * Runs the map page on which the points of a reference line or arc are picked, turning each pick
 * into a change of the entry model. Setup stacks the layers and attaches the controller to the
 * map's subject. From then on a tap arrives through Execute, TakePickedPoint hands the point to
 * the model, and UpdateGraphics has the data object rebuild and redraw the curve. The model holds
 * both the picked points and which one comes next, so the order of picking is not kept here. The
 * layer pointers in the data object are null until Setup has run.
 */
#include "STO_RefLineMapViewController.h"

#include "ABLMap/CadLayerC.h"
#include "ABL/DMPointEditControllerC.h"
#include "ABL/DMPointEditModelC.h"
#include "ABLMap/DbAreaLayerC.h"
#include "ABLMap/DbLineLayerC.h"
#include "ABLMap/DbPointLayerC.h"
#include "ABLMap/DbPointMapItemC.h"
#include "TmqDataBase/DbTransactionGuardC.h"
#include "ABLMap/GraphicsLayerC.h"
#include "ABL/MapCommandFactoryContainerC.h"
#include "ABLMap/MapDialogC.h"
#include "ABL/SelectionInfoC.h"
#include "ABL/ReportDbError.h"
#include "ABLMap/TrackLayerC.h"
#include "GUI/InfoMessage.h"
#include "ODM/DbErrorC.h"
#include "STO_ManageReferenceArcsAccessor.h"
#include "STO_ManageReferenceLinesAccessor.h"
#include "STO_ManageReferenceNewEditModel.h"
#include "STO_RefLineMapViewControllerData.h"
#include "UTL/Report.h"


namespace STO
{
namespace
{
using Model = ManageReferenceNewEditModelC;
constexpr long TEXTS = 10005;
constexpr unsigned long TOK_Edit = 5539;
constexpr unsigned long TOK_TurnToPoint = 10030;
constexpr unsigned long TOK_TurnToHere = 10028;
// The map's announcement of a tap that selected a job point.
constexpr long SEL_Tap = 0;
constexpr long SEL_Point = 1;

// A layer the map refuses is deleted here, and the null return keeps callers from storing a
// pointer to it. The template preserves the concrete layer type, so AddElementLayer can store the
// result without a cast. pszCall is only the text of the assertion.
template <typename T> T* AddChecked(ABL::MapDialogC& oMap, T* poLayer, const char* pszCall)
{
    if (!oMap.AddLayer(poLayer))
    {
        UTL_ASSERT_TEXT(pszCall);
        delete poLayer;
        return nullptr;
    }
    return poLayer;
}

// Gives the null reference both for an empty selection and for a first item that is not a point,
// so callers need a single IsNull test. With several items selected only the first counts.
ODM::DbObjectC FirstSelectedPoint(const ABL::DbPointLayerC& oLayer)
{
    if (oLayer.GetSelection().GetItemCount() == 0)
        return ODM::DbObjectC();
    const auto* poItem = dynamic_cast<const ABL::DbPointMapItemC*>(oLayer.GetSelection().GetItem(0).get());
    return poItem == nullptr ? ODM::DbObjectC() : poItem->GetPointRef();
}
} // namespace

// The data object has to exist before SetModel runs, because SetModel writes the typed model
// pointer into it. The layers wait for Setup, since they need the model's database.
RefLineMapViewControllerC::RefLineMapViewControllerC(GUI::ModelC* poModel)
    : m_poData(new RefLineMapViewControllerDataC(dynamic_cast<Model*>(poModel)))
{
    SetModel(poModel);
    auto* poMapDlg = new ABL::MapDialogC();
    poMapDlg->SetDialogNumber(ID_MapDlg);
    if (!AddDialog(ID_MapDlg, poMapDlg, true))
        UTL_ASSERT_TEXT("AddDialog(ID_MapDlg, poMapDlg, true)");
    GUI::FKeyDef oKey;
    oKey.strLable = StringC(0, TOK_Edit);
    SetFunctionKey(GUI::FKEY_F3, oKey);
}

RefLineMapViewControllerC::~RefLineMapViewControllerC()
{
    // Detaching comes before the delete: a selection announced in between would reach
    // OnMapSelectionChanged with m_poData already gone.
    DetachAll();
    delete m_poData;
}

// The model is kept twice, typed in the data object and untyped in the base class, and both must
// change together. A model of another type leaves the typed pointer null, which makes Setup stop
// and the picking methods return.
bool RefLineMapViewControllerC::SetModel(GUI::ModelC* poModel)
{
    m_poData->m_pModel = dynamic_cast<Model*>(poModel);
    return GUI::ControllerC::SetModel(poModel);
}

ABL::MapDialogC* RefLineMapViewControllerC::GetMapDialog() const
{
    return dynamic_cast<ABL::MapDialogC*>(GetDialog(ID_MapDlg));
}

bool RefLineMapViewControllerC::IsPointLayerOff() const { return m_poData->m_bPointLayerOff; }

// The flag is stored even while the map has no point layer yet; Setup calls this again once the
// layer exists. It also silences ShowPointPrompt.
void RefLineMapViewControllerC::SetPointLayerOff(bool bOff)
{
    m_poData->m_bPointLayerOff = bOff;
    ABL::MapDialogC* poMap = GetMapDialog();
    if (poMap != nullptr && poMap->GetLayer(LID_DbPoint) != nullptr)
        poMap->EnableLayerSelection(LID_DbPoint, !bOff);
}

ABL::DbPointLayerC* RefLineMapViewControllerC::GetDbPointLayer() const { return m_poData->m_poDbPointLayer; }

ABL::GraphicsLayerC* RefLineMapViewControllerC::GetGraphicsLayer() const { return m_poData->m_poGraphicsLayer; }

bool RefLineMapViewControllerC::IsDtmUsed() { return false; }

// Pages are marked by the second flag wherever a tabbed controller holds them.
bool RefLineMapViewControllerC::TestControllerFlags(unsigned long ulFlags) const { return (ulFlags & CF_Page) != 0; }

void RefLineMapViewControllerC::Setup()
{
    ABL::MapDialogC* poMap = GetMapDialog();
    if (poMap == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poMapDialog");
        return;
    }
    if (m_poData->m_pModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != GetData()->m_pModel");
        return;
    }
    poMap->SetDatabase(m_poData->m_pModel->GetDatabase());
    AddLayers(*poMap);
    // Fetched back from the map, so that a point layer that was refused in AddLayers shows up here
    // as null.
    m_poData->m_poDbPointLayer = dynamic_cast<ABL::DbPointLayerC*>(poMap->GetLayer(LID_DbPoint));
    SetPointLayerOff(m_poData->m_bPointLayerOff);
    AddElementLayer(*poMap);
    // Lines and areas are loaded but start hidden.
    for (long lId : {LID_DbLine, LID_DbArea})
    {
        if (!poMap->ShowLayer(lId, false))
            UTL_ASSERT_TEXT("0 != poFeatureLayer");
    }
    AddContextMenu(*poMap);
    // Attached last, so no selection reaches the page before its layers and menu are in place.
    poMap->GetSubject().Attach(this);
}

// Needs a model, which Setup has checked. A refused layer is reported and the remaining ones are
// still added. No layer is created for LID_Dtm, which agrees with IsDtmUsed returning false.
void RefLineMapViewControllerC::AddLayers(ABL::MapDialogC& oMap)
{
    ODM::DbDatabaseC* poJob = m_poData->m_pModel->GetDatabase();
    AddChecked(oMap, new ABL::DbPointLayerC(LID_DbPoint, poJob),
               "poMapDialog->AddLayer(new ABL::DbPointLayerC(LID_DbPoint, GetData()->m_pModel->GetDatabase()))");
    AddChecked(oMap, new ABL::DbLineLayerC(LID_DbLine, poJob), "poMapDialog->AddLayer(poDbLineLayer)");
    AddChecked(oMap, new ABL::DbAreaLayerC(LID_DbArea, poJob), "poMapDialog->AddLayer(poDbAreaLayer)");
    AddChecked(oMap, new ABL::GraphicsLayerC(LID_Graphics), "poMapDialog->AddLayer(new ABL::GraphicsLayerC(LID_Graphics))");
    AddChecked(oMap, new ABL::TrackLayerC(LID_Track), "poMapDialog->AddLayer(new ABL::TrackLayerC(LID_Track))");
    AddChecked(oMap, new ABL::CadLayerC(LID_Cad, poJob), "poMapDialog->AddLayer(poCadLayer)");
}

void RefLineMapViewControllerC::AddElementLayer(ABL::MapDialogC& oMap)
{
    // The reference is drawn on a layer of its own that nothing can be picked from.
    auto* poElement = new ABL::GraphicsLayerC(LID_Element);
    poElement->SetShowLabels(false);
    // This layer, number 8, is the one GetGraphicsLayer returns and the reference is drawn on; the
    // layer added as LID_Graphics, number 4, is a different one.
    m_poData->m_poGraphicsLayer = AddChecked(oMap, poElement, "poMapDialog->AddLayer(GetData()->m_poGraphicsLayer)");
    if (m_poData->m_poGraphicsLayer != nullptr)
        m_poData->m_poGraphicsLayer->EnableSelection(false);
}

void RefLineMapViewControllerC::AddContextMenu(ABL::MapDialogC& oMap)
{
    const ABL::MapCommandFactoryContainerC* poFactory = ABL::MapCommandFactoryContainerC::Instance();
    const std::pair<long, unsigned long> aoEntries[] = {{ABL::CMD_TURN_TO_POINT, TOK_TurnToPoint},
                                                        {ABL::CMD_TURN_TO_HERE, TOK_TurnToHere}};
    for (const auto& [lCommand, ulText] : aoEntries)
    {
        // Each command gets a selection object of its own over the same map. The command number
        // serves a second time as the number of the menu item.
        const boost::shared_ptr<ABL::SelectionInfoI> spSelection(new ABL::SelectionInfoC(&oMap));
        if (!oMap.AddContextMenuItem(poFactory->CreateCommandObject(lCommand, spSelection), StringC(0, ulText), lCommand))
            UTL_ASSERT_TEXT(lCommand == ABL::CMD_TURN_TO_POINT ? "poMapDialog->AddContextMenuItem(CMD_TURN_TO_POINT)"
                                                               : "poMapDialog->AddContextMenuItem(CMD_TURN_TO_HERE)");
    }
}

void RefLineMapViewControllerC::Execute(long lEventId, long lArgument) { OnMapSelectionChanged(lEventId, lArgument); }

// Stores the pick and moves lActive to the point wanted next. An arc through three points goes
// start, second, end and back to start; an arc by radius and a line through two points go start,
// end, start. A line by azimuth stays at start, so another tap replaces its start point. AP_None
// is not accepted here: SelectEditedPoint turns it into AP_Start when the page is shown.
void RefLineMapViewControllerC::TakePickedPoint(const ODM::DbObjectC& oPoint, long& lActive)
{
    Model& oModel = *m_poData->m_pModel;
    switch (lActive)
    {
    case Model::AP_Start:
        oModel.SetStartPointRef(oPoint);
        if (oModel.IsArc() == 1)
            lActive = oModel.GetArcMethod() == ACS::ManageReferenceArcsAccessorC::RAM_ThreePoints ? Model::AP_Second
                                                                                                  : Model::AP_End;
        else if (oModel.IsArc() == 0 && oModel.GetLineMethod() == ACS::ManageReferenceLinesAccessorC::RLM_TwoPoints)
            lActive = Model::AP_End;
        break;
    case Model::AP_Second:
        oModel.SetSecondPointRef(oPoint);
        lActive = Model::AP_End;
        break;
    case Model::AP_End:
        oModel.SetEndPointRef(oPoint);
        lActive = Model::AP_Start;
        break;
    default: UTL_ASSERT_TEXT("false"); break;
    }
}

void RefLineMapViewControllerC::OnMapSelectionChanged(long lEventId, long lDetail)
{
    ABL::DbPointLayerC* poLayer = GetDbPointLayer();
    Model* poModel = m_poData->m_pModel;
    if (lEventId != SEL_Tap || lDetail != SEL_Point || poLayer == nullptr || poModel == nullptr)
        return;
    // Anything but 0 (line) or 1 (arc) means the kind of reference is not settled, and the tap is
    // ignored.
    if (poModel->IsArc() != 0 && poModel->IsArc() != 1)
        return;
    // Worked on as a local copy. TakePickedPoint advances it only after the model has taken the
    // point, so after a database error or an empty selection the same point is asked for again.
    long lActive = poModel->GetActivePoint();
    try
    {
        // Only read: the guard ends without a commit.
        const ABL::DbTransactionGuardC oTransaction(1, 0);
        const ODM::DbObjectC oPoint = FirstSelectedPoint(*poLayer);
        if (!oPoint.IsNull())
            TakePickedPoint(oPoint, lActive);
    }
    catch (const ODM::DbErrorC&)
    {
    }
    UpdateGraphics();
    // Must precede ShowPointPrompt, which reads the active point from the model.
    poModel->SetActivePoint(lActive);
    if (ABL::MapDialogC* poMap = GetMapDialog())
        poMap->RefreshMap();
    ShowPointPrompt();
}

// The geometry is rebuilt before the layer is filled from it. The result of UpdateGeometry needs
// no test here: a reference that still lacks a point leaves an empty geometry, and the layer then
// simply loses its curve. Without a map the points keep their own coordinate system.
void RefLineMapViewControllerC::UpdateGraphics()
{
    ABL::MapDialogC* poMap = GetMapDialog();
    m_poData->UpdateGeometry(poMap == nullptr ? GMP::RefCountPtrC<GMP::SpatialReferenceC>() : poMap->GetSpatialReference());
    if (!m_poData->UpdateGraphicsLayer())
        UTL_ASSERT_TEXT("GetData()->UpdateGraphicsLayer()");
}

void RefLineMapViewControllerC::SelectEditedPoint()
{
    Model* poModel = m_poData->m_pModel;
    if (poModel == nullptr)
        return;
    SetPointLayerOff(poModel->IsPointLayerOff());
    ABL::DbPointLayerC* poLayer = GetDbPointLayer();
    if (poLayer == nullptr)
        return;
    // Cleared first so that the point being edited ends up as the only selected one; if it has not
    // been chosen yet, nothing is selected.
    poLayer->GetSelection().Clear();
    ODM::DbObjectC oPoint;
    switch (poModel->GetActivePoint())
    {
    case Model::AP_None:
    case Model::AP_Start:
        // A fresh entry has no active point, so picking begins with the start. Without this the
        // first tap would run into the default case of TakePickedPoint.
        poModel->SetActivePoint(Model::AP_Start);
        oPoint = poModel->GetStartPointRef();
        break;
    case Model::AP_Second: oPoint = poModel->GetSecondPointRef(); break;
    case Model::AP_End: oPoint = poModel->GetEndPointRef(); break;
    default: UTL_ASSERT_TEXT("false"); break;
    }
    if (!oPoint.IsNull() &&
        !poLayer->GetSelection().AddItem(GUI::MapItemCollectionC::ItemPtrT(new ABL::DbPointMapItemC(oPoint))))
        UTL_ASSERT_TEXT("poDbPointLayer->GetSelection().AddItem(poMapItem)");
    ABL::MapDialogC* poMap = GetMapDialog();
    if (poMap == nullptr)
    {
        UTL_ASSERT_TEXT("poMapDlg");
        return;
    }
    poMap->RefreshMap();
    // The curve has to be on its layer before ZoomToElement, which fits the map to that layer's
    // content.
    UpdateGraphics();
    ZoomToElement();
    ShowPointPrompt();
}

void RefLineMapViewControllerC::ZoomToElement()
{
    ABL::MapDialogC* poMap = GetMapDialog();
    if (poMap != nullptr && m_poData->m_poGraphicsLayer != nullptr)
        poMap->ZoomToLayer(LID_Element);
}

// Stays silent when the points cannot be picked. AP_None and AP_Start share the default prompt.
void RefLineMapViewControllerC::ShowPointPrompt()
{
    const Model* poModel = m_poData->m_pModel;
    if (m_poData->m_bPointLayerOff || poModel == nullptr)
        return;
    switch (poModel->GetActivePoint())
    {
    case Model::AP_Second: GUI::ShowInfoMessage(TEXTS, TOK_SelectSecond); break;
    case Model::AP_End: GUI::ShowInfoMessage(TEXTS, TOK_SelectEnd); break;
    default: GUI::ShowInfoMessage(TEXTS, TOK_SelectStart); break;
    }
}

void RefLineMapViewControllerC::OnF3Pressed()
{
    ABL::MapDialogC* poMap = GetMapDialog();
    auto* poLayer = poMap == nullptr ? nullptr : dynamic_cast<ABL::DbPointLayerC*>(poMap->GetLayer(LID_DbPoint));
    if (poLayer == nullptr)
        return;
    ODM::DbObjectC oPoint;
    try
    {
        oPoint = FirstSelectedPoint(*poLayer);
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(oError, true);
    }
    if (oPoint.IsNull())
        return;
    // An editor left from an earlier press is removed first, because the new one is registered
    // under the same number.
    if (m_poData->m_poDMPointEditController != nullptr)
    {
        RemoveController(CID_DataManagementPointEditController);
        m_poData->m_poDMPointEditController = nullptr;
    }
    auto* poEditor = new ABL::DMPointEditControllerC(new ABL::DMPointEditModelC(poLayer->GetDatabase(), oPoint));
    if (!AddController(CID_DataManagementPointEditController, poEditor))
    {
        UTL_ASSERT_TEXT("AddController(CID_DataManagementPointEditController, m_poDMPointEditController)");
        return;
    }
    // Stored only once the controller is registered, as a non-null pointer makes the next F3 call
    // RemoveController for it.
    m_poData->m_poDMPointEditController = poEditor;
    if (!SetActiveController(CID_DataManagementPointEditController, true))
        UTL_ASSERT_TEXT("SetActiveController(CID_DataManagementPointEditController, true)");
}

// Forgetting the editor's pointer lets the next F3 skip RemoveController and add a new editor. The
// redraw follows for whichever controller closed.
void RefLineMapViewControllerC::OnActiveControllerClosed(long lCtrlId, long lExitCode)
{
    GUI::ControllerC::OnActiveControllerClosed(lCtrlId, lExitCode);
    if (lCtrlId == CID_DataManagementPointEditController)
        m_poData->m_poDMPointEditController = nullptr;
    // An edited point is drawn where it now lies, and so is the reference on it.
    UpdateGraphics();
    if (ABL::MapDialogC* poMap = GetMapDialog())
        poMap->RefreshMap();
}
} // namespace STO
