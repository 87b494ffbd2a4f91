// The mesh files: DXF, binary STL and Gmsh MSH.
#include "IO/WholeFileWriter.h"
#include "ProgressRun.h"

#include "MscKernel/GPolyhedron.h"
#include "MscKernel/KitFault.h"

#include <charconv>
#include <cmath>
#include <cstring>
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
    char acHeader[80] = {};
    std::strncpy(acHeader, "binary STL, TmqMsc100 mesh kit", sizeof(acHeader));
    oOut.Text().assign(acHeader, sizeof(acHeader));
    const auto nCount = static_cast<std::uint32_t>(GetNbTriangles());
    oOut.Text().append(reinterpret_cast<const char*>(&nCount), 4);
    General::ProgressRun oRun(poThermometer, nCount);
    for (std::size_t t = 0; t < nCount; ++t)
    {
        const double* a = m_vecXyz.data() + 3 * std::size_t(m_vecTriangles[3 * t]);
        const double* b = m_vecXyz.data() + 3 * std::size_t(m_vecTriangles[3 * t + 1]);
        const double* c = m_vecXyz.data() + 3 * std::size_t(m_vecTriangles[3 * t + 2]);
        double n[3] = {(b[1] - a[1]) * (c[2] - a[2]) - (b[2] - a[2]) * (c[1] - a[1]),
                       (b[2] - a[2]) * (c[0] - a[0]) - (b[0] - a[0]) * (c[2] - a[2]),
                       (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0])};
        const double dNorm = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
        float afFacet[12];
        for (int k = 0; k < 3; ++k)
        {
            afFacet[k] = dNorm > 0.0 ? static_cast<float>(n[k] / dNorm) : 0.0f;
            afFacet[3 + k] = static_cast<float>(a[k]);
            afFacet[6 + k] = static_cast<float>(b[k]);
            afFacet[9 + k] = static_cast<float>(c[k]);
        }
        oOut.Text().append(reinterpret_cast<const char*>(afFacet), sizeof(afFacet));
        oOut.Text().append(2, '\0');
        oOut.Flush();
        oRun.Step(t);
    }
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
