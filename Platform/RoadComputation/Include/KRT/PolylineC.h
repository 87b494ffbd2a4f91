#pragma once
#include "GMP/PolycurveC.h"
#include "GMP/RefCountPtrC.h"

namespace KRT
{
// What a stringline holds beside its plan and heights: the profile curve of a design
// profile (a chain of lines and circular arcs in the profile plane, x the offset positive
// right, y the height above the centreline at its station). Other lines have none.
class PolylineC
{
public:
    // Null unless the line is a design profile.
    GMP::RefCountPtrC<GMP::PolycurveC> GetVerticalAlignment() const { return m_spProfile; }
    void SetVerticalAlignment(const GMP::RefCountPtrC<GMP::PolycurveC>& spProfile) { m_spProfile = spProfile; }

private:
    GMP::RefCountPtrC<GMP::PolycurveC> m_spProfile;
};
} // namespace KRT
