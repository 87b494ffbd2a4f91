/*
 * Puts a design point record back to its default state, apart from the given chainage and type.
 */
#include "GTK_DesignPoint.h"

namespace GTK
{
void DesignPointC::Reset(double dChainage, std::uint32_t eType)
{
    m_dChainage = dChainage;
    m_eType = eType;
    m_eVertType = DPT_Undefined;
    m_eError = DPE_None;
    m_oPoint.SetEmpty();
    m_poSegment = nullptr;
    m_nSegmentIndex = 0;
    m_dSegmentStartChainage = 0.0;
}
} // namespace GTK
