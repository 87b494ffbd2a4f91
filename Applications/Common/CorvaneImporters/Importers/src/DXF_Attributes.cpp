/*
 * Puts an entity's attributes back to the state of new ones.
 */
#include "DXF_Attributes.h"

namespace DXF
{
void AttributesC::Clear()
{
    m_strName.clear();
    m_strLayerName.clear();
    m_strHandle.clear();
    m_nColour = 0;
    m_ulRgb = 0;
}
} // namespace DXF
