#include "DDN_ExtendMapView.h"

#include "DDN_Model.h"
#include "DDN_ModelData.h"

#include "ABL/ReportDbError.h"
#include "ABLMap/CadLayerC.h"
#include "ABLMap/DbAreaLayerC.h"
#include "ABLMap/DbFeatureMapItemC.h"
#include "ABLMap/DbLineLayerC.h"
#include "ABLMap/DbPointLayerC.h"
#include "TmqDataBase/DbTransactionGuardC.h"
#include "ABLMap/GraphicsLayerC.h"
#include "ABLMap/MapDialogC.h"
#include "ABLMap/TrackLayerC.h"
#include "ODM/DbErrorC.h"
#include "UTL/Report.h"

namespace DDN
{
namespace
{
constexpr long SEL_Tap = 0;
constexpr long SEL_Line = 2;

void AddLayer(ABL::MapDialogC& oMap, GUI::LayerC* poLayer, bool bSelectable, const char* pszCall)
{
    if (!oMap.AddLayer(poLayer))
    {
        UTL_ASSERT_TEXT(pszCall);
        delete poLayer;
        return;
    }
    poLayer->EnableSelection(bSelectable);
}
} // namespace

ExtendMapViewControllerC::ExtendMapViewControllerC(DMDataNewModelC* poModel)
{
    if (poModel == nullptr)
        UTL_ASSERT_TEXT("poDMDataNewModel != 0");
    else if (!SetModel(poModel))
        UTL_ASSERT_TEXT("SetModel(poDMDataNewModel)");
    if (!AddDialog(ID_MapDlg, new ABL::MapDialogC(0L), true))
        UTL_ASSERT_TEXT("AddDialog(ID_MapDlg, poMapDlg, true)");
}

ExtendMapViewControllerC::~ExtendMapViewControllerC() { DetachAll(); }

ABL::MapDialogC* ExtendMapViewControllerC::GetMapDialog() const
{
    return dynamic_cast<ABL::MapDialogC*>(GetDialog(ID_MapDlg));
}

// Pages are marked by the second flag wherever a tabbed controller holds them.
bool ExtendMapViewControllerC::TestControllerFlags(unsigned long ulFlags) const { return (ulFlags & CF_Page) != 0; }

void ExtendMapViewControllerC::Setup()
{
    ABL::MapDialogC* poMap = GetMapDialog();
    const auto* poModel = dynamic_cast<DMDataNewModelC*>(GetModel());
    if (poMap == nullptr || poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poMapDialog");
        return;
    }
    ODM::DbDatabaseC* poJob = poModel->GetModelData()->m_poDatabase;
    poMap->SetDatabase(poJob);
    AddLayer(*poMap, new ABL::DbPointLayerC(LID_DbPoint, poJob), false, "poMapDialog->AddLayer(poDbPointLayer)");
    AddLayer(*poMap, new ABL::DbLineLayerC(LID_DbLine, poJob), true, "poMapDialog->AddLayer(poDbLineLayer)");
    AddLayer(*poMap, new ABL::DbAreaLayerC(LID_DbArea, poJob), false, "poMapDialog->AddLayer(poDbAreaLayer)");
    AddLayer(*poMap, new ABL::GraphicsLayerC(LID_Graphics), false,
             "poMapDialog->AddLayer(new ABL::GraphicsLayerC(LID_Graphics))");
    AddLayer(*poMap, new ABL::TrackLayerC(LID_Track), false, "poMapDialog->AddLayer(new ABL::TrackLayerC(LID_Track))");
    AddLayer(*poMap, new ABL::CadLayerC(LID_Cad, poJob), true, "poMapDialog->AddLayer(poCadLayer)");
    poMap->GetSubject().Attach(this);
}

void ExtendMapViewControllerC::UpdateView()
{
    ABL::MapDialogC* poMap = GetMapDialog();
    const auto* poModel = dynamic_cast<DMDataNewModelC*>(GetModel());
    if (poMap == nullptr || poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poMapDialog");
        return;
    }
    if (auto* poLines = dynamic_cast<ABL::DbLineLayerC*>(poMap->GetLayer(LID_DbLine)))
    {
        poLines->GetSelection().Clear();
        const ODM::DbObjectC& oLine = poModel->GetModelData()->m_oRefExtendLine;
        if (!oLine.IsNull())
            poLines->GetSelection().AddItem(
                GUI::MapItemCollectionC::ItemPtrT(new ABL::DbFeatureMapItemC(ODM::DbFeatureRefC(oLine))));
    }
    poMap->RefreshMap();
}

void ExtendMapViewControllerC::Execute(long lEventId, long lArgument) { OnMapEvent(lEventId, lArgument); }

void ExtendMapViewControllerC::OnMapEvent(long lSender, long lEvent)
{
    if (lSender != SEL_Tap || lEvent != SEL_Line)
        return;
    ABL::MapDialogC* poMap = GetMapDialog();
    auto* poModel = dynamic_cast<DMDataNewModelC*>(GetModel());
    if (poMap == nullptr || poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0 != poMapDialog");
        return;
    }
    auto* poLines = dynamic_cast<ABL::DbLineLayerC*>(poMap->GetLayer(LID_DbLine));
    const auto* poItem = poLines == nullptr || poLines->GetSelection().GetItemCount() == 0
                             ? nullptr
                             : dynamic_cast<const ABL::DbFeatureMapItemC*>(poLines->GetSelection().GetItem(0).get());
    if (poItem != nullptr)
    {
        try
        {
            const ABL::DbTransactionGuardC oTransaction(1, 0);
            DMDataNewModelDataC& oData = *poModel->GetModelData();
            oData.m_oRefExtendLine = poItem->GetFeature().GetObject();
            oData.m_strLastLineId = poItem->GetName();
        }
        catch (const ODM::DbErrorC& oError)
        {
            ABL::ReportDbError(oError, true);
        }
    }
    poMap->RefreshMap();
}
} // namespace DDN
