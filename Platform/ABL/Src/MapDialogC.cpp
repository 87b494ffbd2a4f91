/*
 * Sets up a map with a point layer for the given database and applies the dialog's selection mode
 * to layers added through its AddLayer.
 */
#include "ABL/MapDialogC.h"

#include "ABL/DbPointLayerC.h"

namespace ABL
{
MapDialogC::MapDialogC(SelectionModeE eSelection, ODM::DbDatabaseC* poDatabase)
    : m_eSelection(eSelection), m_poDatabase(poDatabase)
{
    GUI::MapDialogC::AddLayer(new DbPointLayerC(LID_Points, poDatabase));
}

bool MapDialogC::AddLayer(GUI::LayerC* poLayer)
{
    if (!GUI::MapDialogC::AddLayer(poLayer))
        return false;
    poLayer->EnableSelection(m_eSelection != MS_None);
    return true;
}

void MapDialogC::SetAllLayers(bool bAll)
{
    // An unchanged value returns early, so OnMapSettingsChanged runs only on a real switch.
    if (bAll == m_bAllLayers)
        return;
    m_bAllLayers = bAll;
    OnMapSettingsChanged();
}
} // namespace ABL
