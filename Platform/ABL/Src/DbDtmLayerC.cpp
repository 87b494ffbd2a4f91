/*
 * Draws the job's area features in the DTM colour, in map mode 1 only.
 */
#include "ABL/DbDtmLayerC.h"

#include "ABL/JobFeatureDrawing.h"

namespace ABL
{
void DbDtmLayerC::Draw(int nMapMode, std::vector<GUI::MapPrimitiveS>& vecOut)
{
    if (nMapMode == 1)
        DrawJobFeatures(m_poDatabase, m_oFilter, *this, JFK_Areas, DTM_COLOUR, vecOut);
}
} // namespace ABL
