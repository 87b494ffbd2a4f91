/*
 * Turns the records of a road job into plain structures, without building any geometry. Layers are
 * found under the design applications, while stringlines and terrain models are features with
 * their own tables of elements or number blocks. ReadStringline takes the stored elements first
 * and falls back on the feature's drawn vertices when there are none. Terrain models are read in
 * two steps, names first and blocks on demand, and ReadTerrainModels does both at once. A field
 * that is absent reads as zero, false or empty text instead of failing the record.
 */
#include "KRT/RoadJobReaderC.h"

#include "KRT/RoadJobLayout.h"
#include "ODM/DbDatabaseC.h"
#include "UTL/Report.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace KRT
{
namespace RJL = RoadJobLayout;

namespace
{
// A missing field cannot be told from a stored zero. For a curvature that means a straight end:
// the builder takes zero as an undefined radius.
double Number(const ODM::DbGenericResultC& oRecord, const char* pszKey)
{
    ODM::DbVariantC oValue;
    return oRecord.GetField(pszKey, oValue) ? oValue.GetDouble() : 0.0;
}

short Short(const ODM::DbGenericResultC& oRecord, const char* pszKey)
{
    ODM::DbVariantC oValue;
    return oRecord.GetField(pszKey, oValue) ? oValue.GetShort() : 0;
}

// Zero stands for no id, which is also how LayerC reads a centreline id of zero.
unsigned long Id(const ODM::DbGenericResultC& oRecord, const char* pszKey)
{
    ODM::DbVariantC oValue;
    return oRecord.GetField(pszKey, oValue) ? oValue.GetULong() : 0;
}

StringC Text(const ODM::DbGenericResultC& oRecord, const char* pszKey)
{
    ODM::DbVariantC oValue;
    return oRecord.GetField(pszKey, oValue) ? StringC(oValue.GetWText()) : StringC();
}

std::vector<ODM::DbObjectC> DesignOwners(ODM::DbDatabaseC& oDatabase)
{
    return oDatabase.FindApplications(RJL::DESIGN_APPLICATION_TYPE);
}

// The numbers of a block; false when the text holds anything else.
template <class T>
bool ParseBlock(const char* pszText, std::vector<T>& vecValues)
{
    const char* p = pszText;
    const char* pEnd = pszText + std::strlen(pszText);
    while (p < pEnd)
    {
        while (p < pEnd && *p == ' ')
            ++p;
        if (p == pEnd)
            break;
        T value{};
        // Parsing stops at the first character that does not belong to the number, and the next
        // round starts there. So "12 7x" yields 12 and 7 and then fails on the x; the values read
        // before it stay in vecValues.
        const auto oResult = std::from_chars(p, pEnd, value);
        if (oResult.ec != std::errc())
            return false;
        vecValues.push_back(value);
        p = oResult.ptr;
    }
    return true;
}

// Joins all records of the table into one list, in the order ListRecords returns them. That order
// matters, as faces refer to points by their position in the joined list. An owner without records
// gives true and adds nothing.
template <class T>
bool ReadBlocks(ODM::DbDatabaseC& oDatabase, const ODM::DbObjectC& oOwner, const char* pszTable,
                std::vector<T>& vecValues)
{
    for (const ODM::DbGenericResultC& oRecord : oDatabase.ListRecords(oOwner, pszTable, nullptr))
    {
        ODM::DbVariantC oData;
        if (!oRecord.GetField(RJL::FLD_DATA, oData) || !ParseBlock(oData.GetText(), vecValues))
            return false;
    }
    return true;
}

// Makes one plan element, and one grade if both ends have a height, from two neighbouring
// vertices. From (0, 0) at height 10 to (3, 4) at height 11 the length is 5, the direction
// atan2(4, 3), about 0.927 radians from east towards north, and the grade 1 / 5 = 0.2.
void AddStraight(RoadJobReaderC::StringlineS& oLine, const ODM::DbVertexS& a, const ODM::DbVertexS& b,
                 double& dStation)
{
    RoadJobReaderC::HzElementS e;
    e.nKind = RJL::HZ_Line;
    e.dStation = dStation;
    e.dLength = std::hypot(b.m_dEast - a.m_dEast, b.m_dNorth - a.m_dNorth);
    // Two vertices at the same place add no element and leave the station as it was; this also
    // keeps the grade below from dividing by zero.
    if (e.dLength <= 0.0)
        return;
    e.dStartEast = a.m_dEast;
    e.dStartNorth = a.m_dNorth;
    e.dEndEast = b.m_dEast;
    e.dEndNorth = b.m_dNorth;
    e.dStartDirection = e.dEndDirection = std::atan2(b.m_dNorth - a.m_dNorth, b.m_dEast - a.m_dEast);
    oLine.vecHz.push_back(e);
    if (!ODM::IsUndefined(a.m_dHeight) && !ODM::IsUndefined(b.m_dHeight))
    {
        RoadJobReaderC::VtElementS v;
        v.nKind = RJL::VT_Grade;
        v.dStation = dStation;
        v.dLength = e.dLength;
        v.dStartHeight = a.m_dHeight;
        v.dStartGrade = v.dEndGrade = (b.m_dHeight - a.m_dHeight) / e.dLength;
        oLine.vecVt.push_back(v);
    }
    dStation += e.dLength;
}
} // namespace

std::vector<ODM::DbGenericResultC> RoadJobReaderC::FindLayerRecords(ODM::DbDatabaseC& oDatabase)
{
    std::vector<ODM::DbGenericResultC> vecLayers;
    for (const ODM::DbObjectC& oOwner : DesignOwners(oDatabase))
        for (const ODM::DbGenericResultC& oRecord : oDatabase.ListRecords(oOwner, RJL::TBL_LAYER, nullptr))
            vecLayers.push_back(oRecord);
    return vecLayers;
}

// Reads the layer's own fields and the list of its members, but not the lines themselves: a member
// is just an id and a role, which the caller resolves. Members keep the order of their records.
RoadJobReaderC::LayerS RoadJobReaderC::ReadLayer(const ODM::DbGenericResultC& oRecord)
{
    LayerS oLayer;
    oLayer.strName = Text(oRecord, RJL::FLD_NAME);
    oLayer.ulCentrelineId = Id(oRecord, RJL::FLD_CENTRELINE_ID);
    ODM::DbVariantC oSorted;
    oLayer.bSorted = oRecord.GetField(RJL::FLD_SORTED, oSorted) && oSorted.GetBool();
    ODM::DbVariantC oRotate;
    oLayer.bRotateProfiles = oRecord.GetField(RJL::FLD_ROTATE_PROFILES, oRotate) && oRotate.GetBool();
    for (const ODM::DbGenericResultC& oLineRecord :
         oRecord.GetDatabase()->ListRecords(oRecord.GetHandle(), RJL::TBL_LAYER_LINE, nullptr))
        oLayer.vecLines.push_back({Id(oLineRecord, RJL::FLD_LINE_ID), Short(oLineRecord, RJL::FLD_ROLE)});
    return oLayer;
}

std::vector<ODM::DbObjectC> RoadJobReaderC::FindStringlines(ODM::DbDatabaseC& oDatabase)
{
    return oDatabase.FindFeatures(RJL::FEATURE_TYPE_STRINGLINE);
}

// Appends to the lists in oLine, so the caller empties them first. Rows keep the order of their
// table, and the builder relies on it: it finds a gap by comparing an element's station with the
// end of the one before.
void RoadJobReaderC::ReadElements(ODM::DbDatabaseC& oDatabase, const ODM::DbObjectC& oOwner, StringlineS& oLine)
{
    // A line has hundreds of elements of a dozen fields each: each table is read whole.
    for (const ODM::DbGenericResultC& r : oDatabase.ReadRecords(oOwner, RJL::TBL_HZ_ELEMENT))
    {
        HzElementS e;
        e.nKind = Short(r, RJL::FLD_KIND);
        e.nSpiral = Short(r, RJL::FLD_SPIRAL);
        e.dStation = Number(r, RJL::FLD_STATION);
        e.dLength = Number(r, RJL::FLD_LENGTH);
        e.dStartEast = Number(r, RJL::FLD_START_EAST);
        e.dStartNorth = Number(r, RJL::FLD_START_NORTH);
        e.dStartDirection = Number(r, RJL::FLD_START_DIR);
        e.dStartCurvature = Number(r, RJL::FLD_START_CURV);
        e.dEndCurvature = Number(r, RJL::FLD_END_CURV);
        e.dEndEast = Number(r, RJL::FLD_END_EAST);
        e.dEndNorth = Number(r, RJL::FLD_END_NORTH);
        e.dEndDirection = Number(r, RJL::FLD_END_DIR);
        oLine.vecHz.push_back(e);
    }
    for (const ODM::DbGenericResultC& r : oDatabase.ReadRecords(oOwner, RJL::TBL_VT_ELEMENT))
    {
        VtElementS v;
        v.nKind = Short(r, RJL::FLD_KIND);
        v.dStation = Number(r, RJL::FLD_STATION);
        v.dLength = Number(r, RJL::FLD_LENGTH);
        v.dStartHeight = Number(r, RJL::FLD_START_HEIGHT);
        v.dStartGrade = Number(r, RJL::FLD_START_GRADE);
        v.dEndGrade = Number(r, RJL::FLD_END_GRADE);
        v.dRadius = Number(r, RJL::FLD_RADIUS);
        oLine.vecVt.push_back(v);
    }
    // The values are matched to the members by position: kind, start, end, radius. A change of
    // order in the structure would swap numbers without a compile error.
    for (const ODM::DbGenericResultC& r : oDatabase.ReadRecords(oOwner, RJL::TBL_PROF_ELEMENT))
        oLine.vecProfile.push_back({Short(r, RJL::FLD_KIND), Number(r, RJL::FLD_START_X), Number(r, RJL::FLD_START_Y),
                                    Number(r, RJL::FLD_END_X), Number(r, RJL::FLD_END_Y), Number(r, RJL::FLD_RADIUS)});
    for (const ODM::DbGenericResultC& r : oDatabase.ReadRecords(oOwner, RJL::TBL_STA_EQUATION))
        oLine.vecStaEquations.push_back({Number(r, RJL::FLD_INTERNAL), Number(r, RJL::FLD_BACK),
                                         Number(r, RJL::FLD_AHEAD), Text(r, RJL::FLD_DESCRIPTION)});
}

// Needs a feature that has been loaded, as its record is used without a check. False means that
// the record does not belong to a feature or that neither elements nor usable vertices give the
// line a shape.
bool RoadJobReaderC::ReadStringline(ODM::DbDatabaseC& oDatabase, const ODM::DbFeatureC& oFeature,
                                    StringlineS& oLine)
{
    // Clears what an earlier read left, since the steps below only append.
    oLine = StringlineS();
    const ODM::DbGenericResultC& oRecord = *oFeature.GetRecord();
    const ODM::DbObjectC oRef = oRecord.GetOwner();
    if (oRef.GetKind() != ODM::OK_Feature)
        return false;
    oLine.ulId = oRef.GetId();
    oLine.strName = oFeature.GetName();
    oLine.strDescription = Text(oRecord, RJL::FLD_DESCRIPTION);
    oLine.dStartStation = Number(oRecord, RJL::FLD_START_STATION);
    oLine.dChainageShift = Number(oRecord, RJL::FLD_CHAINAGE_SHIFT);
    ReadElements(oDatabase, oRef, oLine);
    // A design profile's plan is only the chord drawn for others.
    if (!oLine.vecHz.empty() || !oLine.vecProfile.empty())
        return true;
    // Without stored elements the drawn line serves as the plan, one straight for each pair of
    // vertices. Other kinds of geometry, or a single vertex, give no line.
    const std::vector<ODM::DbVertexS>& vecVertices = oFeature.GetGeometry();
    const short nKind = oFeature.GetGeometryKind();
    if ((nKind != ODM::DbFeatureC::GK_Line && nKind != ODM::DbFeatureC::GK_Polyline) || vecVertices.size() < 2)
        return false;
    double dStation = 0.0;
    // For four vertices of which the last has no height this gives three plan elements but two
    // grades; the counts differ, so the check below drops the profile and keeps the plan.
    for (size_t i = 0; i + 1 < vecVertices.size(); ++i)
        AddStraight(oLine, vecVertices[i], vecVertices[i + 1], dStation);
    // Heights only where every vertex has one.
    if (oLine.vecVt.size() != oLine.vecHz.size())
        oLine.vecVt.clear();
    // Still empty when all vertices lie at the same place.
    return !oLine.vecHz.empty();
}

// Puts the superelevation records of all layers into one list; each carries the handle of its
// layer, by which they can be told apart again.
std::vector<ODM::DbRoadSuperElevationC> RoadJobReaderC::ReadSuperelevations(ODM::DbDatabaseC& oDatabase)
{
    std::vector<ODM::DbRoadSuperElevationC> vecRecords;
    for (const ODM::DbGenericResultC& oLayer : FindLayerRecords(oDatabase))
        for (const ODM::DbGenericResultC& r : oDatabase.ReadRecords(oLayer.GetHandle(), RJL::TBL_SUPERELEVATION))
            vecRecords.emplace_back(oLayer.GetHandle(), Number(r, RJL::FLD_STATION), Number(r, RJL::FLD_ROTATION),
                                    Number(r, RJL::FLD_ROT_POINT_OFFSET), Number(r, RJL::FLD_ROT_POINT_HEIGHT));
    return vecRecords;
}

// Fills in name and id and leaves the points and faces empty, so that listing stays cheap. A
// feature that cannot be loaded is passed over.
std::vector<RoadJobReaderC::TerrainModelS> RoadJobReaderC::ReadTerrainModelNames(ODM::DbDatabaseC& oDatabase)
{
    std::vector<TerrainModelS> vecModels;
    for (const ODM::DbObjectC& oFeature : oDatabase.FindFeatures(RJL::FEATURE_TYPE_TERRAIN_MODEL))
    {
        ODM::DbFeatureC oData;
        if (!oDatabase.LoadFeature(oFeature, oData))
            continue;
        TerrainModelS oModel;
        oModel.strName = oData.GetName();
        oModel.ulId = oFeature.GetId();
        vecModels.push_back(std::move(oModel));
    }
    return vecModels;
}

// Points and faces are appended, and face indices count from the first point of the list, so
// oModel has to come in with both lists empty. On false it may be partly filled and should not be
// used.
bool RoadJobReaderC::ReadTerrainModelData(ODM::DbDatabaseC& oDatabase, TerrainModelS& oModel)
{
    const ODM::DbObjectC oFeature(&oDatabase, ODM::OK_Feature, oModel.ulId);
    std::vector<double> vecNumbers;
    std::vector<unsigned int> vecIndices;
    // Both lists must divide into threes: east, north and height for a point, three indices for a
    // face. Twelve numbers make four points, while thirteen reject the model.
    if (!ReadBlocks(oDatabase, oFeature, RJL::TBL_DTM_POINTS, vecNumbers) || vecNumbers.size() % 3 != 0 ||
        !ReadBlocks(oDatabase, oFeature, RJL::TBL_DTM_FACES, vecIndices) || vecIndices.size() % 3 != 0)
    {
        UTL_ASSERT_TEXT("a terrain model's blocks hold three numbers per entry");
        return false;
    }
    for (size_t i = 0; i < vecNumbers.size(); i += 3)
        oModel.vecPoints.push_back({vecNumbers[i], vecNumbers[i + 1], vecNumbers[i + 2]});
    const size_t nPoints = oModel.vecPoints.size();
    bool bSound = true;
    for (size_t i = 0; i < vecIndices.size() && bSound; i += 3)
    {
        // With four points the valid indices are 0 to 3. The first face that goes beyond ends the
        // loop and the whole model is refused, because users of the faces index the points
        // directly.
        bSound = vecIndices[i] < nPoints && vecIndices[i + 1] < nPoints && vecIndices[i + 2] < nPoints;
        oModel.vecFaces.push_back({vecIndices[i], vecIndices[i + 1], vecIndices[i + 2]});
    }
    return UTL_VERIFY(bSound);
}

// Loads every model with its data at once; one whose blocks cannot be read is left out and the
// others are kept.
std::vector<RoadJobReaderC::TerrainModelS> RoadJobReaderC::ReadTerrainModels(ODM::DbDatabaseC& oDatabase)
{
    std::vector<TerrainModelS> vecModels;
    for (TerrainModelS& oModel : ReadTerrainModelNames(oDatabase))
    {
        if (ReadTerrainModelData(oDatabase, oModel))
            vecModels.push_back(std::move(oModel));
    }
    return vecModels;
}
} // namespace KRT
