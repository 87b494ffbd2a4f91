#pragma once
#include "Common/StringC.h"
#include <utility>

namespace CVE
{
// One vertex of a cross-section layer: offset negative left, the height the editor works
// with, and the height the writer puts into the file.
class XSecVertexC
{
public:
    XSecVertexC() = default;
    XSecVertexC(double dOffset, double dHeight, StringC strName = StringC())
        : m_dOffset(dOffset), m_dWrittenHeight(dHeight), m_dHeight(dHeight), m_strName(std::move(strName))
    {
    }
    // Offsets and heights within 0.1 mm and the same name; written heights are not compared.
    bool IsEqual(const XSecVertexC& oOther) const;
    bool IsCentreLine() const;
    bool IsLeft() const;

    double m_dOffset = 0.0;
    double m_dWrittenHeight = 0.0;
    double m_dHeight = 0.0;
    StringC m_strName;
};
} // namespace CVE
