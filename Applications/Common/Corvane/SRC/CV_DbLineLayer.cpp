/*
 * Draws the job's lines with a second, program-made selection highlighted beside the user's own.
 * While road items exist and selection drawing is possible, Draw lends them to the base class
 * selection for one call and takes them back afterwards; otherwise the base class works unaided.
 */
#include "CV_DbLineLayer.h"

#include "UTL/Report.h"

namespace CV
{
DbLineLayerC::DbLineLayerC(long lId, ODM::DbDatabaseC* poDatabase) : ABL::DbLineLayerC(lId, poDatabase) {}

DbLineLayerC::~DbLineLayerC() = default;

GUI::MapItemCollectionC& DbLineLayerC::GetRoadSelection()
{
    if (!m_poRoadSelection)
        m_poRoadSelection = std::make_unique<GUI::MapItemCollectionC>();
    return *m_poRoadSelection;
}

std::vector<unsigned long> DbLineLayerC::GetDrawnSelection() const
{
    // The same condition as in Draw, so the reported selection and the drawn one agree.
    if (!m_poRoadSelection || m_poRoadSelection->GetItemCount() == 0 || !IsSelectionDrawingPossible())
        return ABL::DbLineLayerC::GetDrawnSelection();
    std::vector<unsigned long> vecSelected;
    // User items come first and road items after them; an object in both selections is listed
    // twice.
    for (const GUI::MapItemCollectionC* poItems : {&GetSelection(), static_cast<const GUI::MapItemCollectionC*>(m_poRoadSelection.get())})
        for (unsigned long n = 0; n < poItems->GetItemCount(); ++n)
            vecSelected.push_back(poItems->GetItem(n)->GetObjectId());
    return vecSelected;
}

void DbLineLayerC::Draw(int nMapMode, std::vector<GUI::MapPrimitiveS>& vecOut)
{
    if (!m_poRoadSelection || m_poRoadSelection->GetItemCount() == 0 || !IsSelectionDrawingPossible())
    {
        ABL::DbLineLayerC::Draw(nMapMode, vecOut);
        return;
    }
    // The user may have switched selection drawing off; it is forced on for this call and put back
    // at the end.
    const bool bWasDrawingSelection = GetDrawSelection();
    if (!bWasDrawingSelection)
        SetDrawSelection(true);
    const unsigned long ulRoadItems = m_poRoadSelection->GetItemCount();
    // Nothing between this loop and the removal below may add to or reorder the selection, since
    // the removal relies on position alone.
    for (unsigned long ul = 0; ul < ulRoadItems; ++ul)
        GetSelection().AddItem(m_poRoadSelection->GetItem(ul));
    ABL::DbLineLayerC::Draw(nMapMode, vecOut);
    // The road items were appended last: taking as many from the end leaves the user's own.
    for (unsigned long ul = 0; ul < ulRoadItems; ++ul)
    {
        if (!GetSelection().RemoveItemByIndex(GetSelection().GetItemCount() - 1))
            UTL_ASSERT_TEXT("0 != GetSelection().RemoveItemByIndex(GetSelection().GetItemCount() - 1)");
    }
    if (!bWasDrawingSelection)
        SetDrawSelection(false);
}
} // namespace CV
