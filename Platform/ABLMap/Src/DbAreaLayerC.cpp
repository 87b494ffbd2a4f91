/*
 * Draws the job's area features in map mode 1; the drawing version rests on the features' shared
 * read, so it holds while job, filter and drawn selection do.
 */
#include "ABLMap/DbAreaLayerC.h"

#include "ABLMap/JobFeatureDrawing.h"

namespace ABL
{
void DbAreaLayerC::Draw(int nMapMode, std::vector<GUI::MapPrimitiveS>& vecOut)
{
    if (nMapMode == 1)
        DrawJobFeatures(GetDatabase(), *GetFilter(), *this, JFK_Areas, AREA_COLOUR, vecOut);
}

unsigned long long DbAreaLayerC::GetDrawingVersion(int)
{
    return DrawingVersionOf(ReadJobFeatures(GetDatabase()));
}

GUI::MapItemCollectionC::ItemPtrT DbAreaLayerC::CreateItem(unsigned long ulUniqueId) const
{
    return MakeFeatureItem(GetDatabase(), ulUniqueId);
}
} // namespace ABL
