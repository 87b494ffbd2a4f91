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
} // namespace LandXmlToJbX
