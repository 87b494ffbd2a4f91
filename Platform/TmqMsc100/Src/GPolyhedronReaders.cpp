// Reading DXF and Gmsh MSH files into meshes, one a piece.
#include "ProgressRun.h"

#include "MscKernel/GPolyhedron.h"
#include "MscKernel/KitFault.h"
#include "Dxf/Faces.h"
#include "Dxf/GroupValues.h"

#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <sys/stat.h>
#include <unordered_map>

namespace MscKernel::Mesh
{
namespace
{
using Dxf::Corner;

// The pieces met so far by their name, corners with equal coordinates joined.
class Pieces
{
public:
    // Files the triangle under its piece, which is made when its name is first met with a face
    // that has area; a name with none leaves no piece behind.
    void AddTriangle(const std::string& strPiece, const Corner& a, const Corner& b, const Corner& c)
    {
        // A face of no area is no surface; its corners are kept only where a face that has one
        // needs them.
        if (!Dxf::SpansArea(a, b, c))
        {
            return;
        }
        auto it = m_mapIndex.find(strPiece);
        if (it == m_mapIndex.end())
        {
            it = m_mapIndex.emplace(strPiece, m_vecPieces.size()).first;
            m_vecPieces.emplace_back();
        }
        // Taken only after the piece has been added, since growing m_vecPieces may move its
        // elements and would leave an earlier reference dangling.
        Piece& oPiece = m_vecPieces[it->second];
        oPiece.vecTriangles.insert(oPiece.vecTriangles.end(), {oPiece.Index(a), oPiece.Index(b), oPiece.Index(c)});
    }
    // Builds every mesh before handing any over. If one fails the result is null, and those
    // already built are freed with vecMeshes. The pieces come in the order they were first met,
    // not by name.
    Collection::TableSimpleOf<GPolyhedron*>* Table() const
    {
        auto poTable = std::make_unique<Collection::TableSimpleOf<GPolyhedron*>>();
        std::vector<std::unique_ptr<GPolyhedron>> vecMeshes;
        for (const Piece& oPiece : m_vecPieces)
        {
            if (oPiece.vecTriangles.empty())
            {
                continue;
            }
            auto poMesh = std::make_unique<GPolyhedron>();
            if (!poMesh->Build(oPiece.vecXyz, oPiece.vecTriangles))
            {
                return nullptr;
            }
            vecMeshes.push_back(std::move(poMesh));
        }
        // Done while vecMeshes still owns the meshes, so they are freed should the reservation
        // throw.
        poTable->Reserve(vecMeshes.size());
        for (auto& poMesh : vecMeshes)
        {
            poTable->Add(poMesh.release());
        }
        return poTable.release();
    }

private:
    struct Piece
    {
        // Joins corners only when their coordinates are exactly equal; there is no tolerance. A
        // NaN would upset the ordering the map depends on.
        std::map<Corner, std::uint32_t> mapCorners;
        std::vector<double> vecXyz;
        std::vector<std::uint32_t> vecTriangles;
        std::uint32_t Index(const Corner& o)
        {
            // The number offered is the one the next new vertex gets, 2 when vecXyz holds 6
            // values; for a known corner emplace changes nothing and gives back the number it
            // already has.
            auto [it, bNew] = mapCorners.emplace(o, static_cast<std::uint32_t>(vecXyz.size() / 3));
            if (bNew)
            {
                vecXyz.insert(vecXyz.end(), o.begin(), o.end());
            }
            return it->second;
        }
    };
    std::map<std::string, std::size_t> m_mapIndex;
    std::vector<Piece> m_vecPieces;
};

// Reads the file whole, byte for byte. Anything but a regular file is refused before it is opened,
// as a directory has no text and opening a pipe could wait forever. An empty file still gives
// true, with empty text, and is left for the readers to refuse.
bool ReadFile(const std::string& strPath, std::string& strText)
{
    struct stat oStat
    {
    };
    if (::stat(strPath.c_str(), &oStat) != 0 || !S_ISREG(oStat.st_mode))
    {
        return false;
    }
    std::ifstream oIn(strPath, std::ios::binary);
    if (!oIn)
    {
        return false;
    }
    std::ostringstream oText;
    oText << oIn.rdbuf();
    strText = oText.str();
    return true;
}

// Returns a view into the same characters, without a copy. The carriage return is taken off the
// end only, where CRLF leaves it.
std::string_view Trimmed(std::string_view s)
{
    while (!s.empty() && (s.back() == '\r' || s.back() == ' ' || s.back() == '\t'))
    {
        s.remove_suffix(1);
    }
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
    {
        s.remove_prefix(1);
    }
    return s;
}

// True only when the whole trimmed text is one number: "12x" and an empty text fail. The plus sign
// is removed first because from_chars does not accept one. After a failure oValue may still have
// changed, to 12 for "12x".
template <typename T>
bool Parse(std::string_view s, T& oValue)
{
    s = Trimmed(s);
    if (!s.empty() && s.front() == '+')
    {
        s.remove_prefix(1);
    }
    const auto oResult = std::from_chars(s.data(), s.data() + s.size(), oValue);
    return oResult.ec == std::errc() && oResult.ptr == s.data() + s.size() && !s.empty();
}

// from_chars also reads "inf" and "nan", which are no coordinates and are turned away here.
bool ParseFinite(std::string_view s, double& dValue) { return Parse(s, dValue) && std::isfinite(dValue); }

// The lines of a text, LF or CRLF, each trimmed.
std::vector<std::string_view> Lines(const std::string& strText)
{
    std::vector<std::string_view> vecLines;
    std::size_t nStart = 0;
    while (nStart < strText.size())
    {
        std::size_t nEnd = strText.find('\n', nStart);
        if (nEnd == std::string::npos)
        {
            nEnd = strText.size();
        }
        // The views point into strText, which must outlive them and stay unchanged. A newline at
        // the very end adds no empty line: "a\nb\n" gives two.
        vecLines.push_back(Trimmed(std::string_view(strText).substr(nStart, nEnd - nStart)));
        nStart = nEnd + 1;
    }
    return vecLines;
}

// One entity's group codes as read so far.
struct Entity
{
    std::string strKind;
    // The layer an entity is on when it carries no group 8.
    std::string strLayer = "0";
    std::array<Corner, 4> aoCorner{};
    // Bit 3 * corner + axis, so the first corner has bits 0 to 2 and the fourth bits 9 to 11.
    int nSeen = 0; // bit per coordinate code read
    long nFlags = 0;
    std::array<long, 4> anIndex{};
};

// Corners 1 to 3 of a 3DFACE, and 4 when given (a quad as two triangles).
bool AddFace(const Entity& oFace, Pieces& oPieces)
{
    // The nine low bits are x, y and z of corners 1 to 3.
    if ((oFace.nSeen & 0x1FF) != 0x1FF)
    {
        return false; // the first three corners are required
    }
    // The fourth corner counts only with all three of its coordinates. Otherwise it takes the
    // third's place, as in files that repeat the third corner to write a triangle, and no second
    // triangle follows.
    Corner oFourth = (oFace.nSeen & 0xE00) == 0xE00 ? oFace.aoCorner[3] : oFace.aoCorner[2];
    oPieces.AddTriangle(oFace.strLayer, oFace.aoCorner[0], oFace.aoCorner[1], oFace.aoCorner[2]);
    if (oFourth != oFace.aoCorner[2])
    {
        // With the first triangle this splits the quad along the diagonal from corner 1 to corner
        // 3.
        oPieces.AddTriangle(oFace.strLayer, oFace.aoCorner[0], oFace.aoCorner[2], oFourth);
    }
    return true;
}

// A polyface mesh: a POLYLINE of flag 64, its VERTEX records (flag 64 a vertex, else flag
// 128 a face of up to four 1-based vertex indices, negative where the edge after it is
// invisible, 0 for no corner) up to its SEQEND. Its faces are on the polyline's layer.
class Polyface
{
public:
    // The same bit is read on two kinds of record: on a POLYLINE it announces a polyface mesh, on
    // a VERTEX it marks a position.
    static constexpr long FLAG_Polyface = 64;
    static constexpr long FLAG_FaceRecord = 128;

    explicit Polyface(std::string strLayer) : m_strLayer(std::move(strLayer)) {}

    // Sorts a record into positions or faces, the position bit being asked first: flags of 192 (64
    // + 128) mean a position, 128 alone a face. A record with neither bit makes the file
    // malformed.
    bool AddVertex(const Entity& oVertex)
    {
        if ((oVertex.nFlags & FLAG_Polyface) != 0)
        {
            if ((oVertex.nSeen & 0x7) != 0x7)
            {
                return false;
            }
            m_vecVertices.push_back(oVertex.aoCorner[0]);
            return true;
        }
        if ((oVertex.nFlags & FLAG_FaceRecord) == 0)
        {
            return false;
        }
        // Kept as read: its indices can only be checked in AddTo, once all vertices are known.
        m_vecFaces.push_back(oVertex.anIndex);
        return true;
    }
    // False for an index past the mesh's vertices; a face of fewer than three corners (an
    // edge) is no surface and is passed over.
    bool AddTo(Pieces& oPieces) const
    {
        for (const std::array<long, 4>& anFace : m_vecFaces)
        {
            std::vector<const Corner*> vecCorners;
            for (long nIndex : anFace)
            {
                // Negated as an unsigned number, since the most negative long has no positive
                // counterpart and negating it directly would overflow. -5 becomes 5.
                const unsigned long nVertex = nIndex < 0 ? 0UL - static_cast<unsigned long>(nIndex) : nIndex;
                if (nVertex > m_vecVertices.size())
                {
                    return false;
                }
                if (nVertex != 0)
                {
                    vecCorners.push_back(&m_vecVertices[nVertex - 1]);
                }
            }
            // A fan from the first corner: four corners give (0,1,2) and (0,2,3), three give one
            // triangle, fewer give none.
            for (std::size_t c = 2; c < vecCorners.size(); ++c)
            {
                oPieces.AddTriangle(m_strLayer, *vecCorners[0], *vecCorners[c - 1], *vecCorners[c]);
            }
        }
        return true;
    }

private:
    std::string m_strLayer;
    std::vector<Corner> m_vecVertices;
    std::vector<std::array<long, 4>> m_vecFaces;
};

// The entities of a DXF file: 3DFACEs and polyface meshes become triangles, all else is
// passed over; a polyline's records are closed by its SEQEND.
class DxfEntities
{
public:
    explicit DxfEntities(Pieces& oPieces) : m_oPieces(oPieces) {}

    // The entity that a group code 0 ends; false when it is malformed.
    bool Finish(const Entity& oEntity)
    {
        const std::string& strKind = oEntity.strKind;
        if (m_bInPolyline)
        {
            if (strKind == "VERTEX")
            {
                // The vertices of a polyline that is no polyface mesh are passed over unchecked.
                return !m_poPolyface || m_poPolyface->AddVertex(oEntity);
            }
            // Whatever is not a VERTEX closes the polyline, but only SEQEND does so properly; any
            // other kind makes the file malformed.
            m_bInPolyline = false;
            const bool bClosed = strKind == "SEQEND" && (!m_poPolyface || m_poPolyface->AddTo(m_oPieces));
            m_poPolyface.reset();
            return bClosed;
        }
        if (strKind == "3DFACE")
        {
            return AddFace(oEntity, m_oPieces);
        }
        if (strKind == "POLYLINE")
        {
            m_bInPolyline = true;
            if ((oEntity.nFlags & Polyface::FLAG_Polyface) != 0)
            {
                m_poPolyface = std::make_unique<Polyface>(oEntity.strLayer);
            }
        }
        return true;
    }
    // Within a polyline the file ended too soon.
    bool IsComplete() const { return !m_bInPolyline; }

private:
    Pieces& m_oPieces;
    bool m_bInPolyline = false;
    // Null outside a polyline and also within one that is no polyface mesh; m_bInPolyline tells
    // the two apart.
    std::unique_ptr<Polyface> m_poPolyface;
};

// The records a mesh is read from; the values of all others are not looked at.
bool IsMeshRecord(const std::string& strKind)
{
    return strKind == "3DFACE" || strKind == "POLYLINE" || strKind == "VERTEX";
}

// A whole-number group value into nValue; false when it is malformed.
bool TakeInteger(std::string_view strValue, long& nValue)
{
    const std::optional<long> oValue = Dxf::IntegerValue(strValue);
    if (oValue)
    {
        // Set only on success, so a malformed value leaves the entity's field as it was.
        nValue = *oValue;
    }
    return oValue.has_value();
}

// A group code's value into the entity; false when it is malformed.
bool ReadGroup(int nCode, std::string_view strValue, Entity& oEntity)
{
    if (nCode == 8)
    {
        oEntity.strLayer = std::string(strValue);
    }
    else if (nCode >= 10 && nCode <= 33 && nCode % 10 <= 3)
    {
        const std::optional<double> oValue = Dxf::RealValue(strValue);
        if (!oValue)
        {
            return false;
        }
        const double dValue = *oValue;
        // The tens give the axis and the units the corner: code 23 is axis 1 (y) of corner 3, the
        // fourth, and sets bit 10.
        const int nAxis = nCode / 10 - 1;
        const int nCorner = nCode % 10;
        oEntity.aoCorner[nCorner][nAxis] = dValue;
        oEntity.nSeen |= 1 << (3 * nCorner + nAxis);
    }
    else if (nCode == 70)
    {
        return TakeInteger(strValue, oEntity.nFlags);
    }
    else if (nCode >= 71 && nCode <= 74)
    {
        return TakeInteger(strValue, oEntity.anIndex[nCode - 71]);
    }
    // Codes not handled above are accepted without a look at their value.
    return true;
}

// Walks the file as pairs of lines, code then value, gathering groups into one entity until the
// next code 0 finishes it. Triangles already added stay in oPieces when it returns false, so the
// caller must then discard them.
bool ReadDxf(const std::string& strText, Pieces& oPieces)
{
    if (Dxf::IsBinary(strText))
    {
        return false;
    }
    const std::vector<std::string_view> vecLines = Lines(strText);
    // An odd number of lines breaks the pairing, unless the last is just a blank line; the loop
    // below never reaches that one.
    if (vecLines.size() % 2 != 0 && !(vecLines.size() % 2 == 1 && vecLines.back().empty()))
    {
        return false;
    }
    DxfEntities oEntities(oPieces);
    Entity oEntity;
    // Only what the drawing holds is read: the faces of a BLOCK definition are drawn only
    // where an INSERT places them, which this reader does not take.
    bool bOutsideEntities = false;
    for (std::size_t i = 0; i + 1 < vecLines.size(); i += 2)
    {
        const std::optional<int> oCode = Dxf::GroupCode(vecLines[i]);
        if (!oCode)
        {
            return false;
        }
        const int nCode = *oCode;
        const std::string_view strValue = vecLines[i + 1];
        if (nCode != 0)
        {
            if (oEntity.strKind == "SECTION" && nCode == 2)
            {
                // Decided by the group 2 that names the section. Since the flag starts false and
                // ENDSEC clears it, entities that stand in no section are read too.
                bOutsideEntities = strValue != "ENTITIES";
            }
            else if (!bOutsideEntities && IsMeshRecord(oEntity.strKind) && !ReadGroup(nCode, strValue, oEntity))
            {
                return false;
            }
            continue;
        }
        // The previous entity is finished before ENDSEC clears the flag; the other way round, the
        // last entity of a skipped section would be taken as part of the drawing.
        if (!bOutsideEntities && !oEntity.strKind.empty() && !oEntities.Finish(oEntity))
        {
            return false;
        }
        if (strValue == "ENDSEC")
        {
            bOutsideEntities = false;
        }
        if (strValue == "EOF")
        {
            // A VERTEX just before EOF has been finished by now, but its polyline is still open,
            // so such a file is refused.
            return oEntities.IsComplete();
        }
        // A fresh entity, so that no layer, corner or flag carries over from the one before.
        oEntity = Entity();
        oEntity.strKind = std::string(strValue);
    }
    // Running out of lines before EOF means the file was cut short.
    return false;
}

// Reads the version 2 text format: the format block first, then sections in file order. As in
// ReadDxf, a false result can leave some triangles in oPieces.
bool ReadMsh(const std::string& strText, Pieces& oPieces)
{
    const std::vector<std::string_view> vecLines = Lines(strText);
    std::size_t i = 0;
    const auto Next = [&](std::string_view& s) {
        if (i >= vecLines.size())
        {
            return false;
        }
        // Moves on by one line. At the end of the text s keeps its last value, which the skipping
        // of unknown sections relies on.
        s = vecLines[i++];
        return true;
    };
    std::string_view s;
    if (!Next(s) || s != "$MeshFormat" || !Next(s))
    {
        return false;
    }
    std::istringstream oFormat{std::string(s)};
    std::string strVersion;
    int nFileType = -1;
    oFormat >> strVersion >> nFileType;
    if (strVersion.rfind("2.", 0) != 0 || nFileType != 0 || !Next(s) || s != "$EndMeshFormat")
    {
        return false;
    }
    // Looked up by number because node numbers need be neither consecutive nor in order. A number
    // given twice keeps the later position.
    std::unordered_map<std::uint64_t, Corner> mapNodes;
    bool bElements = false;
    // A count beyond the file's lines cannot be true.
    const auto Count = [&](std::uint64_t& nCount) {
        // Also guarantees that the nCount calls of Next in the loops that follow succeed, which is
        // why they do not test its result.
        return Next(s) && Parse(s, nCount) && nCount <= vecLines.size() - i;
    };
    while (Next(s))
    {
        if (s == "$Nodes")
        {
            std::uint64_t nCount = 0;
            if (!Count(nCount))
            {
                return false;
            }
            for (std::uint64_t n = 0; n < nCount; ++n)
            {
                Next(s);
                std::istringstream oLine{std::string(s)};
                std::string astrField[4];
                std::uint64_t nId = 0;
                Corner oCorner{};
                // Fields the line lacks stay empty and Parse refuses them; anything after the
                // fourth is ignored.
                oLine >> astrField[0] >> astrField[1] >> astrField[2] >> astrField[3];
                if (!Parse(astrField[0], nId) || !ParseFinite(astrField[1], oCorner[0]) || !ParseFinite(astrField[2], oCorner[1]) ||
                    !ParseFinite(astrField[3], oCorner[2]))
                {
                    return false;
                }
                mapNodes[nId] = oCorner;
            }
            if (!Next(s) || s != "$EndNodes")
            {
                return false;
            }
        }
        else if (s == "$Elements")
        {
            std::uint64_t nCount = 0;
            if (!Count(nCount))
            {
                return false;
            }
            for (std::uint64_t n = 0; n < nCount; ++n)
            {
                Next(s);
                std::istringstream oLine{std::string(s)};
                std::vector<std::uint64_t> vecFields;
                std::string strField;
                while (oLine >> strField)
                {
                    std::uint64_t nValue = 0;
                    if (!Parse(strField, nValue))
                    {
                        return false;
                    }
                    vecFields.push_back(nValue);
                }
                // A record is number, type, tag count, tags, nodes. The size test comes first,
                // since it guards both the access to the third field and the subtraction. "1 2 2 7
                // 5 1 2 3" has 8 fields, so 2 tags leave 3 nodes.
                if (vecFields.size() < 3 || vecFields[2] > vecFields.size() - 3)
                {
                    return false;
                }
                const std::uint64_t nType = vecFields[1];
                const std::size_t nTags = static_cast<std::size_t>(vecFields[2]);
                const std::size_t nNodes = vecFields.size() - 3 - nTags;
                // Type 2 is taken as a triangle and 3 as a quad. One with the wrong number of
                // nodes is passed over like any other element and does not fail the file.
                if ((nType != 2 && nType != 3) || nNodes != (nType == 2 ? 3u : 4u))
                {
                    continue; // other elements are not the surface's
                }
                std::array<Corner, 4> aoCorner{};
                for (std::size_t c = 0; c < nNodes; ++c)
                {
                    // Nodes must stand before the elements that use them; one not yet read makes
                    // the file malformed.
                    auto it = mapNodes.find(vecFields[3 + nTags + c]);
                    if (it == mapNodes.end())
                    {
                        return false;
                    }
                    aoCorner[c] = it->second;
                }
                // The second tag names the piece, failing that the first, failing both "0". Tags 7
                // and 5 give piece "5".
                const std::string strPiece = std::to_string(nTags >= 2 ? vecFields[4] : nTags == 1 ? vecFields[3] : 0);
                oPieces.AddTriangle(strPiece, aoCorner[0], aoCorner[1], aoCorner[2]);
                if (nType == 3)
                {
                    oPieces.AddTriangle(strPiece, aoCorner[0], aoCorner[2], aoCorner[3]);
                }
            }
            if (!Next(s) || s != "$EndElements")
            {
                return false;
            }
            // A file without this section is not a mesh, while one whose section is empty still
            // reads well.
            bElements = true;
        }
        else if (!s.empty() && s.front() == '$')
        {
            const std::string strEnd = "$End" + std::string(s.substr(1));
            while (Next(s) && s != strEnd)
            {
            }
            // The loop also ends when the lines run out, and s then still holds the last one, so
            // this tells a closed section from one cut short.
            if (s != strEnd)
            {
                return false;
            }
        }
        else if (!s.empty())
        {
            return false;
        }
    }
    return bElements;
}
} // namespace

// nKind 1 reads DXF and 6 reads MSH. A refused argument or an unreadable file gives null with
// nErrors untouched; a malformed one gives an empty table with nErrors 1. An empty table with
// nErrors 0 is a well-formed file without faces. Null with nErrors 0 can also mean that a mesh
// failed to build. The caller owns the table.
Collection::TableSimpleOf<GPolyhedron*>* GPolyhedron::ReadExplodedPoly(const std::string& strPath, const std::string&,
                                                                       int& nErrors, General::Thermometer* poThermometer,
                                                                       int nKind, double dReserved)
{
    int nResult = 0;
    if (Testing::KitFault::Due("ReadExplodedPoly", nResult))
    {
        return nullptr;
    }
    std::string strText;
    if ((nKind != 1 && nKind != 6) || dReserved != 0.0 || !ReadFile(strPath, strText))
    {
        return nullptr;
    }
    General::ProgressRun oRun(poThermometer, 1);
    Pieces oPieces;
    const bool bRead = nKind == 1 ? ReadDxf(strText, oPieces) : ReadMsh(strText, oPieces);
    nErrors = bRead ? 0 : 1;
    oRun.Finish();
    // Pieces from a file that turned out malformed are dropped here, so no half-read mesh gets
    // out.
    return bRead ? oPieces.Table() : new Collection::TableSimpleOf<GPolyhedron*>();
}
} // namespace MscKernel::Mesh
