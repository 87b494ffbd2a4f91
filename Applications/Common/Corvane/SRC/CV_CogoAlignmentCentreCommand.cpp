/*
 * Centres the map on the geometry of the single selected item, giving 0 as soon as one condition
 * fails.
 */
#include "CV_CogoAlignmentCentreCommand.h"

#include "ABLMap/GraphicsLayerC.h"
#include "ABLMap/GraphicsMapItemC.h"
#include "ABLMap/MapDialogC.h"

namespace CV
{
int CogoAlignmentCentreCommandC::Centre()
{
    if (m_poLayer == nullptr || m_poLayer->GetSelection().GetItemCount() != 1)
    {
        return 0;
    }
    // Either cast gives null for an object of another type, so the test below covers that too.
    auto* poMap = dynamic_cast<ABL::MapDialogC*>(m_poLayer->GetMapDialog());
    const auto* poItem = dynamic_cast<const ABL::GraphicsMapItemC*>(m_poLayer->GetSelection().GetItem(0).get());
    if (poMap == nullptr || poItem == nullptr || poItem->GetGeometry().IsEmpty())
    {
        return 0;
    }
    return poMap->CentreOn(poItem->GetGeometry(), 1) ? 1 : 0;
}
} // namespace CV
