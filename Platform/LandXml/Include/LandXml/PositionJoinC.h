#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace LandXml
{
// The cross sections of a surface that names none of its vertices, as J-LandXML and rail
// design programs write them: a section is joined to the one before point by point when both
// hold as many points, its vertices named by the surface and their position. A section joined
// to neither neighbour gives no line. Every reader of such a file joins it this way, so that
// a design comes out alike whichever import reads it.
class PositionJoinC
{
public:
    // The point counts of the surface's sections in station order.
    explicit PositionJoinC(const std::vector<size_t>& vecCounts);

    // Whether the section k joins the section k - 1 (never the first).
    bool JoinsBefore(size_t k) const;
    // Whether the section k is joined to a neighbour at all; one that is not gives no line.
    bool GivesLines(size_t k) const;

    // The name of the vertex at the 0-based position n of a section of the surface.
    static std::string VertexName(const std::string& strSurface, size_t n);
    // Why a section that gives no lines is left out, after the words that name it.
    static const char* LeftOutReason() { return "holds as many points as neither neighbour and gives no lines"; }

private:
    // For each section whether it joins the one before; one more, false, after the last.
    std::vector<bool> m_vecJoinsBefore;
};
} // namespace LandXml
