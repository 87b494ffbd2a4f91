#include "TRI_Dxf.h"
#include <charconv>
#include <string>

namespace TRI
{
namespace
{
// The file is built a piece at a time and written in large pieces.
class DxfOutC
{
public:
    explicit DxfOutC(std::FILE* poStream) : m_poStream(poStream) {}
    void Line(const char* pszText)
    {
        m_strBuffer += pszText;
        m_strBuffer += '\n';
        if (m_strBuffer.size() > 1 << 16)
        {
            Write();
        }
    }
    void Pair(const char* pszCode, const char* pszValue)
    {
        Line(pszCode);
        Line(pszValue);
    }
    void Number(const char* pszCode, double dValue)
    {
        char szBuffer[64];
        const auto oResult = std::to_chars(szBuffer, szBuffer + sizeof(szBuffer) - 1, dValue, std::chars_format::fixed, 6);
        *oResult.ptr = '\0';
        Pair(pszCode, szBuffer);
    }
    bool Finish()
    {
        Write();
        return m_bSound && std::fflush(m_poStream) == 0 && !std::ferror(m_poStream);
    }

private:
    void Write()
    {
        m_bSound = m_bSound && std::fwrite(m_strBuffer.data(), 1, m_strBuffer.size(), m_poStream) == m_strBuffer.size();
        m_strBuffer.clear();
    }

    std::FILE* m_poStream;
    std::string m_strBuffer;
    bool m_bSound = true;
};

void EmptySection(DxfOutC& oOut, const char* pszName)
{
    oOut.Pair("  0", "SECTION");
    oOut.Pair("  2", pszName);
    oOut.Pair("  0", "ENDSEC");
}
} // namespace

bool WriteDxf(const TriangulationC& oTriangulation, std::FILE* poStream, double dScale, double dFactorX,
              double dFactorY)
{
    DxfOutC oOut(poStream);
    oOut.Pair("  0", "SECTION");
    oOut.Pair("  2", "HEADER");
    oOut.Pair("  9", "$ACADVER");
    oOut.Pair("  1", "AC1009");
    oOut.Pair("  0", "ENDSEC");
    EmptySection(oOut, "CLASSES");
    EmptySection(oOut, "TABLES");
    EmptySection(oOut, "BLOCKS");
    oOut.Pair("  0", "SECTION");
    oOut.Pair("  2", "ENTITIES");
    static const char* const s_apszCodes[4][3] = {
        {" 10", " 20", " 30"}, {" 11", " 21", " 31"}, {" 12", " 22", " 32"}, {" 13", " 23", " 33"}};
    for (const TrigC* poTrig : oTriangulation.GetTrigs())
    {
        oOut.Pair("  0", "3DFACE");
        oOut.Pair("  8", "Triangulation");
        const NodeC* apoCorners[4] = {poTrig->GetN1(), poTrig->GetN2(), poTrig->GetN3(), poTrig->GetN3()};
        for (int n = 0; n < 4; ++n)
        {
            oOut.Number(s_apszCodes[n][0], apoCorners[n]->GetX() * dScale * dFactorX);
            oOut.Number(s_apszCodes[n][1], apoCorners[n]->GetY() * dScale * dFactorY);
            oOut.Number(s_apszCodes[n][2], apoCorners[n]->GetZ() * dScale);
        }
    }
    oOut.Pair("  0", "ENDSEC");
    oOut.Pair("  0", "EOF");
    return oOut.Finish();
}
} // namespace TRI
