/*
 * Turns the group pairs of an ASCII DXF file into points, lines, arcs, polylines, faces, inserts
 * and layers and hands them to the processor. Read passes the pairs to ProcessGroup, which gathers
 * their values in the shared DataC. The next group 0 outside a block makes StartEntity complete
 * the record before it and then recognise the new one, so an entity is delivered only when its
 * successor, or EOF, arrives. Vertices wait in m_PolylineVector until the polyline or face is
 * complete, and BuildPolyline joins them into segments. Unreadable numbers and broken structure
 * end in Fail, which throws.
 */
#include "DXF_Converter.h"
#include "CNV_Error.h"
#include "CNV_File.h"
#include "DXF_Line.h"
#include "DXF_PooledLine.h"
#include "Dxf/GroupValues.h"
#include "UTL/Report.h"
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>

namespace DXF
{
namespace
{
constexpr double PI = 3.141592653589793;
// DXF writes the angles of an arc in degrees, ArcC wants radians: 90 becomes about 1.5708.
constexpr double DEGREES = PI / 180.0;
constexpr const char* UTF8_BOM = "\xEF\xBB\xBF";
// An arc in a plane that is not level is an ellipse in plan; a plan arc through its points
// would stand off it.
constexpr const char* TILTED_ARC = "its arcs lie in a plane that is not level";

bool Is(const char* pszValue, const char* pszName)
{
    return std::strcmp(pszValue, pszName) == 0;
}

const char* KindName(int nKind)
{
    switch (nKind)
    {
    case ENT_VERTEX: return "VERTEX";
    case ENT_POINT: return "POINT";
    case ENT_LINE: return "LINE";
    case ENT_POLYLINE: return "POLYLINE";
    case ENT_LWPOLYLINE: return "LWPOLYLINE";
    case ENT_3DFACE: return "3DFACE";
    case ENT_INSERT: return "INSERT";
    case ENT_ARC: return "ARC";
    case ENT_CIRCLE: return "CIRCLE";
    case ENT_BLOCK: return "BLOCK";
    case ENT_SEQEND: return "SEQEND";
    case ENT_LAYER: return "LAYER";
    default: return "entity";
    }
}

std::string Quoted(const std::string& str)
{
    return "\"" + str + "\"";
}

// For messages: " 12x " has its first character at 1 and its last at 3, so 3 - 1 + 1 = 3
// characters are kept. A blank line gives an empty string.
std::string Trimmed(std::string_view str)
{
    const size_t nFirst = str.find_first_not_of(" \t");
    return nFirst == std::string_view::npos ? std::string() : std::string(str.substr(nFirst, str.find_last_not_of(" \t") - nFirst + 1));
}
} // namespace

ReaderC::ReaderC(DxfProcessorI* pProcessor) : m_pData(std::make_unique<DataC>()), m_pProcessor(pProcessor)
{
    UTL_VERIFY(pProcessor != 0);
}

ReaderC::~ReaderC() = default;

void ReaderC::Fail(unsigned int nLine, const std::string& strText) const
{
    std::string strWhere = m_strSource;
    if (nLine != 0)
    {
        strWhere += ":" + std::to_string(nLine);
    }
    throw CNV::ErrorC(8, StringC::FromUtf8(strWhere.empty() ? strText : strWhere + ": " + strText));
}

double ReaderC::Number(int nCode, const char* pszValue) const
{
    const std::optional<double> oValue = Dxf::RealValue(pszValue);
    if (!oValue)
    {
        Fail(m_nLine, "group " + std::to_string(nCode) + ": " + Quoted(pszValue) + " is no finite number");
    }
    return *oValue;
}

// The range is tested on the long before the cast, since 40000 would otherwise turn into another
// number without notice. Accepted are -32768 to 32767.
int16_t ReaderC::Integer(int nCode, const char* pszValue) const
{
    const std::optional<long> oValue = Dxf::IntegerValue(pszValue);
    if (!oValue || *oValue < std::numeric_limits<int16_t>::min() || *oValue > std::numeric_limits<int16_t>::max())
    {
        Fail(m_nLine, "group " + std::to_string(nCode) + ": " + Quoted(pszValue) + " is no 16-bit integer");
    }
    return static_cast<int16_t>(*oValue);
}

void ReaderC::Read(CNV::FileC& oFile, const std::function<bool()>& fnCancelled)
{
    m_strSource = oFile.GetPath();
    m_nLine = 0;
    for (;;)
    {
        const char* pszLine = oFile.ReadLine();
        if (pszLine == nullptr)
        {
            Fail(m_nLine, "the file ends without its EOF record: it is incomplete");
        }
        // Counts physical lines from 1, so the code line of a pair is odd and its value line even.
        // Messages about the code name this line; those raised while the value is processed name
        // the line after it.
        const unsigned int nCodeLine = ++m_nLine;
        std::string_view strCode(pszLine);
        if (nCodeLine == 1)
        {
            if (Dxf::IsBinary(strCode))
            {
                Fail(nCodeLine, "a binary DXF file; only ASCII DXF files are read");
            }
            // A byte order mark can stand only at the start of the file; left in place, it would
            // keep the first group code from being read as an integer.
            if (strCode.starts_with(UTF8_BOM))
            {
                strCode.remove_prefix(std::strlen(UTF8_BOM));
            }
        }
        const std::optional<int> oCode = Dxf::GroupCode(strCode);
        if (!oCode)
        {
            Fail(nCodeLine, "group code " + Quoted(Trimmed(strCode)) + " is no integer");
        }
        const int nCode = *oCode;
        const char* pszValue = oFile.ReadLine();
        if (pszValue == nullptr)
        {
            Fail(nCodeLine, "group code " + std::to_string(nCode) + " has no value line");
        }
        ++m_nLine;
        // Must come before the test for EOF: the EOF record is what makes StartEntity complete and
        // deliver the last entity.
        ProcessGroup(nCode, pszValue);
        if (nCode == 0 && Is(pszValue, "EOF"))
        {
            return;
        }
        // Asked after each pair; an empty function means no cancelling. A cancelled reading
        // returns normally, with the entity begun last not delivered, so the caller has to know by
        // itself that it cancelled.
        if (fnCancelled && fnCancelled())
        {
            return;
        }
    }
}

void ReaderC::ProcessGroup(const int& nCode, const char* pszValue)
{
    DataC& oData = *m_pData;
    if (pszValue == nullptr)
    {
        pszValue = "";
    }
    if (nCode == 0)
    {
        // Within a block no group 0 reaches StartEntity, so the entities of its definition are not
        // delivered as entities of the drawing. ENDBLK only ends this state and starts nothing
        // itself.
        if (oData.m_bInBlock)
        {
            if (Is(pszValue, "ENDBLK"))
            {
                oData.m_bInBlock = false;
            }
            return;
        }
        StartEntity(pszValue);
        return;
    }
    // The kind decides where a value goes. After an entity the processor declined the kind is 0,
    // so its groups are dropped here without being parsed, and a bad number in them raises no
    // error.
    if (oData.m_nKind >= 2 && oData.m_nKind <= 1023)
    {
        StoreEntityGroup(nCode, pszValue);
    }
    else if (oData.m_nKind == ENT_LAYER)
    {
        StoreLayerGroup(nCode, pszValue);
    }
}

// The vertices of an LWPOLYLINE share one height, group 38, which is put in as each is stored. It
// therefore has to be read before the group 10 of the second vertex, which stores the first. A
// point without an X is not stored.
void ReaderC::StorePendingLwVertex()
{
    DataC& oData = *m_pData;
    PointC& oPoint = oData.m_aPoints[0];
    if (oData.m_bElevationSeen)
    {
        oPoint.SetZ(oData.m_dElevation);
    }
    if (!GMP::IsEmptyValue(oPoint.GetX()))
    {
        AppendVertex(oPoint);
    }
}

void ReaderC::StartEntity(const char* pszValue)
{
    DataC& oData = *m_pData;
    // The last vertex has no further group 10 behind it to store it, so that happens here, before
    // CompleteEntity delivers the polyline.
    if (oData.m_bLwPolyline)
    {
        StorePendingLwVertex();
        oData.m_bLwPolyline = false;
        oData.m_bElevationSeen = false;
    }
    // At a SEQEND the polyline still counts as open, because CompleteEntity closes it further
    // down; hence the exception for that kind.
    if (oData.m_bPolylineOpen && oData.m_nKind != ENT_SEQEND && !Is(pszValue, "VERTEX") && !Is(pszValue, "SEQEND"))
    {
        // Its vertices would join the next polyline.
        Fail(m_nEntityLine, "the POLYLINE has no SEQEND before " + Quoted(pszValue));
    }
    // Completing comes before Recognise, which overwrites the kind that CompleteEntity chooses by.
    if (oData.m_nKind != 0)
    {
        CompleteEntity();
    }
    if (Recognise(pszValue))
    {
        if (oData.m_nKind != ENT_VERTEX && oData.m_nKind != ENT_SEQEND)
        {
            // m_nLine already stands on the value line, so the record begins one line earlier: 42
            // gives 41. VERTEX and SEQEND keep the line of their POLYLINE, which messages about it
            // then name. Without Read the count is 0 and stays 0.
            m_nEntityLine = m_nLine > 0 ? m_nLine - 1 : 0;
        }
        if (!m_pProcessor->OnEntity(oData.m_nKind))
        {
            // Skipped whole: its vertices and SEQEND are then no entities of their own.
            if (oData.m_nKind == ENT_POLYLINE)
            {
                oData.m_bPolylineOpen = false;
            }
            oData.m_nKind = 0;
        }
    }
}

bool ReaderC::Recognise(const char* pszValue)
{
    DataC& oData = *m_pData;
    oData.m_bExtendedData = false;
    static constexpr struct
    {
        const char* pszName;
        int nKind;
    } SIMPLE[] = {{"POINT", ENT_POINT}, {"INSERT", ENT_INSERT}, {"LINE", ENT_LINE},    {"ARC", ENT_ARC},
                  {"CIRCLE", ENT_CIRCLE}, {"SEQEND", ENT_SEQEND}, {"LAYER", ENT_LAYER}, {"BLOCK", ENT_BLOCK},
                  {"3DFACE", ENT_3DFACE}, {"POLYLINE", ENT_POLYLINE}, {"LWPOLYLINE", ENT_LWPOLYLINE}};
    if (Is(pszValue, "VERTEX"))
    {
        // Looks at the kind before it is replaced: a VERTEX counts only directly after a POLYLINE
        // or another VERTEX. After a declined polyline the kind is 0, so its vertices are passed
        // over too.
        const bool bInPolyline = oData.m_nKind == ENT_POLYLINE || oData.m_nKind == ENT_VERTEX;
        oData.m_nKind = bInPolyline ? ENT_VERTEX : ENT_NONE;
        return bInPolyline;
    }
    oData.m_nKind = ENT_NONE;
    for (const auto& oEntry : SIMPLE)
    {
        if (Is(pszValue, oEntry.pszName))
        {
            oData.m_nKind = oEntry.nKind;
        }
    }
    switch (oData.m_nKind)
    {
    case ENT_NONE: return false;
    case ENT_BLOCK: oData.m_bInBlock = true; break;
    case ENT_POLYLINE:
        oData.m_bPolylineOpen = true;
        oData.m_bMesh = false;
        [[fallthrough]];
    case ENT_3DFACE:
    case ENT_LWPOLYLINE:
        // Vertices left from an earlier entity would become part of this one, so whatever delivers
        // or drops a polyline has to clear the vector.
        UTL_VERIFY(GetData()->m_PolylineVector.size() == 0);
        if (oData.m_nKind == ENT_LWPOLYLINE)
        {
            oData.m_bLwPolyline = true;
            oData.m_bElevationSeen = false;
        }
        break;
    default: break;
    }
    return true;
}

void ReaderC::StoreEntityGroup(int nCode, const char* pszValue)
{
    DataC& oData = *m_pData;
    const bool bLw = oData.m_nKind == ENT_LWPOLYLINE;
    switch (nCode)
    {
    case 2: oData.m_oAttributes.SetName(pszValue); break;
    case 5: oData.m_oAttributes.SetHandle(pszValue); break;
    case 8: oData.m_oAttributes.SetLayerName(pszValue); break;
    case 10:
    {
        const double dX = Number(nCode, pszValue) * m_dScaleX;
        PointC& oPoint = oData.m_aPoints[0];
        // In an LWPOLYLINE each group 10 begins a vertex. With 10=0, 20=0, 10=5, 20=0 the second
        // 10 finds an X present, stores (0, 0) and starts afresh with X 5; StartEntity stores that
        // one later.
        if (oData.m_bLwPolyline && !GMP::IsEmptyValue(oPoint.GetX()))
        {
            StorePendingLwVertex();
            oPoint.Reset();
        }
        oPoint.SetX(dX);
        break;
    }
    case 11:
    case 12:
    case 13: oData.m_aPoints[nCode - 10].SetX(Number(nCode, pszValue) * m_dScaleX); break;
    case 20:
    case 21:
    case 22:
    case 23: oData.m_aPoints[nCode - 20].SetY(Number(nCode, pszValue) * m_dScaleY); break;
    case 30:
    case 31:
    case 32:
    case 33: oData.m_aPoints[nCode - 30].SetZ(Number(nCode, pszValue) * m_dScaleZ); break;
    case 38:
        if (bLw)
        {
            oData.m_dElevation = Number(nCode, pszValue) * m_dScaleZ;
            oData.m_bElevationSeen = true;
        }
        break;
    case 40: oData.m_oArc.m_dRadius = Number(nCode, pszValue) * m_dScaleZ; break;
    case 42:
        if (bLw || oData.m_nKind == ENT_VERTEX)
        {
            // A mirrored axis turns every arc the other way.
            const double dSense = (m_dScaleX < 0.0 ? -1.0 : 1.0) * (m_dScaleY < 0.0 ? -1.0 : 1.0);
            // With only X mirrored a bulge of 0.5 becomes -0.5; with both axes mirrored the signs
            // cancel, as that is a half turn and keeps the sense.
            oData.m_aPoints[0].SetBulge(Number(nCode, pszValue) * dSense);
        }
        break;
    case 50: oData.m_oArc.m_dStartAngle = Number(nCode, pszValue) * DEGREES; break;
    case 51: oData.m_oArc.m_dEndAngle = Number(nCode, pszValue) * DEGREES; break;
    case 62: oData.m_oAttributes.SetColour(Integer(nCode, pszValue)); break;
    case 70:
        // Group 70 of a VERTEX has bits of its own and must not change the polyline's flags. For a
        // POLYLINE, 9 is 8 + 1: closed and three-dimensional, and no mesh, since 9 & 80 is 0.
        if (bLw || oData.m_nKind == ENT_POLYLINE)
        {
            const int16_t nFlags = Integer(nCode, pszValue);
            if ((nFlags & 1) != 0)
            {
                oData.m_oPolyline.SetClosed(true);
            }
            oData.m_b2D = (nFlags & 8) == 0;
            // 16: a polygon mesh, 64: a polyface mesh.
            oData.m_bMesh = !bLw && (nFlags & (16 | 64)) != 0;
        }
        break;
    case 210: oData.m_oExtrusion.SetX(Number(nCode, pszValue)); break;
    case 220: oData.m_oExtrusion.SetY(Number(nCode, pszValue)); break;
    case 230: oData.m_oExtrusion.SetZ(Number(nCode, pszValue)); break;
    // Matters for an INSERT only: CompleteEntity does not deliver one that carries extended data.
    // Recognise clears the mark for each new record.
    case 1001: oData.m_bExtendedData = true; break;
    default: break;
    }
}

// A colour is taken only once the entry counts as started; a group 62 before that is ignored
// without being parsed.
void ReaderC::StoreLayerGroup(int nCode, const char* pszValue)
{
    LayerTableDataC& oEntry = m_pData->m_oLayers.GetCurrent();
    if (nCode == 2)
    {
        oEntry.SetName(pszValue);
    }
    else if (nCode == 62 && oEntry.IsStarted())
    {
        oEntry.SetColour(Integer(nCode, pszValue));
    }
}

void ReaderC::RequireDirection(const ExtrusionC& oExtrusion) const
{
    if (!oExtrusion.HasDirection())
    {
        Fail(m_nEntityLine, std::string(KindName(m_pData->m_nKind)) + " on layer " +
                                Quoted(m_pData->m_oAttributes.GetLayerName()) +
                                ": the extrusion (0, 0, 0) gives no direction");
    }
}

void ReaderC::CompleteEntity()
{
    DataC& oData = *m_pData;
    m_pProcessor->OnEntity(oData.m_nKind);
    AttributesC& oAttributes = oData.m_oAttributes;
    PointC& oPoint = oData.m_aPoints[0];
    // Resolved on completion, when both colour and layer are known whatever the order of their
    // groups. The layer table must have been read by then.
    const auto ResolveRgb = [&] { oAttributes.SetRgb(oData.m_oLayers.GetRgb(oAttributes.GetColour(), oAttributes.GetLayerName())); };
    switch (oData.m_nKind)
    {
    case ENT_POINT:
        ResolveRgb();
        oPoint.Assign(oAttributes);
        m_pProcessor->OnPoint(oPoint);
        break;
    case ENT_INSERT:
        if (!oData.m_bExtendedData)
        {
            ResolveRgb();
            oPoint.Assign(oAttributes);
            oPoint.SetExtrusion(oData.m_oExtrusion);
            m_pProcessor->OnInsert(oPoint);
        }
        break;
    case ENT_LINE:
    {
        ResolveRgb();
        LineC oLine(oData.m_aPoints[0], oData.m_aPoints[1]);
        oLine.Assign(oAttributes);
        m_pProcessor->OnLine(oLine);
        break;
    }
    case ENT_ARC: CompleteArc(false); break;
    case ENT_CIRCLE: CompleteArc(true); break;
    case ENT_VERTEX:
        ResolveRgb();
        oPoint.Assign(oAttributes);
        // The extrusion is that of the POLYLINE header, still in place because header and vertices
        // return below without ResetEntity. Flags and elevation last until SEQEND in the same way.
        if (oData.m_b2D)
        {
            oPoint.SetExtrusion(oData.m_oExtrusion);
            // A 2D polyline at an elevation has its vertices there, as DXF defines it (writers put
            // 0 in the vertices then); at elevation 0 the vertices keep the heights they carry.
            if (!GMP::IsEmptyValue(oData.m_dPolylineElevation) && oData.m_dPolylineElevation != 0.0)
            {
                oPoint.SetZ(oData.m_dPolylineElevation);
            }
        }
        AppendVertex(oPoint);
        oPoint.Reset();
        return;
    case ENT_POLYLINE:
        ResolveRgb();
        oData.m_oPolyline.Assign(oAttributes);
        oData.m_dPolylineElevation = oPoint.GetZ();
        // The header's point is no vertex.
        oPoint.Reset();
        return;
    case ENT_SEQEND:
        if (oData.m_bPolylineOpen && oData.m_bMesh)
        {
            oData.m_bPolylineOpen = false;
            m_pProcessor->OnLeftOut("POLYLINE", oData.m_oPolyline, m_nEntityLine, "a mesh is no line");
            oData.m_oPolyline.Reset();
            oData.m_PolylineVector.clear();
        }
        else if (oData.m_bPolylineOpen)
        {
            oData.m_bPolylineOpen = false;
            // DXF gives the vertices of a 3D polyline in world coordinates, so the extrusion read
            // is applied to a 2D one only.
            DeliverPolyline(oData.m_b2D ? oData.m_oExtrusion : ExtrusionC());
        }
        break;
    case ENT_LWPOLYLINE:
        ResolveRgb();
        oData.m_oPolyline.Assign(oAttributes);
        DeliverPolyline(oData.m_oExtrusion);
        break;
    case ENT_3DFACE: CompleteFace(); break;
    case ENT_LAYER:
    {
        LayerTableDataC& oEntry = oData.m_oLayers.GetCurrent();
        if (oEntry.IsNameChanged())
        {
            oData.m_oLayers.Add(oEntry.GetName(), oEntry.GetColour());
            m_pProcessor->OnLayer(oEntry.GetName().c_str());
        }
        oEntry.Reset();
        break;
    }
    default: return;
    }
    oData.ResetEntity();
}

void ReaderC::CompleteArc(bool bCircle)
{
    DataC& oData = *m_pData;
    AttributesC& oAttributes = oData.m_oAttributes;
    oAttributes.SetRgb(oData.m_oLayers.GetRgb(oAttributes.GetColour(), oAttributes.GetLayerName()));
    RequireDirection(oData.m_oExtrusion);
    ArcDataC& oArcData = oData.m_oArc;
    oArcData.SetCentre(oData.m_aPoints[0]);
    double dRadius = oArcData.m_dRadius;
    double dStart = bCircle ? 0.0 : oArcData.m_dStartAngle;
    double dEnd = bCircle ? 2.0 * PI : oArcData.m_dEndAngle;
    if (bCircle)
    {
        dRadius = std::fabs(dRadius);
    }
    // A mirrored axis mirrors the angles: the arc still runs counter-clockwise, between the
    // mirrored ends.
    if (m_dScaleX < 0.0)
    {
        // An arc from 30 to 90 degrees becomes 90 to 150: the ends are swapped, then each is taken
        // from 180. Without the swap it would run from 150 round to 90, the complement of the arc
        // meant.
        std::swap(dStart, dEnd);
        dStart = PI - dStart;
        dEnd = PI - dEnd;
    }
    if (m_dScaleY < 0.0)
    {
        std::swap(dStart, dEnd);
        dStart = -dStart;
        dEnd = -dEnd;
    }
    ArcC oArc;
    oArc.Assign(oAttributes);
    oArc.SetExtrusion(oData.m_oExtrusion);
    if (oData.m_oExtrusion.IsTilted())
    {
        m_pProcessor->OnLeftOut(KindName(oData.m_nKind), oAttributes, m_nEntityLine, TILTED_ARC);
        oArcData.Reset();
        return;
    }
    // Tests the values as read, because the local copies may have been through the mirroring
    // arithmetic. A circle needs its radius only, an arc both angles as well.
    const bool bComplete = !GMP::IsEmptyValue(oArcData.m_dRadius) && !GMP::IsEmptyValue(oArcData.m_dStartAngle) &&
                           !GMP::IsEmptyValue(oArcData.m_dEndAngle);
    if ((bCircle || bComplete) && !GMP::IsEmptyValue(oArcData.m_dRadius) &&
        oArc.SetFromCentre(oArcData.GetCentre(), dRadius, dStart, dEnd) == 0)
    {
        m_pProcessor->OnArc(oArc);
    }
    oArcData.Reset();
}

void ReaderC::CompleteFace()
{
    DataC& oData = *m_pData;
    std::array<PointC, 4>& aCorners = oData.m_aPoints;
    if (aCorners[0].IsEmpty() || aCorners[1].IsEmpty() || aCorners[2].IsEmpty())
    {
        return;
    }
    // True means the processor has taken the face itself; otherwise its outline is delivered as a
    // closed polyline.
    if (m_pProcessor->OnFace(oData.m_oAttributes, aCorners[0], aCorners[1], aCorners[2]))
    {
        return;
    }
    AttributesC& oAttributes = oData.m_oAttributes;
    oAttributes.SetRgb(oData.m_oLayers.GetRgb(oAttributes.GetColour(), oAttributes.GetLayerName()));
    oData.m_oPolyline.Assign(oAttributes);
    for (int i = 0; i < 3; ++i)
    {
        AppendVertex(aCorners[i]);
    }
    const PointC& oFourth = aCorners[3];
    const PointC& oThird = aCorners[2];
    // DXF writes a triangle with its fourth corner equal to the third. Such a corner is left out,
    // giving the outline 1, 2, 3, 1 instead of 1, 2, 3, 4, 1.
    if (!oFourth.IsEmpty() &&
        (oFourth.GetX() != oThird.GetX() || oFourth.GetY() != oThird.GetY() || oFourth.GetZ() != oThird.GetZ()))
    {
        AppendVertex(oFourth);
    }
    AppendVertex(aCorners[0]);
    oData.m_oPolyline.SetClosed(true);
    // Built directly and not through DeliverPolyline, which would append the first corner a second
    // time once the polyline is closed. The corners are world coordinates, hence the default
    // extrusion.
    if (BuildPolyline(ExtrusionC()))
    {
        m_pProcessor->OnPolyline(oData.m_oPolyline);
    }
    oData.m_oPolyline.Reset();
    oData.m_PolylineVector.clear();
}

void ReaderC::DeliverPolyline(const ExtrusionC& oExtrusion)
{
    DataC& oData = *m_pData;
    RequireDirection(oExtrusion);
    std::vector<VertexRecordS>& vecVertices = oData.m_PolylineVector;
    if (oExtrusion.IsTilted() &&
        std::any_of(vecVertices.begin(), vecVertices.end(), [](const VertexRecordS& o) { return o.dBulge != 0.0; }))
    {
        // A POLYLINE is delivered at its SEQEND.
        m_pProcessor->OnLeftOut(oData.m_nKind == ENT_SEQEND ? "POLYLINE" : KindName(oData.m_nKind), oData.m_oPolyline,
                                m_nEntityLine, TILTED_ARC);
        oData.m_oPolyline.Reset();
        vecVertices.clear();
        return;
    }
    if (oData.m_oPolyline.IsClosed() && !vecVertices.empty())
    {
        // The closing segment starts at the last vertex and takes its bulge from there; the bulge
        // of this copy is not used. If the last vertex already lies on the first, the copy gives
        // no further segment.
        vecVertices.push_back(vecVertices.front());
    }
    if (BuildPolyline(oExtrusion))
    {
        m_pProcessor->OnPolyline(oData.m_oPolyline);
    }
    oData.m_oPolyline.Reset();
    vecVertices.clear();
}

GMP::RefCountPtrC<GMP::SegmentC> ReaderC::SegmentBetween(PointC& oFrom, PointC& oTo)
{
    // Made as the polyline keeps it, without an entity of its own to copy it from; a bulge
    // too small to bend the segment gives a straight.
    if (oFrom.GetBulge() != 0.0)
    {
        ArcC oArc;
        oArc.SetExtrusion(oFrom.GetExtrusion());
        if (oArc.SetFromBulge(oFrom, oTo, oFrom.GetBulge()) == 0)
        {
            return GMP::RefCountPtrC<GMP::SegmentC>(new GMP::CircularArcC(oArc));
        }
    }
    return GMP::RefCountPtrC<GMP::SegmentC>(new PooledLineC(oFrom.GetWcsPoint(), oTo.GetWcsPoint()));
}

bool ReaderC::BuildPolyline(const ExtrusionC& oExtrusion)
{
    DataC& oData = *m_pData;
    const std::vector<VertexRecordS>& vecVertices = oData.m_PolylineVector;
    if (vecVertices.size() < 2)
    {
        return false;
    }
    // The ends of a segment take turns: the end of one is the start of the next, its world
    // point already known.
    std::array<PointC, 2> aEnds{PointC(vecVertices[0]), PointC()};
    // Set once for both ends, so the loop relies on SetRecord leaving the extrusion as it is.
    for (PointC& oEnd : aEnds)
    {
        oEnd.SetExtrusion(oExtrusion);
    }
    for (size_t i = 1; i < vecVertices.size(); ++i)
    {
        // For i = 1 the segment runs from end 0 to end 1, for i = 2 from end 1 to end 0, which is
        // overwritten with vertex 2. The roles also change when no segment is added, so the next
        // one starts at the later vertex.
        PointC& oFrom = aEnds[(i - 1) % 2];
        PointC& oTo = aEnds[i % 2];
        oTo.SetRecord(vecVertices[i]);
        // A repeated vertex gives no segment.
        if (oFrom.GetWcsPoint().IsFartherThan2D(oTo.GetWcsPoint(), 0.0))
        {
            // The message counts vertices from 1; in a closed polyline of four, the repeated first
            // vertex is number 5.
            if (oData.m_oPolyline.AddSegment(SegmentBetween(oFrom, oTo)) < 0)
            {
                Fail(m_nEntityLine, std::string(KindName(oData.m_nKind)) + " on layer " +
                                        Quoted(oData.m_oAttributes.GetLayerName()) + ": no segment reaches its vertex " +
                                        std::to_string(i + 1));
            }
        }
    }
    // False when all vertices coincide in plan, and the callers then deliver nothing.
    return oData.m_oPolyline.GetSegmentCount() > 0;
}
} // namespace DXF
