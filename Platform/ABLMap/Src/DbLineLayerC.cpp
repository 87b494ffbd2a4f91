/*
 * Draws the job's line features in map mode 1 and makes their selection items; its drawing version
 * changes when the job's read, the filter or the drawn selection does.
 */
#include "ABLMap/DbLineLayerC.h"

#include "ABLMap/JobFeatureDrawing.h"

namespace ABL
{
void DbLineLayerC::Draw(int nMapMode, std::vector<GUI::MapPrimitiveS>& vecOut)
{
    if (nMapMode == 1)
        DrawJobFeatures(GetDatabase(), *GetFilter(), *this, JFK_Lines, LINE_COLOUR, vecOut);
}

unsigned long long DbLineLayerC::GetDrawingVersion(int)
{
    return DrawingVersionOf(ReadJobFeatures(GetDatabase()));
}

GUI::MapItemCollectionC::ItemPtrT DbLineLayerC::CreateItem(unsigned long ulUniqueId) const
{
    return MakeFeatureItem(GetDatabase(), ulUniqueId);
}
} // namespace ABL
