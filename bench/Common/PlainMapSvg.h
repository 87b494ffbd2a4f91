/*
 * ReadPoints and ReadLines copy a job's elements into vectors once, so that Write, which can then
 * be timed by itself, touches no database and only appends to one string. Lines go in before
 * points, and since SVG paints in document order, the markers and labels lie on top of them.
 */
#pragma once
// The floor of a map picture: a job's points and lines, read beforehand into arrays, written
// as an SVG picture of a marker and a label per point and a polyline per line.
#include "ODM/DbDatabaseC.h"

#include <charconv>
#include <string>
#include <vector>

namespace PlainMapSvg
{
inline void AppendNumber(std::string& str, double dValue)
{
    // to_chars writes no terminating zero, so the end pointer it returns sets the length to
    // append. 32 characters hold a sign, 27 digits, the point and 3 decimals; 12.3456 becomes
    // 12.346.
    char sz[32];
    str.append(sz, std::to_chars(sz, sz + sizeof sz, dValue, std::chars_format::fixed, 3).ptr);
}

// The picture's size in bytes.
inline size_t Write(const std::vector<ODM::DbPointS>& vecPoints, const std::vector<ODM::DbFeatureC>& vecLines)
{
    std::string strSvg = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 320 240\">\n";
    for (const ODM::DbFeatureC& oLine : vecLines)
    {
        strSvg += "<polyline fill=\"none\" stroke=\"#000000\" points=\"";
        for (const ODM::DbVertexS& oVertex : oLine.GetGeometry())
        {
            AppendNumber(strSvg, oVertex.m_dEast);
            strSvg += ',';
            // SVG's y axis points down, so north is negated to keep north at the top.
            AppendNumber(strSvg, -oVertex.m_dNorth);
            strSvg += ' ';
        }
        strSvg += "\"/>\n";
    }
    for (const ODM::DbPointS& oPoint : vecPoints)
    {
        strSvg += "<circle r=\"1\" cx=\"";
        AppendNumber(strSvg, oPoint.m_dEast);
        strSvg += "\" cy=\"";
        AppendNumber(strSvg, -oPoint.m_dNorth);
        strSvg += "\"/><text x=\"";
        AppendNumber(strSvg, oPoint.m_dEast);
        strSvg += "\" y=\"";
        AppendNumber(strSvg, -oPoint.m_dNorth);
        strSvg += "\">" + oPoint.m_strId.ToUtf8() + "</text>\n";
    }
    strSvg += "</svg>\n";
    return strSvg.size();
}

inline std::vector<ODM::DbPointS> ReadPoints(const ODM::DbDatabaseC& oJob)
{
    std::vector<ODM::DbPointS> vecPoints;
    for (const ODM::DbObjectC& oRef : oJob.FindPoints(ODM::DbPointFilterS()))
    {
        oJob.LoadPoint(oRef, vecPoints.emplace_back());
    }
    return vecPoints;
}

inline std::vector<ODM::DbFeatureC> ReadLines(const ODM::DbDatabaseC& oJob)
{
    std::vector<ODM::DbFeatureC> vecLines;
    for (const ODM::DbObjectC& oRef : oJob.FindFeatures())
    {
        ODM::DbFeatureC oFeature;
        // Areas are left out: of 400 features that are lines and areas in turn, 200 remain.
        if (oJob.LoadFeature(oRef, oFeature) && oFeature.GetGeometryKind() == ODM::DbFeatureC::GK_Polyline)
        {
            vecLines.push_back(oFeature);
        }
    }
    return vecLines;
}
} // namespace PlainMapSvg
