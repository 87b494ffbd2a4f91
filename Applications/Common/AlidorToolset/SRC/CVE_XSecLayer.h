#pragma once
#include "CVE_XSecVertex.h"
#include <cstdint>
#include <vector>

namespace CVE
{
// One surface of a template: its vertices from left to right (left ones outermost first,
// the centre-line vertex, right ones innermost first).
class XSecLayerC
{
public:
    std::int16_t FindCentreLineIndex() const;
    double GetCentreLineHeight() const;
    bool IsEqual(const XSecLayerC& oOther) const;
    bool HasSameShape(const XSecLayerC& oOther) const;
    void ShiftHeights(double dDifference);
    // The vertices from nStart outwards follow a change; false when one would reach or cross
    // the centre line (the changes made so far stay: callers restore the layer).
    bool MoveVertices(std::uint16_t nStart, double dOffset, double dHeight);
    bool ModifyVertex(std::uint16_t nIndex, const XSecVertexC& oVertex, bool bMoveOthers);
    int InsertVertex(std::uint16_t nFrom, const XSecVertexC& oVertex, bool bMoveOthers);
    bool DeleteVertex(std::uint16_t nIndex, bool bMoveOthers);
    // "L%d", "CL" and "R%d" by position, with ":" and the first 12 characters of the layer
    // name; a missing centre-line vertex is added at offset 0.
    void RenameVertices();

    StringC m_strName;
    std::vector<XSecVertexC> m_vecXSectsVertices;

private:
    struct SidesS
    {
        int nLeft = 0;
        int nRight = 0;
        bool bCentre = false;
    };
    SidesS CountSides() const;
};
} // namespace CVE
