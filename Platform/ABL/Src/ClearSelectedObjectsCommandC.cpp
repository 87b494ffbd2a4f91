/*
 * Empties the selection of every layer, and only then redraws and notifies once, so observers find
 * all layers cleared; without a map nothing happens.
 */
#include "ABL/ClearSelectedObjectsCommandC.h"

#include "GUI/LayerC.h"
#include "GUI/MapDialogC.h"

namespace ABL
{
void ClearSelectedObjectsCommandC::Execute()
{
    GUI::MapDialogC* poMap = m_spSelection ? m_spSelection->GetMapDialog() : nullptr;
    if (poMap == nullptr)
        return;
    for (size_t n = 0; n < poMap->GetLayerCount(); ++n)
        poMap->GetLayerAt(n)->GetSelection().Clear();
    poMap->Redraw(0);
    poMap->GetSubject().Notify(0, 0);
}
} // namespace ABL
