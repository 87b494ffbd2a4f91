#include "LandXmlToJbX/LandXmlDesignC.h"

namespace LandXmlToJbX
{
const LandXmlDesignC::AlignmentS* LandXmlDesignC::FindAlignment(const std::string& strName) const
{
    for (const AlignmentS& oAlignment : m_vecAlignments)
        if (oAlignment.strName == strName)
            return &oAlignment;
    return nullptr;
}

bool LandXmlDesignC::PlanFeatureS::IsClosed() const
{
    // The same coordinates written twice read back the same: an exact comparison.
    return vecSegments.size() > 1 && vecSegments.front().oStart.dEast == vecSegments.back().oEnd.dEast &&
           vecSegments.front().oStart.dNorth == vecSegments.back().oEnd.dNorth;
}
} // namespace LandXmlToJbX
