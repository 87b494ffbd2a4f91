/*
 * Streams a triangulation as DXF text through a buffering writer. WriteDxf emits the sections in
 * order, and DxfOutC collects the groups and remembers whether a write failed. Finish must come
 * last, since it alone writes the remainder and reports the result.
 */
#include "TRI_Dxf.h"
#include "Dxf/Groups.h"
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
    void Pair(int nCode, const char* pszValue)
    {
        Dxf::AppendGroup(m_strBuffer, nCode, pszValue);
        WriteFull();
    }
    void Number(int nCode, double dValue)
    {
        Dxf::AppendReal(m_strBuffer, nCode, dValue);
        WriteFull();
    }
    bool Finish()
    {
        Write();
        return m_bSound && std::fflush(m_poStream) == 0 && !std::ferror(m_poStream);
    }

private:
    void WriteFull()
    {
        // The shift binds before the comparison: the buffer is written once it exceeds 65536
        // bytes.
        if (m_strBuffer.size() > 1 << 16)
        {
            Write();
        }
    }
    void Write()
    {
        // After one short write the flag stays false and no further write is tried. The buffer is
        // still emptied, so the remaining triangles do not pile up in memory.
        m_bSound = m_bSound && std::fwrite(m_strBuffer.data(), 1, m_strBuffer.size(), m_poStream) == m_strBuffer.size();
        m_strBuffer.clear();
    }

    std::FILE* m_poStream;
    std::string m_strBuffer;
    bool m_bSound = true;
};

void EmptySection(DxfOutC& oOut, const char* pszName)
{
    oOut.Pair(0, "SECTION");
    oOut.Pair(2, pszName);
    oOut.Pair(0, "ENDSEC");
}
} // namespace

bool WriteDxf(const TriangulationC& oTriangulation, std::FILE* poStream, double dScale, double dFactorX,
              double dFactorY)
{
    DxfOutC oOut(poStream);
    oOut.Pair(0, "SECTION");
    oOut.Pair(2, "HEADER");
    oOut.Pair(9, "$ACADVER");
    oOut.Pair(1, "AC1009");
    oOut.Pair(0, "ENDSEC");
    EmptySection(oOut, "CLASSES");
    EmptySection(oOut, "TABLES");
    EmptySection(oOut, "BLOCKS");
    oOut.Pair(0, "SECTION");
    oOut.Pair(2, "ENTITIES");
    for (const TrigC* poTrig : oTriangulation.GetTrigs())
    {
        oOut.Pair(0, "3DFACE");
        oOut.Pair(8, "Triangulation");
        const NodeC* apoCorners[4] = {poTrig->GetN1(), poTrig->GetN2(), poTrig->GetN3(), poTrig->GetN3()};
        for (int n = 0; n < 4; ++n)
        {
            // The group code's tens digit names the axis and its units digit the corner: the third
            // corner uses 12, 22 and 32, its repetition 13, 23 and 33.
            oOut.Number(10 + n, apoCorners[n]->GetX() * dScale * dFactorX);
            oOut.Number(20 + n, apoCorners[n]->GetY() * dScale * dFactorY);
            oOut.Number(30 + n, apoCorners[n]->GetZ() * dScale);
        }
    }
    oOut.Pair(0, "ENDSEC");
    oOut.Pair(0, "EOF");
    return oOut.Finish();
}
} // namespace TRI
