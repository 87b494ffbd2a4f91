/*
 * Puts the reader's working record back to its starting state, whole or only in the parts that one
 * entity fills.
 */
#include "DXF_Data.h"

namespace DXF
{
void DataC::Reset()
{
    m_nKind = 0;
    m_bInBlock = false;
    m_bLwPolyline = false;
    m_bElevationSeen = false;
    m_dElevation = GMP::EmptyValue();
    m_bPolylineOpen = false;
    m_dPolylineElevation = GMP::EmptyValue();
    m_b2D = true;
    m_bMesh = false;
    m_bExtendedData = false;
    ResetEntity();
    m_oArc.Reset();
    m_oPolyline.Reset();
    m_oLayers.Clear();
    // Clear empties only the list of layers, so the entry being read needs its own reset.
    m_oLayers.GetCurrent().Reset();
    m_PolylineVector.clear();
}

void DataC::ResetEntity()
{
    for (PointC& oPoint : m_aPoints)
    {
        oPoint.Reset();
    }
    m_oAttributes.Clear();
    m_oExtrusion.Reset();
}
} // namespace DXF
