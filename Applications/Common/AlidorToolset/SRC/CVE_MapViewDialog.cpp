/*
 * Sets up an editor's map and lets the controller decide what region it shows. The constructor
 * chooses the job database, adds the three layers and binds the centre key to a command that leads
 * back to CenterMap. Fitting and centring both ask the controller for the drawing and then redraw,
 * so the dialog keeps no extent of its own.
 */
#include "CVE_MapViewDialog.h"

#include "ABL/AppSystemInfoC.h"
#include "ABLMap/CadLayerC.h"
#include "ABLMap/GraphicsLayerC.h"
#include "ABLMap/TrackLayerC.h"
#include "CVE_MapViewController.h"
#include "UTL/Report.h"

namespace CVE
{
namespace
{
constexpr unsigned long K_CONF_TOK = 5116;

ODM::DbDatabaseC* MeasJob()
{
    return ABL::AppSystemInfoC::Instance()->GetJobDatabase(ABL::AppSystemInfoC::JM_MeasJob);
}

class CentreCommandC : public UTL::CommandI
{
public:
    explicit CentreCommandC(MapViewDialogC& oMap) : m_oMap(oMap) {}
    void Execute() override { m_oMap.CenterMap(); }

private:
    MapViewDialogC& m_oMap;
};
} // namespace

MapViewDialogC::MapViewDialogC(bool bTemplateView, MapViewControllerC* poController)
    : m_bTemplateView(bTemplateView), m_poController(poController)
{
    SetDatabase(MeasJob());
    auto* poGraphicsLayer = new ABL::GraphicsLayerC(MapViewControllerC::LID_Graphics);
    poGraphicsLayer->EnableSelection(true);
    poGraphicsLayer->SetItemsSelectable(true);
    // The layer belongs to the map only once AddLayer accepts it; a refused one is still ours,
    // hence the delete in the failure branch.
    if (!AddLayer(poGraphicsLayer))
    {
        UTL_ASSERT_TEXT("AddLayer(poGraphicsLayer)");
        delete poGraphicsLayer;
    }
    if (!AddLayer(new ABL::TrackLayerC(MapViewControllerC::LID_Track)))
    {
        UTL_ASSERT_TEXT("AddLayer(new ABL::TrackLayerC(CVE::MapViewControllerC::LID_Track))");
    }
    if (!AddLayer(new ABL::CadLayerC(MapViewControllerC::LID_CAD, MeasJob())))
    {
        UTL_ASSERT_TEXT("AddLayer(new ABL::CadLayerC(CVE::MapViewControllerC::LID_CAD, "
                        "ABL::AppSystemInfoC::Instance()->GetJobDatabase(ABL::AppSystemInfoC::JM_MeasJob)))");
    }
    GetCommandTable()->BindCommand(KEY_GROUP_MAP, KEY_CENTRE, new CentreCommandC(*this));
}

void MapViewDialogC::OnDialogActivated()
{
    SetFunctionKey(GUI::FKEY_SHIFT_F2, m_bTemplateView ? GUI::FKeyDef() : GUI::TextKey(0, K_CONF_TOK));
    ABL::MapDialogC::OnDialogActivated();
}

void MapViewDialogC::OnFitCommand()
{
    // Without a controller the map's own fit applies; with one, the base fit is left out because
    // the controller knows its drawing's extent.
    if (m_poController == nullptr)
    {
        ABL::MapDialogC::OnFitCommand();
        return;
    }
    m_poController->ZoomToGraphics(false);
    Redraw(1);
}

bool MapViewDialogC::CenterMap()
{
    if (m_poController == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    GMP::EnvelopeC oExtent;
    if (!m_poController->GetCentreExtent(oExtent))
    {
        return false;
    }
    GMP::Point3DC oCentre;
    oExtent.GetReferencePoint(oCentre);
    // The result is kept over the redraw, which runs whether or not the centring succeeded.
    const bool bCentred = CentreOn(oCentre, 1);
    Redraw(1);
    return bCentred;
}
} // namespace CVE
