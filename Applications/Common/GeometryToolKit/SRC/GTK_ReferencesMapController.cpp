/*
 * Keeps the selection in a map dialog and the current row of the model's references list in step,
 * in both directions. Setup fills the dialog with its layers and attaches the controller to it; a
 * notice then runs through Execute and the callback bound to OnMapEvent into OnMapSelection, which
 * moves the list. SelectCurrentReference goes the other way, from the list's row to a layer's
 * selection. Both directions work on the model's m_poReferencesListIter and do nothing while it is
 * null.
 */
#include "GTK_ReferencesMapController.h"

#include "ControllerFlags.h"
#include "GTK_Model.h"
#include "GTK_ReferencesListIterator.h"

#include "ABLMap/CadLayerC.h"
#include "ABLMap/DbAreaLayerC.h"
#include "ABLMap/DbFeatureLayerC.h"
#include "ABLMap/DbFeatureMapItemC.h"
#include "ABLMap/DbLineLayerC.h"
#include "TmqDataBase/DbTransactionGuardC.h"
#include "ABLMap/MapDialogC.h"
#include "ABL/ReportDbError.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ComboLineStringInputC.h"
#include "ODM/DbErrorC.h"
#include "UTL/Report.h"

#include <boost/shared_ptr.hpp>

namespace GTK
{
namespace
{
constexpr long COMMON_TEXTS = 0;
constexpr unsigned long TOK_NAME = 8714;
constexpr long EVT_SELECTION = 0;
// The detail values are not the LID_ numbers: detail 2 means the line layer, although LID_DbArea
// is 2 as well.
constexpr long DETAIL_LINE_LAYER = 2;
constexpr long DETAIL_AREA_LAYER = 4;

// Gives null both for an id without a layer and for a layer of another class, so callers test the
// result.
ABL::DbFeatureLayerC* FeatureLayer(const ABL::MapDialogC& oMap, long lId)
{
    return dynamic_cast<ABL::DbFeatureLayerC*>(oMap.GetLayer(lId));
}
} // namespace

// The dialog is only created and registered here; its database and layers follow in Setup, which
// needs the model. GetMapDialog finds the dialog again under the same number.
GtkReferencesMapControllerC::GtkReferencesMapControllerC(long lMapDlgID)
    : m_oCallbacks(BindCommand(&GtkReferencesMapControllerC::OnMapEvent)), m_lMapDlgID(lMapDlgID)
{
    auto* poMapDlg = new ABL::MapDialogC();
    poMapDlg->SetDialogNumber(m_lMapDlgID);
    if (!AddDialog(m_lMapDlgID, poMapDlg, true))
    {
        UTL_ASSERT_TEXT("AddDialog(m_lMapDlgID, poMapDlg, true)");
    }
}

GtkReferencesMapControllerC::~GtkReferencesMapControllerC()
{
    // Only a name line without a parent is deleted here. One that a dialog has taken in is left to
    // it, as deleting it here would leave the dialog with a dangling pointer.
    if (m_poAlignmentCtrl != nullptr && !m_poAlignmentCtrl->HasParent())
    {
        delete m_poAlignmentCtrl;
    }
    m_poAlignmentCtrl = nullptr;
    DetachAll();
}

// Null when there is no model or it is of another class; callers still test the result after the
// verify.
GtkModelC* GtkReferencesMapControllerC::GetGtkModel() const
{
    auto* poModel = dynamic_cast<GtkModelC*>(GetModel());
    UTL_VERIFY(0 != poModel);
    return poModel;
}

ABL::MapDialogC* GtkReferencesMapControllerC::GetMapDialog() const
{
    return dynamic_cast<ABL::MapDialogC*>(GetDialog(m_lMapDlgID));
}

void GtkReferencesMapControllerC::Execute(long lEventId, long lArgument)
{
    GTK::Execute(*this, m_oCallbacks, lEventId, lArgument, 0);
}

bool GtkReferencesMapControllerC::TestControllerFlags(unsigned long ulFlags) const
{
    // The leading :: selects the free function; without it the method would call itself without
    // end.
    return ::TestControllerFlags(ulFlags);
}

// Needs the model and the dialog in place. If either is missing it returns before any layer is
// added, and the base class's Setup is not run.
void GtkReferencesMapControllerC::Setup()
{
    GtkModelC* pModel = GetGtkModel();
    ABL::MapDialogC* poMapDialog = GetMapDialog();
    if (pModel == nullptr || poMapDialog == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    ODM::DbDatabaseC* poDatabase = pModel->m_poDatabase;
    poMapDialog->SetDatabase(poDatabase);
    if (!poMapDialog->AddLayer(new ABL::DbLineLayerC(LID_DbLine, poDatabase)))
    {
        UTL_ASSERT_TEXT("poMapDialog->AddLayer(poDbLineLayer)");
    }
    if (!poMapDialog->AddLayer(new ABL::DbAreaLayerC(LID_DbArea, poDatabase)))
    {
        UTL_ASSERT_TEXT("poMapDialog->AddLayer(poDbAreaLayer)");
    }
    if (!poMapDialog->AddLayer(new ABL::CadLayerC(LID_CAD, poDatabase)))
    {
        UTL_ASSERT_TEXT("poMapDialog->AddLayer(poCadLayer)");
    }
    // The layers are looked up again by id instead of being kept as pointers, so one that could
    // not be added is skipped here.
    if (ABL::DbFeatureLayerC* poLines = FeatureLayer(*poMapDialog, LID_DbLine))
    {
        poLines->SetVisible(true);
        poLines->EnableSelection(true);
    }
    if (ABL::DbFeatureLayerC* poAreas = FeatureLayer(*poMapDialog, LID_DbArea))
    {
        poAreas->SetVisible(true);
        // Excluded areas stay visible on the map; only their selection is switched off.
        poAreas->EnableSelection(!pModel->m_bExcludeAreas);
    }
    if (auto* poCad = dynamic_cast<ABL::CadLayerC*>(poMapDialog->GetLayer(LID_CAD)))
    {
        poCad->SetVisible(true);
        poCad->EnableSelection(true);
    }
    // Without this option m_poAlignmentCtrl stays null, which ShowName and SelectCurrentReference
    // allow for.
    if (pModel->m_bShowNameLine)
    {
        m_poAlignmentCtrl = new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_String, NAME_LINE_ID);
        if (!m_poAlignmentCtrl->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable))
        {
            UTL_ASSERT_TEXT("m_poAlignmentCtrl->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable)");
        }
        m_poAlignmentCtrl->SetLabel(COMMON_TEXTS, TOK_NAME);
        poMapDialog->AddCtrl(m_poAlignmentCtrl);
    }
    poMapDialog->GetSubject().Attach(this);
    GUI::ControllerC::Setup();
}

void GtkReferencesMapControllerC::ShowName(const StringC& strName)
{
    GUI::ComboLineStringInputC* poInput = m_poAlignmentCtrl == nullptr ? nullptr : m_poAlignmentCtrl->GetStringInputCtrl();
    if (poInput != nullptr && !poInput->SetString(strName))
    {
        UTL_ASSERT_TEXT("m_poAlignmentCtrl->GetStringInputCtrl()->SetString(strName)");
    }
}

// Both layers are cleared first, so that a line and an area are not left selected together.
// Without a current row the selection stays cleared and the name line is given the untouched
// strName.
void GtkReferencesMapControllerC::SelectCurrentReference()
{
    GtkModelC* pModel = GetGtkModel();
    ABL::MapDialogC* poMapDialog = GetMapDialog();
    if (pModel == nullptr || pModel->m_poReferencesListIter == nullptr || poMapDialog == nullptr)
    {
        return;
    }
    GUI::LayerC* poDbLineLayer = poMapDialog->GetLayer(LID_DbLine);
    GUI::LayerC* poDbAreaLayer = poMapDialog->GetLayer(LID_DbArea);
    for (GUI::LayerC* poLayer : {poDbLineLayer, poDbAreaLayer})
    {
        if (poLayer != nullptr)
        {
            poLayer->GetSelection().Clear();
        }
    }
    StringC strName;
    if (const GtkReferenceRowDataC* poRow = pModel->m_poReferencesListIter->GetRowData())
    {
        boost::shared_ptr<ABL::DbFeatureMapItemC> poMapItem(new ABL::DbFeatureMapItemC(poRow->m_oFeature));
        GUI::LayerC* poLayer = nullptr;
        // The 2D and 3D forms share a layer: an RT_Line3D row is selected on the line layer just
        // as an RT_Line2D row is.
        switch (poRow->m_lFeatureType)
        {
        case RT_Line2D:
        case RT_Line3D:
            poLayer = poDbLineLayer;
            break;
        case RT_Area2D:
        case RT_Area3D:
            poLayer = poDbAreaLayer;
            break;
        default:
            UTL_ASSERT_TEXT("false");
            // With the item dropped and poLayer still null, a row of an unknown type selects
            // nothing and leaves strName unset.
            poMapItem.reset();
            break;
        }
        if (poLayer != nullptr && !poLayer->GetSelection().AddItem(poMapItem))
        {
            UTL_ASSERT_TEXT(poLayer == poDbLineLayer ? "poDbLineLayer->GetSelection().AddItem(poMapItem)"
                                                     : "poDbAreaLayer->GetSelection().AddItem(poMapItem)");
        }
        if (poMapItem)
        {
            strName = poMapItem->GetName();
        }
    }
    if (m_poAlignmentCtrl != nullptr)
    {
        ShowName(strName);
    }
}

void GtkReferencesMapControllerC::OnMapSelection(bool bLineLayer)
{
    GtkModelC* pModel = GetGtkModel();
    ABL::MapDialogC* poMapDialog = GetMapDialog();
    if (pModel == nullptr || poMapDialog == nullptr || pModel->m_poReferencesListIter == nullptr)
    {
        return;
    }
    GUI::LayerC* poLayer = poMapDialog->GetLayer(bLineLayer ? LID_DbLine : LID_DbArea);
    if (poLayer == nullptr)
    {
        return;
    }
    // A null first item, or one that is no feature item, ends the method below with the list still
    // on its old row.
    const boost::shared_ptr<ABL::DbFeatureMapItemC> poMapItem =
        boost::dynamic_pointer_cast<ABL::DbFeatureMapItemC>(poLayer->GetSelection().GetItem(0));
    if (!poMapItem)
    {
        return;
    }
    GtkReferencesListIteratorC* poList = pModel->m_poReferencesListIter;
    try
    {
        // The name is read and the list searched and, if need be, refreshed inside one
        // transaction. A DbErrorC leaves this block before Commit is reached and is reported in
        // the handler.
        ABL::DbTransactionGuardC oTransaction(1, 0);
        const StringC strName = poMapItem->GetName();
        // Shown before the search, so the name line follows the tap even if the list does not find
        // the name.
        ShowName(strName);
        // A line stored after the list was built is found once the list is read anew.
        if (!poList->SearchName(strName, false))
        {
            poList->Refresh(true);
            // A second miss is only reported; the transaction is committed all the same.
            if (!poList->SearchName(strName, false))
            {
                UTL_ASSERT_TEXT("pModel->m_poReferencesListIter->Search(poMapItem->GetName(), false )");
            }
        }
        oTransaction.Commit();
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(oError, true);
    }
}

// Other events, and details other than the two layer values, are ignored and leave the list where
// it is.
void GtkReferencesMapControllerC::OnMapEvent(long lEvent, long lDetail)
{
    if (lEvent != EVT_SELECTION)
    {
        return;
    }
    if (lDetail == DETAIL_LINE_LAYER)
    {
        OnMapSelection(true);
    }
    else if (lDetail == DETAIL_AREA_LAYER)
    {
        OnMapSelection(false);
    }
}

// The exit code is not used, so the check runs however the page was closed; the list is read again
// only if it reports itself outdated.
void GtkReferencesMapControllerC::OnControllerDeactivated(long)
{
    GtkModelC* pModel = GetGtkModel();
    if (pModel != nullptr && pModel->m_poReferencesListIter != nullptr &&
        pModel->m_poReferencesListIter->IsListOutdated())
    {
        pModel->m_poReferencesListIter->Refresh(true);
    }
}
} // namespace GTK
