#pragma once
#include "LandXmlToJbX/LandXmlDesignC.h"

#include <cstddef>
#include <functional>
#include <string>

namespace LandXmlToJbX
{
// Reads a LandXML 1.2 design (alignments with plan and profile geometry, station
// equations, surfaces, the stringline layers of the extension block, and on request the
// points and plan features of a job) into a
// LandXmlDesignC. Every fault ends the read with a LandXmlErrorC naming element and line.
class LandXmlReaderC
{
public:
    // The most one file may ask of an import: chords of every plan polyline, plan and
    // vertical elements and station equations of every line, points and faces of every
    // surface. A file beyond one of them is refused whole, before anything is written.
    static constexpr size_t MAX_FILE_CHORDS = 2000000;
    static constexpr size_t MAX_FILE_ELEMENTS = 1000000;
    static constexpr size_t MAX_FILE_POINTS = 2000000;
    static constexpr size_t MAX_FILE_FACES = 4000000;

    // dGeometry: how far an element may miss the end point the file gives;
    // dConnection: how far an element may start from the end of the one before it.
    void SetTolerances(double dGeometry, double dConnection);
    void SetReadSurfaces(bool bRead) { m_bReadSurfaces = bRead; }
    // Alignments and layers; a terrain-only import leaves them unread.
    void SetReadRoadDesign(bool bRead) { m_bReadRoadDesign = bRead; }
    // Cross sections as the design profiles of a tunnel: each surface of a section one
    // profile, no vertex names or joins needed.
    void SetReadTunnelProfiles(bool bRead) { m_bReadTunnelProfiles = bRead; }
    // What a data job or a named job takes besides lines and surfaces: the CgPoints and the
    // PlanFeatures, with the names of the groups they stand in.
    void SetReadJobData(bool bRead) { m_bReadJobData = bRead; }

    LandXmlDesignC ReadFile(const std::string& strPath) const;
    LandXmlDesignC ReadText(const std::string& strXml) const;

private:
    // fnBytes gives the bytes again: the parse changes the text where it lies, and a line
    // number is counted in the text read anew.
    LandXmlDesignC Read(std::string strBytes, const std::function<std::string()>& fnBytes) const;

    double m_dGeometryTolerance = 0.01;
    double m_dConnectionTolerance = 0.01;
    bool m_bReadSurfaces = true;
    bool m_bReadRoadDesign = true;
    bool m_bReadTunnelProfiles = false;
    bool m_bReadJobData = false;
};
} // namespace LandXmlToJbX
