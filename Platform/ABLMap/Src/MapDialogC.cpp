/*
 * Extends the GUI map dialog with a point layer of its own, a selection mode applied to layers
 * that come in through AddLayer, and a stored extent for the fit key. The own point layer is held
 * in m_poOwnPoints until RemoveLayer takes it out, and SetDatabase passes a new database on to it
 * only while it is held.
 */
#include "ABLMap/MapDialogC.h"

#include "ABLMap/DbPointLayerC.h"
#include "UTL/ExecuteTesterI.h"

namespace ABL
{
namespace
{
class FitCommandC : public UTL::CommandI
{
public:
    explicit FitCommandC(MapDialogC& oMap) : m_oMap(oMap) {}
    void Execute() override { m_oMap.OnFitCommand(); }

private:
    MapDialogC& m_oMap;
};
} // namespace

MapDialogC::MapDialogC(SelectionModeE eSelection, ODM::DbDatabaseC* poDatabase)
    : m_eSelection(eSelection), m_poDatabase(poDatabase), m_poOwnPoints(new DbPointLayerC(LID_Points, poDatabase))
{
    // Calls the base class directly, because this class's AddLayer would see LID_Points and try to
    // remove the very layer being added.
    GUI::MapDialogC::AddLayer(m_poOwnPoints);
    GetCommandTable()->BindCommand(KEY_GROUP_MAP, KEY_FIT, new FitCommandC(*this));
}

void MapDialogC::SetDatabase(ODM::DbDatabaseC* poDatabase)
{
    m_poDatabase = poDatabase;
    if (m_poOwnPoints != nullptr)
        static_cast<DbPointLayerC*>(m_poOwnPoints)->SetDatabase(poDatabase);
}

bool MapDialogC::AddLayer(GUI::LayerC* poLayer)
{
    // A layer with the id LID_Points takes the place of the own point layer, which has to go
    // first.
    if (poLayer != nullptr && m_poOwnPoints != nullptr && poLayer->GetId() == LID_Points)
        RemoveLayer(m_poOwnPoints);
    if (!GUI::MapDialogC::AddLayer(poLayer))
        return false;
    poLayer->EnableSelection(m_eSelection != MS_None);
    poLayer->SetMultipleSelection(m_eSelection == MS_Multiple);
    return true;
}

bool MapDialogC::RemoveLayer(GUI::LayerC* poLayer)
{
    if (!GUI::MapDialogC::RemoveLayer(poLayer))
        return false;
    // Forgetting the pointer keeps SetDatabase from reaching a layer the map has given up.
    if (poLayer == m_poOwnPoints)
        m_poOwnPoints = nullptr;
    return true;
}

bool MapDialogC::SetFilterExtent(const GMP::EnvelopeC& oExtent)
{
    // An empty extent is refused and the earlier one stays.
    if (oExtent.IsEmpty())
        return false;
    m_oFilterExtent = oExtent;
    return true;
}

void MapDialogC::OnFitCommand()
{
    if (!ZoomToExtent(m_oFilterExtent))
        ZoomToFullExtent();
}

void MapDialogC::OnShiftF2Pressed()
{
    // One labelled layer is enough to switch all off: with labels on in one of three layers, the
    // first press hides them and the next shows all three.
    bool bAnyLabels = false;
    for (size_t n = 0; n < GetLayerCount(); ++n)
        bAnyLabels = bAnyLabels || GetLayerAt(n)->GetShowLabels();
    for (size_t n = 0; n < GetLayerCount(); ++n)
        GetLayerAt(n)->SetShowLabels(!bAnyLabels);
}

void MapDialogC::SetAllLayers(bool bAll)
{
    if (bAll == m_bAllLayers)
        return;
    m_bAllLayers = bAll;
    OnMapSettingsChanged();
}
} // namespace ABL
