#pragma once
#include "Common/StringC.h"
#include "GTK_RowData.h"
#include <cstdint>

namespace CVE
{
class XSecVertexC;

// A vertex of the layer under edit as its list shows it, laid from its neighbour towards the
// centre line: the segment's differences, slope (its angle from the upward vertical, 0 to
// pi on both sides) and slope length (negative to the left), and the texts of each value.
class VertexRowDataC : public GTK::RowDataC
{
public:
    VertexRowDataC();
    explicit VertexRowDataC(XSecVertexC* poVertex);
    // A new vertex laid from the row it was made from, not yet computed.
    VertexRowDataC(double dOffset, double dCLHeight, double dHeight);

    void Reset();
    // The segment from the laid-from position to this vertex, its height over the
    // reference height dRefHeight, and the texts.
    void SetValues(const StringC& strName, double dFromOffset, double dFromCLHeight, double dRefHeight);
    void FormatTexts();

    // The vertex placed by its differences to the laid-from position, by its offset and
    // height to the centre line, or by its horizontal difference and its height. A vertex
    // off the centre line stays on its side: false, and nothing changes, when the new
    // offset would reach or cross the centre line.
    bool SetHVOffsets(double dH, double dV);
    bool SetCLOffsets(double dOffset, double dCLHeight);
    bool SetHOffsetHeight(double dH, double dHeight);

    StringC m_strName;
    StringC m_strHOffset;
    StringC m_strVOffset;
    StringC m_strSlope;
    StringC m_strCLHOffset;
    StringC m_strCLVOffset;
    StringC m_strLength;
    StringC m_strHeight;
    double m_dCLHOffset = 0.0;
    double m_dCLVOffset = 0.0;
    double m_dHeight = 0.0;
    double m_dHOffset = 0.0;
    double m_dVOffset = 0.0;
    double m_dSlope = 0.0;
    double m_dLength = 0.0;
    double m_dFromCLHOffset = 0.0;
    double m_dFromCLVOffset = 0.0;
    double m_dFromHeight = 0.0;
    bool m_bNotComputed = true;
    // -n for the n-th vertex left of the centre line, +n right, 0 the centre line.
    std::int16_t m_nIndex = 0;
    XSecVertexC* m_poVertex = nullptr;

private:
    bool KeepsSide(double dNewOffset) const;
    // Slope and slope length of the differences; the row is computed from then on.
    void SetSegment(double dH, double dV);
};
} // namespace CVE
