/*
 * Draws the job's areas that pass the layer's own filter in DTM_COLOUR, in map mode 1 only.
 */
#include "ABLMap/DbDtmLayerC.h"

#include "ABLMap/JobFeatureDrawing.h"

namespace ABL
{
void DbDtmLayerC::Draw(int nMapMode, std::vector<GUI::MapPrimitiveS>& vecOut)
{
    if (nMapMode == 1)
        DrawJobFeatures(m_poDatabase, m_oFilter, *this, JFK_Areas, DTM_COLOUR, vecOut);
}
} // namespace ABL
