// The mesh files: DXF, binary STL and Gmsh MSH.
#include "IO/WholeFileWriter.h"
#include "ProgressRun.h"

#include "MscKernel/GPolyhedron.h"
#include "MscKernel/KitFault.h"
#include "SinglePrecisionMesh.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <sys/stat.h>

namespace MscKernel::Mesh
{
namespace
{
// The shortest text that reads back as the same double, with a decimal point in any locale.
void AppendNumber(std::string& strOut, double dValue)
{
    char acBuffer[32];
    const auto oResult = std::to_chars(acBuffer, acBuffer + sizeof(acBuffer), dValue);
    strOut.append(acBuffer, oResult.ptr);
}

// The text in blocks, so that a large mesh does not wait whole in memory.
class Output
{
public:
    explicit Output(const std::string& strPath) : m_oWriter(strPath) {}
    bool IsOpen() const { return m_oWriter.IsOpen(); }
    std::string& Text() { return m_strText; }
    void Flush(bool bAlways = false)
    {
        if (bAlways || m_strText.size() > (1u << 20))
        {
            m_bOk = m_oWriter.Write(m_strText.data(), m_strText.size()) && m_bOk;
            m_strText.clear();
        }
    }
    bool Write(const void* pData, std::size_t nBytes) { return m_bOk = m_oWriter.Write(pData, nBytes) && m_bOk; }
    // Writes over the first bytes once what they say is known, the text before it written out.
    void OverwriteStart(const std::string& strStart)
    {
        Flush(true);
        std::FILE* pFile = m_oWriter.GetStream();
        m_bOk = m_bOk && pFile != nullptr && std::fseek(pFile, 0, SEEK_SET) == 0 && Write(strStart.data(), strStart.size()) &&
                std::fseek(pFile, 0, SEEK_END) == 0;
    }
    int Commit()
    {
        Flush(true);
        return m_bOk && m_oWriter.Commit() ? 0 : 2;
    }

private:
    IO::WholeFileWriter m_oWriter;
    std::string m_strText;
    bool m_bOk = true;
};

// The 80 bytes before the facet count, which never begin with "solid": what single
// precision makes of the mesh, the step at its largest coordinate, the facets that lost
// their area and the vertices moved a step to keep their own points.
std::string StlHeader(const SinglePrecisionMesh& oPoints, std::size_t nNoArea)
{
    char acHeader[81] = {};
    std::snprintf(acHeader, sizeof(acHeader), "TmqMsc100: steps of %.3g m, %zu facets of no area, %zu vertices moved a step",
                  oPoints.GetLargestStep(), nNoArea, oPoints.GetMovedCount());
    return std::string(acHeader, 80);
}
} // namespace

int GPolyhedron::SaveExplodedDxf(const std::string& strPath, General::Thermometer* poThermometer, int) const
{
    int nResult = 0;
    if (Testing::KitFault::Due("SaveExplodedDxf", nResult))
    {
        return nResult;
    }
    if (GetNbTriangles() == 0)
    {
        return 3;
    }
    Output oOut(strPath);
    if (!oOut.IsOpen())
    {
        return 1;
    }
    const std::vector<std::uint32_t> vecPieces = GetTrianglePieces();
    General::ProgressRun oRun(poThermometer, GetNbTriangles());
    oOut.Text() = "0\nSECTION\n2\nENTITIES\n";
    for (std::size_t t = 0; t < GetNbTriangles(); ++t)
    {
        std::string& s = oOut.Text();
        s += "0\n3DFACE\n8\nPIECE_";
        s += std::to_string(vecPieces[t]);
        s += '\n';
        for (int c = 0; c < 4; ++c)
        {
            const double* p = m_vecXyz.data() + 3 * std::size_t(m_vecTriangles[3 * t + std::min(c, 2)]);
            for (int k = 0; k < 3; ++k)
            {
                s += std::to_string(10 * (k + 1) + c);
                s += '\n';
                AppendNumber(s, p[k]);
                s += '\n';
            }
        }
        oOut.Flush();
        oRun.Step(t);
    }
    oOut.Text() += "0\nENDSEC\n0\nEOF\n";
    oRun.Finish();
    return oOut.Commit();
}

int GPolyhedron::SaveStlBin(const std::string& strPath, General::Thermometer* poThermometer) const
{
    int nResult = 0;
    if (Testing::KitFault::Due("SaveStlBin", nResult))
    {
        return nResult;
    }
    if (GetNbTriangles() == 0 || GetNbTriangles() > UINT32_MAX)
    {
        return 3;
    }
    Output oOut(strPath);
    if (!oOut.IsOpen())
    {
        return 1;
    }
    const SinglePrecisionMesh oPoints(m_vecXyz.data(), GetNbVertices());
    const auto nCount = static_cast<std::uint32_t>(GetNbTriangles());
    // The header counts the facets that lose their area: it is written over once they are.
    std::string& s = oOut.Text();
    s.assign(80, '\0');
    s.append(reinterpret_cast<const char*>(&nCount), 4);
    std::size_t nNoArea = 0;
    float afFacet[12];
    General::ProgressRun oRun(poThermometer, nCount);
    for (std::size_t t = 0; t < nCount; ++t)
    {
        nNoArea += oPoints.Facet(m_vecTriangles.data() + 3 * t, afFacet) ? 0 : 1;
        s.append(reinterpret_cast<const char*>(afFacet), sizeof(afFacet));
        s.append(2, '\0');
        oOut.Flush();
        oRun.Step(t);
    }
    oOut.OverwriteStart(StlHeader(oPoints, nNoArea));
    oRun.Finish();
    return oOut.Commit();
}

int GPolyhedron::SaveMsh(const std::string& strPath, int, General::Thermometer* poThermometer) const
{
    int nResult = 0;
    if (Testing::KitFault::Due("SaveMsh", nResult))
    {
        return nResult;
    }
    if (GetNbTriangles() == 0)
    {
        return 3;
    }
    Output oOut(strPath);
    if (!oOut.IsOpen())
    {
        return 1;
    }
    General::ProgressRun oRun(poThermometer, GetNbVertices() + GetNbTriangles());
    std::string& s = oOut.Text();
    s = "$MeshFormat\n2.2 0 8\n$EndMeshFormat\n$Nodes\n" + std::to_string(GetNbVertices()) + "\n";
    for (std::size_t v = 0; v < GetNbVertices(); ++v)
    {
        s += std::to_string(v + 1);
        for (int k = 0; k < 3; ++k)
        {
            s += ' ';
            AppendNumber(s, m_vecXyz[3 * v + k]);
        }
        s += '\n';
        oOut.Flush();
        oRun.Step(v);
    }
    s += "$EndNodes\n$Elements\n" + std::to_string(GetNbTriangles()) + "\n";
    const std::vector<std::uint32_t> vecPieces = GetTrianglePieces();
    for (std::size_t t = 0; t < GetNbTriangles(); ++t)
    {
        const std::string strTag = std::to_string(vecPieces[t] + 1);
        s += std::to_string(t + 1) + " 2 2 " + strTag + ' ' + strTag;
        for (int c = 0; c < 3; ++c)
        {
            s += ' ';
            s += std::to_string(std::size_t(m_vecTriangles[3 * t + c]) + 1);
        }
        s += '\n';
        oOut.Flush();
        oRun.Step(GetNbVertices() + t);
    }
    s += "$EndElements\n";
    oRun.Finish();
    return oOut.Commit();
}
} // namespace MscKernel::Mesh
