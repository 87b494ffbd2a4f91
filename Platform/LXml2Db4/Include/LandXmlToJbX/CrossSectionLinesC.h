#pragma once
#include "LandXmlToJbX/LandXmlDesignC.h"
#include <set>
#include <string>
#include <vector>

namespace LandXmlToJbX
{
// The stringlines of one cross-section surface of an alignment: its vertices joined from
// section to section by the design's connections (docs/road-job-layout.md says how).
class CrossSectionLinesC
{
public:
    struct VertexS
    {
        std::string strName;
        double dOffset = 0.0; // m, positive right of the centreline
        double dHeight = 0.0; // m
    };
    // A join from a vertex of the section before (by name) to one of this section.
    struct JoinS
    {
        std::string strFrom;
        std::string strTo;
    };
    struct SectionS
    {
        double dStation = 0.0; // internal chainage, m
        int nLine = 0;
        std::string strElement;
        std::vector<VertexS> vecVertices;
        std::vector<JoinS> vecInterpolate;
        std::vector<JoinS> vecLink;
        std::vector<std::string> vecContinue;
        // The file names none of the vertices: they are named by the surface and position.
        bool bByPosition = false;
    };
    struct SurfaceS
    {
        std::string strName;
        std::vector<SectionS> vecSections;
        // The alignment editor's template assignments: a template lies on the profile, so its
        // heights are taken to the profile at its station and laid on it at every chainage,
        // and the last one holds on to the plan's end.
        bool bOnProfile = false;
    };

    // The name, or the surface's when it is empty, made unique among the design's lines: the
    // surface's name in brackets after it, then a number; the name is taken.
    static std::string UniqueName(const std::string& strName, const std::string& strSurface,
                                  std::set<std::string>& setNames);
    // Appends the surface's stringlines to vecLines, named uniquely among setNames (which
    // gains them), and returns its layer with the alignment as centreline. Joins that name
    // no vertex of their two sections, and stations that do not increase, throw
    // LandXmlErrorC naming the element and line; so does a station beyond the alignment.
    static LandXmlDesignC::LayerS Build(const LandXmlDesignC::AlignmentS& oCentre, const SurfaceS& oSurface,
                                        std::set<std::string>& setNames,
                                        std::vector<LandXmlDesignC::AlignmentS>& vecLines);
};
} // namespace LandXmlToJbX
