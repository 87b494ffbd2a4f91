/*
 * Stores a parsed LandXML design in a job database as features, records and points. Alignments
 * become line features whose exact elements hang below them as records, while the feature itself
 * carries a polyline for drawing. A road design adds layers below an application object, and these
 * refer to the lines by the ids the database gave them, so lines are written first. Surfaces,
 * points and plan features are written independently and can be limited to one collection.
 * Same-named lines, surfaces and plan features are removed before the new ones go in, whereas a
 * road design replaces the whole previous one. Numbers that are not finite are refused with an
 * exception for alignments and surfaces.
 */
#include "LandXmlToJbX/JobWriterC.h"

#include "KRT/RoadJobLayout.h"
#include "KRT/TerrainModelBlocksC.h"
#include "LandXmlToJbX/LandXmlErrorC.h"
#include "LandXmlToJbX/PlanGeometryC.h"
#include "LandXmlToJbX/ProfileGeometryC.h"
#include "GMP/Area2DC.h"
#include "GMP/CircularArcC.h"
#include "GMP/LineC.h"
#include "GMP/Polyline2DC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbFeatureC.h"
#include "ODM/DbPointS.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>

namespace LandXmlToJbX
{
namespace RJL = KRT::RoadJobLayout;

namespace
{
// Pads the index with zeros to a fixed width, so that codes sort as text in the order of their
// index. With a width of 4, index 7 gives "0007" and sorts before "0012"; unpadded, "12" would
// come before "7".
std::string Code(size_t nIndex)
{
    char szCode[16];
    std::snprintf(szCode, sizeof(szCode), "%0*zu", RJL::CODE_DIGITS, nIndex);
    return szCode;
}

StringC Wide(const std::string& strUtf8)
{
    return StringC::FromUtf8(strUtf8);
}

// The coordinates of a LandXML file are grid coordinates.
constexpr short COORDINATES_GRID = 3;
constexpr long LINE_TYPE_PLAIN = 1;
constexpr long STATE_STORED = 1;

// A null pointer means no filter and lets each element through; otherwise the collection name must
// match exactly.
bool InCollection(const std::string& strCollection, const std::string* pstrCollection)
{
    return pstrCollection == nullptr || strCollection == *pstrCollection;
}

// A missing height is stored as undefined and not as zero, which would read as a real height.
GMP::Point3DC ShapePoint(const LandXmlDesignC::PlanPointS& oPoint, bool bHeight, double dHeight)
{
    return GMP::Point3DC(oPoint.dEast, oPoint.dNorth, bHeight ? dHeight : GMP::UNDEFINED_DOUBLE);
}

// The caller owns the segment. An arc is built from the centre, radius, length and turning
// direction as well as its ends, because two end points alone do not tell which arc is meant. A
// result other than GMP_S_OK throws, so no half-made arc is returned.
std::unique_ptr<GMP::SegmentC> ShapeSegment(const LandXmlDesignC::FeatureSegmentS& oSegment)
{
    const GMP::Point3DC oFrom = ShapePoint(oSegment.oStart, oSegment.bStartHeight, oSegment.dStartHeight);
    const GMP::Point3DC oTo = ShapePoint(oSegment.oEnd, oSegment.bEndHeight, oSegment.dEndHeight);
    if (!oSegment.bArc)
        return std::make_unique<GMP::LineC>(oFrom, oTo);
    auto poArc = std::make_unique<GMP::CircularArcC>();
    if (poArc->CreateExact(oFrom, oTo, GMP::Point3DC(oSegment.oCentre.dEast, oSegment.oCentre.dNorth), oSegment.dRadius,
                           oSegment.dLength, oSegment.bClockwise) != GMP::GMP_S_OK)
        throw std::runtime_error("an arc of a plan feature cannot be made from its start, end and centre");
    return poArc;
}

// The setters from here on fix the type and unit kind of a field in one place. Choosing the wrong
// one stores the same number under another unit kind.
void SetLength(ODM::DbGenericResultC& oRecord, const char* pszKey, double dValue)
{
    oRecord.SetField(pszKey, ODM::DbVariantC(ODM::VT_Double, dValue, ODM::UK_Length));
}

void SetAngle(ODM::DbGenericResultC& oRecord, const char* pszKey, double dValue)
{
    oRecord.SetField(pszKey, ODM::DbVariantC(ODM::VT_Double, dValue, ODM::UK_Angle));
}

// For values stored without a unit kind, such as grades and curvatures.
void SetNumber(ODM::DbGenericResultC& oRecord, const char* pszKey, double dValue)
{
    oRecord.SetField(pszKey, ODM::DbVariantC(ODM::VT_Double, dValue, ODM::UK_None));
}

void SetShort(ODM::DbGenericResultC& oRecord, const char* pszKey, short nValue)
{
    oRecord.SetField(pszKey, ODM::DbVariantC(ODM::VT_Short, nValue, 0));
}

void SetText(ODM::DbGenericResultC& oRecord, const char* pszKey, const std::string& strUtf8)
{
    oRecord.SetField(pszKey, ODM::DbVariantC(ODM::VT_WText, Wide(strUtf8).GetWStr(), -1));
}

void SetId(ODM::DbGenericResultC& oRecord, const char* pszKey, unsigned long ulId)
{
    oRecord.SetField(pszKey, ODM::DbVariantC(ODM::VT_UniqueId, ulId, 0));
}

// The kinds are stored as the numeric values of their enumerators, so renumbering those
// enumerators would change the meaning of records already in a job. The same holds for the kinds
// of vertical and profile elements.
void WriteHz(ODM::DbGenericResultC& oRecord, const LandXmlDesignC::HzElementS& e)
{
    SetShort(oRecord, RJL::FLD_KIND, static_cast<short>(e.eKind));
    SetShort(oRecord, RJL::FLD_SPIRAL, static_cast<short>(e.eSpiral));
    SetLength(oRecord, RJL::FLD_STATION, e.dStation);
    SetLength(oRecord, RJL::FLD_LENGTH, e.dLength);
    SetLength(oRecord, RJL::FLD_START_EAST, e.oStart.dEast);
    SetLength(oRecord, RJL::FLD_START_NORTH, e.oStart.dNorth);
    SetAngle(oRecord, RJL::FLD_START_DIR, e.dStartDirection);
    SetNumber(oRecord, RJL::FLD_START_CURV, e.dStartCurvature);
    SetNumber(oRecord, RJL::FLD_END_CURV, e.dEndCurvature);
    SetLength(oRecord, RJL::FLD_END_EAST, e.oEnd.dEast);
    SetLength(oRecord, RJL::FLD_END_NORTH, e.oEnd.dNorth);
    SetAngle(oRecord, RJL::FLD_END_DIR, e.dEndDirection);
}

void WriteVt(ODM::DbGenericResultC& oRecord, const LandXmlDesignC::VtElementS& e)
{
    SetShort(oRecord, RJL::FLD_KIND, static_cast<short>(e.eKind));
    SetLength(oRecord, RJL::FLD_STATION, e.dStation);
    SetLength(oRecord, RJL::FLD_LENGTH, e.dLength);
    SetLength(oRecord, RJL::FLD_START_HEIGHT, e.dStartHeight);
    SetNumber(oRecord, RJL::FLD_START_GRADE, e.dStartGrade);
    SetNumber(oRecord, RJL::FLD_END_GRADE, e.dEndGrade);
    SetLength(oRecord, RJL::FLD_RADIUS, e.dRadius);
}

// Shortest decimal form that reads back to the same double.
[[noreturn]] void ThrowNotComputable(const LandXmlDesignC::AlignmentS& oAlignment)
{
    throw std::runtime_error("the geometry of the alignment \"" + LandXmlErrorC::Excerpt(oAlignment.strName) +
                             "\" cannot be computed from its numbers");
}

// Whatever reader made the design, no number that is not finite is stored.
void RequireFinite(const LandXmlDesignC::AlignmentS& oAlignment)
{
    // Throws at the first value that is NaN or infinite. WriteLineFeature calls this before it
    // inserts anything, so a bad alignment leaves no feature of its own behind.
    auto Check = [&](std::initializer_list<double> lstValues) {
        for (const double dValue : lstValues)
            if (!std::isfinite(dValue))
                ThrowNotComputable(oAlignment);
    };
    Check({oAlignment.dStartStation, oAlignment.dLength});
    for (const LandXmlDesignC::HzElementS& e : oAlignment.vecHz)
        Check({e.dStation, e.dLength, e.oStart.dEast, e.oStart.dNorth, e.dStartDirection, e.dStartCurvature,
               e.dEndCurvature, e.oEnd.dEast, e.oEnd.dNorth, e.dEndDirection});
    for (const LandXmlDesignC::VtElementS& e : oAlignment.vecVt)
        Check({e.dStation, e.dLength, e.dStartHeight, e.dStartGrade, e.dEndGrade, e.dRadius});
    for (const LandXmlDesignC::StationEquationS& e : oAlignment.vecStaEquations)
        Check({e.dInternal, e.dBack, e.dAhead});
    for (const LandXmlDesignC::ProfElementS& e : oAlignment.vecProfile)
        Check({e.dStartX, e.dStartY, e.dEndX, e.dEndY, e.dRadius});
    for (const LandXmlDesignC::PlanPointS& p : oAlignment.vecChord)
        Check({p.dEast, p.dNorth});
}

// The drawn plan of a design profile: its chord across the alignment.
std::vector<ODM::DbVertexS> ChordVertices(const LandXmlDesignC::AlignmentS& oProfile)
{
    // Only the plan position is set; the height of each vertex keeps its default.
    std::vector<ODM::DbVertexS> vecVertices;
    for (const LandXmlDesignC::PlanPointS& p : oProfile.vecChord)
    {
        ODM::DbVertexS oVertex;
        oVertex.m_dEast = p.dEast;
        oVertex.m_dNorth = p.dNorth;
        vecVertices.push_back(oVertex);
    }
    return vecVertices;
}

// The polyline that stands for an alignment where only vertices can be kept.
std::vector<ODM::DbVertexS> Vertices(const LandXmlDesignC::AlignmentS& oAlignment)
{
    std::vector<ODM::DbVertexS> vecVertices;
    // Places one vertex at dDist along the element. The height comes from the vertical elements at
    // the matching station: an element starting at station 200 with dDist 25 is asked for its
    // height at 225.
    auto Add = [&](const LandXmlDesignC::HzElementS& e, double dDist) {
        const LandXmlDesignC::PlanPointS oPoint = PlanGeometryC::PointAt(e, dDist, nullptr);
        ODM::DbVertexS oVertex;
        oVertex.m_dEast = oPoint.dEast;
        oVertex.m_dNorth = oPoint.dNorth;
        double dHeight = 0.0;
        // Where the vertical elements give no height, the vertex keeps its default height, and the
        // local 0.0 serves only to pass the finite check below.
        if (ProfileGeometryC::HeightAt(oAlignment.vecVt, e.dStation + dDist, &dHeight))
            oVertex.m_dHeight = dHeight;
        // Checked again although the inputs passed RequireFinite, since arithmetic on finite
        // numbers can still overflow or yield NaN.
        if (!std::isfinite(oVertex.m_dEast) || !std::isfinite(oVertex.m_dNorth) || !std::isfinite(dHeight))
            ThrowNotComputable(oAlignment);
        vecVertices.push_back(oVertex);
    };
    for (const LandXmlDesignC::HzElementS& e : oAlignment.vecHz)
    {
        const size_t nChords = PlanGeometryC::ChordCount(e);
        // Tested before the loop, so that an extreme length or radius cannot fill memory with
        // vertices.
        if (nChords > PlanGeometryC::MAX_CHORDS)
            throw std::runtime_error("the alignment \"" + LandXmlErrorC::Excerpt(oAlignment.strName) +
                                     "\" has an element whose length or radius is beyond what a road can have");
        // The end of an element is left out here because the next element starts there. With
        // length 100 and 4 chords the distances are 0, 25, 50 and 75.
        for (size_t i = 0; i < nChords; ++i)
            Add(e, e.dLength * static_cast<double>(i) / static_cast<double>(nChords));
    }
    // Closes the polyline with the end of the last element, the one end that no following element
    // supplies. This needs at least one horizontal element, as back() on an empty vector is
    // undefined.
    Add(oAlignment.vecHz.back(), oAlignment.vecHz.back().dLength);
    return vecVertices;
}
} // namespace

// Writes each kind of element to its own table below oOwner. The codes restart at zero in each
// table and follow the order of the vectors, so the sequence of the elements is kept in the codes.
// An empty vector writes no records.
void JobWriterC::WriteElements(const ODM::DbObjectC& oOwner, const LandXmlDesignC::AlignmentS& oAlignment)
{
    for (size_t i = 0; i < oAlignment.vecHz.size(); ++i)
    {
        ODM::DbGenericResultC oRecord = m_oDatabase.CreateRecord(oOwner, RJL::TBL_HZ_ELEMENT, Code(i).c_str());
        WriteHz(oRecord, oAlignment.vecHz[i]);
    }
    for (size_t i = 0; i < oAlignment.vecVt.size(); ++i)
    {
        ODM::DbGenericResultC oRecord = m_oDatabase.CreateRecord(oOwner, RJL::TBL_VT_ELEMENT, Code(i).c_str());
        WriteVt(oRecord, oAlignment.vecVt[i]);
    }
    for (size_t i = 0; i < oAlignment.vecStaEquations.size(); ++i)
    {
        const LandXmlDesignC::StationEquationS& e = oAlignment.vecStaEquations[i];
        ODM::DbGenericResultC oRecord = m_oDatabase.CreateRecord(oOwner, RJL::TBL_STA_EQUATION, Code(i).c_str());
        SetLength(oRecord, RJL::FLD_INTERNAL, e.dInternal);
        SetLength(oRecord, RJL::FLD_BACK, e.dBack);
        SetLength(oRecord, RJL::FLD_AHEAD, e.dAhead);
        SetText(oRecord, RJL::FLD_DESCRIPTION, e.strDescription);
    }
    for (size_t i = 0; i < oAlignment.vecProfile.size(); ++i)
    {
        const LandXmlDesignC::ProfElementS& e = oAlignment.vecProfile[i];
        ODM::DbGenericResultC oRecord = m_oDatabase.CreateRecord(oOwner, RJL::TBL_PROF_ELEMENT, Code(i).c_str());
        SetShort(oRecord, RJL::FLD_KIND, static_cast<short>(e.eKind));
        SetLength(oRecord, RJL::FLD_START_X, e.dStartX);
        SetLength(oRecord, RJL::FLD_START_Y, e.dStartY);
        SetLength(oRecord, RJL::FLD_END_X, e.dEndX);
        SetLength(oRecord, RJL::FLD_END_Y, e.dEndY);
        SetLength(oRecord, RJL::FLD_RADIUS, e.dRadius);
    }
}

// Judges by stringline features alone; plain lines written by WriteLines do not count as a road
// design.
bool JobWriterC::HasRoadDesign() const
{
    return !m_oDatabase.FindFeatures(RJL::FEATURE_TYPE_STRINGLINE).empty();
}

void JobWriterC::RemoveRoadDesign()
{
    // Deletes the records but leaves the application object itself, which WriteRoadDesign then
    // finds and uses again. The stringlines go whatever their names, including those the new
    // design does not contain.
    for (const ODM::DbObjectC& oApp : m_oDatabase.FindApplications(RJL::DESIGN_APPLICATION_TYPE))
        for (ODM::DbGenericResultC& oRecord : m_oDatabase.ListRecords(oApp))
            oRecord.Delete();
    for (const ODM::DbObjectC& oRef : m_oDatabase.FindFeatures(RJL::FEATURE_TYPE_STRINGLINE))
        m_oDatabase.DeleteFeature(oRef);
}

// Shared by road designs and plain lines, which differ only in lType. The returned reference gives
// WriteRoadDesign the id that its layers store.
ODM::DbObjectC JobWriterC::WriteLineFeature(const LandXmlDesignC::AlignmentS& oAlignment, long lType)
{
    RequireFinite(oAlignment);
    ODM::DbFeatureC oFeature;
    oFeature.SetName(Wide(oAlignment.strName));
    oFeature.SetType(lType);
    // Profile elements mark a design profile, which is drawn by its chord. Anything else is drawn
    // along its horizontal elements, so an alignment without profile elements must have at least
    // one of those.
    oFeature.SetGeometry(ODM::DbFeatureC::GK_Polyline,
                         oAlignment.vecProfile.empty() ? Vertices(oAlignment) : ChordVertices(oAlignment));
    ODM::DbGenericResultC& oRecord = *oFeature.GetRecord();
    SetText(oRecord, RJL::FLD_DESCRIPTION, oAlignment.strDescription);
    SetLength(oRecord, RJL::FLD_START_STATION, oAlignment.dStartStation);
    SetLength(oRecord, RJL::FLD_LENGTH, oAlignment.dLength);
    // The feature has to be inserted before its elements are written, because their records need
    // the reference returned here as owner.
    const ODM::DbObjectC oRef = m_oDatabase.InsertFeature(oFeature);
    WriteElements(oRef, oAlignment);
    return oRef;
}

// Works in a fixed order: remove the old design, find or create the application, write all lines,
// then write the layers that point to them. Progress is reported once for each alignment; section
// lines and layers report none.
void JobWriterC::WriteRoadDesign(const LandXmlDesignC& oDesign, const ElementDoneT& fnDone)
{
    RemoveRoadDesign();
    const std::vector<ODM::DbObjectC> vecApps = m_oDatabase.FindApplications(RJL::DESIGN_APPLICATION_TYPE);
    const ODM::DbObjectC oApp =
        vecApps.empty() ? m_oDatabase.CreateApplication(ODM::DbApplicationC(
                              RJL::DESIGN_APPLICATION_NAME, RJL::DESIGN_VERSION, RJL::DESIGN_APPLICATION_TYPE))
                        : vecApps.front();

    // Maps line names to feature ids, with alignments and section lines sharing one set of names.
    // If a name occurs twice, both features are written but the layers refer to the later one.
    std::map<std::string, unsigned long> mapIds;
    for (const LandXmlDesignC::AlignmentS& oAlignment : oDesign.m_vecAlignments)
    {
        mapIds[oAlignment.strName] = WriteLineFeature(oAlignment, RJL::FEATURE_TYPE_STRINGLINE).GetId();
        if (fnDone)
            fnDone();
    }
    for (const LandXmlDesignC::AlignmentS& oLine : oDesign.m_vecSectionLines)
        mapIds[oLine.strName] = WriteLineFeature(oLine, RJL::FEATURE_TYPE_STRINGLINE).GetId();

    // A name without a written line gives id 0. The layer or member record is still written with
    // that id, and no error is raised.
    auto IdOf = [&](const std::string& strName) -> unsigned long {
        const auto it = mapIds.find(strName);
        return it == mapIds.end() ? 0 : it->second;
    };
    for (size_t i = 0; i < oDesign.m_vecLayers.size(); ++i)
    {
        const LandXmlDesignC::LayerS& oLayer = oDesign.m_vecLayers[i];
        ODM::DbGenericResultC oRecord = m_oDatabase.CreateRecord(oApp, RJL::TBL_LAYER, Code(i).c_str());
        SetText(oRecord, RJL::FLD_NAME, oLayer.strName);
        SetId(oRecord, RJL::FLD_CENTRELINE_ID, IdOf(oLayer.strCentreline));
        oRecord.SetField(RJL::FLD_SORTED, ODM::DbVariantC(ODM::VT_Bool, oLayer.bSorted, 0));
        // Written only when true, so a layer without this field is one whose profiles are not
        // rotated.
        if (oLayer.bRotateProfiles)
            oRecord.SetField(RJL::FLD_ROTATE_PROFILES, ODM::DbVariantC(ODM::VT_Bool, true, 0));
        for (size_t j = 0; j < oLayer.vecSuperelevations.size(); ++j)
        {
            const LandXmlDesignC::SuperelevationS& e = oLayer.vecSuperelevations[j];
            // Superelevations belong to the record of their layer, not to the application, so
            // their codes start at zero again for each layer.
            ODM::DbGenericResultC oSuper =
                m_oDatabase.CreateRecord(oRecord.GetHandle(), RJL::TBL_SUPERELEVATION, Code(j).c_str());
            SetLength(oSuper, RJL::FLD_STATION, e.dStation);
            SetAngle(oSuper, RJL::FLD_ROTATION, e.dRotation);
            SetLength(oSuper, RJL::FLD_ROT_POINT_OFFSET, e.dPointOffset);
            SetLength(oSuper, RJL::FLD_ROT_POINT_HEIGHT, e.dPointHeight);
        }
        // Each stringline is one member; a line the layer names among both lists is excluded,
        // as the road design importer names a rail layer's centreline (and its chainage
        // centreline, which may be the same line) in both.
        const std::set<std::string> setExcluded(oLayer.vecExcluded.begin(), oLayer.vecExcluded.end());
        // Names already written in this layer. Together with setExcluded it gives each name one
        // record and one role: included A, B and excluded B, C give A as included with index 0,
        // then B and C as excluded with 1 and 2.
        std::set<std::string> setWritten;
        size_t nLine = 0;
        auto AddLine = [&](const std::string& strName, short nRole) {
            if (!setWritten.insert(strName).second)
                return;
            // The index advances only for a line that is really written, so skipped duplicates
            // leave no gaps in the codes.
            ODM::DbGenericResultC oLine =
                m_oDatabase.CreateRecord(oRecord.GetHandle(), RJL::TBL_LAYER_LINE, Code(nLine++).c_str());
            SetId(oLine, RJL::FLD_LINE_ID, IdOf(strName));
            SetShort(oLine, RJL::FLD_ROLE, nRole);
        };
        for (const std::string& strName : oLayer.vecIncluded)
            if (setExcluded.count(strName) == 0)
                AddLine(strName, RJL::ROLE_Included);
        for (const std::string& strName : oLayer.vecExcluded)
            AddLine(strName, RJL::ROLE_Excluded);
    }
}

void JobWriterC::RemoveFeature(const std::string& strName, long lType)
{
    // Loops because several features may share a name and type. It ends when the search finds
    // nothing, so it relies on each deletion taking the feature out of the next search.
    while (true)
    {
        const ODM::DbObjectC oRef = m_oDatabase.FindFeature(Wide(strName), lType);
        if (oRef.IsNull())
            return;
        m_oDatabase.DeleteFeature(oRef);
    }
}

// Replaces lines by name and leaves the other lines of the job alone. A name repeated within the
// design ends up with its last alignment, since each removal also finds lines written earlier in
// this loop. Plan features use the same feature type, so they and these lines replace each other
// when their names match.
void JobWriterC::WriteLines(const LandXmlDesignC& oDesign, const ElementDoneT& fnDone)
{
    for (const LandXmlDesignC::AlignmentS& oAlignment : oDesign.m_vecAlignments)
    {
        RemoveFeature(oAlignment.strName, RJL::FEATURE_TYPE_LINE);
        WriteLineFeature(oAlignment, RJL::FEATURE_TYPE_LINE);
        if (fnDone)
            fnDone();
    }
}

void JobWriterC::WriteSurfaces(const LandXmlDesignC& oDesign, const ElementDoneT& fnDone,
                               const std::string* pstrCollection)
{
    for (const LandXmlDesignC::SurfaceS& oSurface : oDesign.m_vecSurfaces)
    {
        // Surfaces outside the collection are passed over before anything is removed, and they do
        // not report progress.
        if (!InCollection(oSurface.strCollection, pstrCollection))
            continue;
        RemoveFeature(oSurface.strName, RJL::FEATURE_TYPE_TERRAIN_MODEL);
        ODM::DbFeatureC oFeature;
        oFeature.SetName(Wide(oSurface.strName));
        oFeature.SetType(RJL::FEATURE_TYPE_TERRAIN_MODEL);
        // Inserted before the points and faces, because the block writer needs the reference of
        // the feature it fills.
        const ODM::DbObjectC oRef = m_oDatabase.InsertFeature(oFeature);
        SetText(*oFeature.GetRecord(), RJL::FLD_DESCRIPTION, oSurface.strDescription);

        KRT::TerrainModelBlocksC oBlocks(m_oDatabase, oRef);
        for (const LandXmlDesignC::SurfacePointS& oPoint : oSurface.vecPoints)
        {
            if (!std::isfinite(oPoint.dEast) || !std::isfinite(oPoint.dNorth) || !std::isfinite(oPoint.dHeight))
                throw std::runtime_error("the surface \"" + LandXmlErrorC::Excerpt(oSurface.strName) +
                                         "\" has a point whose numbers are not finite");
            oBlocks.AddPoint(oPoint.dEast, oPoint.dNorth, oPoint.dHeight);
        }
        // Faces follow only after all points of the surface have been added, and Finish comes
        // after both.
        for (const LandXmlDesignC::FaceS& oFace : oSurface.vecFaces)
            oBlocks.AddFace(oFace.an[0], oFace.an[1], oFace.an[2]);
        oBlocks.Finish();
        if (fnDone)
            fnDone();
    }
}

// Counts entries of the design, not points of the job: a name that occurs twice in the design and
// is held by the job counts twice. No collection filter applies here, unlike in WritePoints, so
// the count can exceed the points that a filtered write would skip.
long JobWriterC::CountHeldPoints(const LandXmlDesignC& oDesign) const
{
    long lHeld = 0;
    for (const LandXmlDesignC::CgPointS& oPoint : oDesign.m_vecPoints)
        if (!m_oDatabase.FindPoint(Wide(oPoint.strName)).IsNull())
            ++lHeld;
    return lHeld;
}

void JobWriterC::WritePoints(const LandXmlDesignC& oDesign, const ElementDoneT& fnDone,
                             const std::string* pstrCollection)
{
    for (const LandXmlDesignC::CgPointS& oPoint : oDesign.m_vecPoints)
    {
        if (!InCollection(oPoint.strCollection, pstrCollection))
            continue;
        // With m_bSkipHeldPoints set, a point the job already has stays as it is. Such a point
        // reports no progress, so fnDone may be called fewer times than there are points. Without
        // the flag, the point goes to StorePoint whether or not the name is held.
        if (m_bSkipHeldPoints && !m_oDatabase.FindPoint(Wide(oPoint.strName)).IsNull())
            continue;
        ODM::DbPointS oStored;
        oStored.m_strId = Wide(oPoint.strName);
        oStored.m_strCode = Wide(oPoint.strCode);
        oStored.m_strAnnotation = Wide(oPoint.strDescription);
        oStored.m_dEast = oPoint.dEast;
        oStored.m_dNorth = oPoint.dNorth;
        // Height and dimension must agree: a point with a height is stored with dimension 3, one
        // without gets an undefined height and dimension 2. A height of 0.0 with bHeight set
        // therefore remains a real height.
        oStored.m_dHeight = oPoint.bHeight ? oPoint.dHeight : ODM::DB_UNDEFINED_DOUBLE;
        oStored.m_nDimension = oPoint.bHeight ? 3 : 2;
        oStored.m_nCoordSystemKind = COORDINATES_GRID;
        // A destroyed point is still stored with its coordinates and only carries the removed
        // flag.
        oStored.m_ulFlags = oPoint.bDestroyed ? static_cast<unsigned long>(ODM::PF_Removed) : 0UL;
        m_oDatabase.StorePoint(oStored);
        if (fnDone)
            fnDone();
    }
}

void JobWriterC::WritePlanFeatures(const LandXmlDesignC& oDesign, const ElementDoneT& fnDone,
                                   const std::string* pstrCollection)
{
    for (const LandXmlDesignC::PlanFeatureS& oPlanFeature : oDesign.m_vecPlanFeatures)
    {
        if (!InCollection(oPlanFeature.strCollection, pstrCollection))
            continue;
        // Clears the name among all features of the line type, which includes lines written from
        // alignments.
        RemoveFeature(oPlanFeature.strName, RJL::FEATURE_TYPE_LINE);
        WritePlanFeature(oPlanFeature);
        if (fnDone)
            fnDone();
    }
}

void JobWriterC::WritePlanFeature(const LandXmlDesignC::PlanFeatureS& oPlanFeature)
{
    GMP::Polyline2DC oLine;
    GMP::Area2DC oArea;
    // A closed feature is built as an area and an open one as a polyline, both through their
    // common base. The cast gives the two branches one type; without it the conditional would not
    // compile, and oShape must refer to the real object, not to a copy.
    GMP::PolycurveC& oShape = oPlanFeature.IsClosed() ? static_cast<GMP::PolycurveC&>(oArea) : oLine;
    // Segments go in one by one in file order. Each is a temporary that is destroyed once its
    // AddSegment call is over, and the first one refused stops the feature before it is inserted.
    for (const LandXmlDesignC::FeatureSegmentS& oSegment : oPlanFeature.vecSegments)
        if (oShape.AddSegment(*ShapeSegment(oSegment)) != GMP::GMP_S_OK)
            throw std::runtime_error("the plan feature \"" + LandXmlErrorC::Excerpt(oPlanFeature.strName) +
                                     "\" has an element that cannot be stored");
    ODM::DbFeatureC oFeature;
    oFeature.SetName(Wide(oPlanFeature.strName));
    oFeature.SetType(RJL::FEATURE_TYPE_LINE);
    // As the geometry toolkit stores its own lines, so that it takes these as references.
    oFeature.SetLineType(LINE_TYPE_PLAIN);
    oFeature.SetState(STATE_STORED);
    oFeature.SetShape(oShape);
    // The code is set only when the design gives one; otherwise the feature keeps its default.
    if (!oPlanFeature.strCode.empty())
        oFeature.SetCode(Wide(oPlanFeature.strCode));
    m_oDatabase.InsertFeature(oFeature);
}

// Acts on the job itself, independently of the design that is written into it.
void JobWriterC::SetJobSubKind(short nSubKind)
{
    m_oDatabase.GetJob().SetSubKind(nSubKind);
}
} // namespace LandXmlToJbX
