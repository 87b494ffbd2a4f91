#pragma once
#include "GMP/RefCountC.h"
#include <string>

namespace GMP
{
// The coordinate system a geometry is given in. Geometries of one job share one; the
// library keeps it with the geometry and hands it on to copies and derived elements.
class SpatialReferenceC : public virtual RefCountC
{
public:
    explicit SpatialReferenceC(std::string strName = std::string()) : m_strName(std::move(strName)) {}
    const std::string& GetName() const { return m_strName; }

private:
    std::string m_strName;
};
} // namespace GMP
