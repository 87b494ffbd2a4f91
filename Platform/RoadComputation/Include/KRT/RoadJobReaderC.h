#pragma once
#include "Common/StringC.h"
#include "ODM/DbRoadSuperElevationC.h"

#include <array>
#include <vector>

namespace ODM
{
class DbDatabaseC;
class DbFeatureC;
class DbGenericResultC;
class DbObjectC;
} // namespace ODM

namespace KRT
{
// Reads what KRT/RoadJobLayout.h lays down: the stringlines and layers of a road job, the
// lines of a data job and the terrain models of a DTM job, as plain values. Database
// failures throw ODM::DbErrorC; records that break the layout are reported by assertion
// and left out.
class RoadJobReaderC
{
public:
    struct HzElementS
    {
        short nKind = 0;
        short nSpiral = 0;
        double dStation = 0.0;
        double dLength = 0.0;
        double dStartEast = 0.0;
        double dStartNorth = 0.0;
        double dStartDirection = 0.0;
        double dStartCurvature = 0.0;
        double dEndCurvature = 0.0;
        double dEndEast = 0.0;
        double dEndNorth = 0.0;
        double dEndDirection = 0.0;
    };
    struct VtElementS
    {
        short nKind = 0;
        double dStation = 0.0;
        double dLength = 0.0;
        double dStartHeight = 0.0;
        double dStartGrade = 0.0;
        double dEndGrade = 0.0;
        double dRadius = 0.0;
    };
    struct StaEquationS
    {
        double dInternal = 0.0;
        double dBack = 0.0;
        double dAhead = 0.0;
        StringC strDescription;
    };
    // An element of a design profile in the profile plane (offset, height).
    struct ProfElementS
    {
        short nKind = 0;
        double dStartX = 0.0;
        double dStartY = 0.0;
        double dEndX = 0.0;
        double dEndY = 0.0;
        double dRadius = 0.0;
    };
    struct StringlineS
    {
        unsigned long ulId = 0;
        StringC strName;
        StringC strDescription;
        double dStartStation = 0.0;
        double dChainageShift = 0.0;
        std::vector<HzElementS> vecHz;
        std::vector<VtElementS> vecVt;
        std::vector<StaEquationS> vecStaEquations;
        std::vector<ProfElementS> vecProfile;   // a design profile's elements
    };
    struct LayerLineS
    {
        unsigned long ulId = 0;
        short nRole = 0;
    };
    struct LayerS
    {
        StringC strName;
        unsigned long ulCentrelineId = 0;
        bool bSorted = false;
        bool bRotateProfiles = false;
        std::vector<LayerLineS> vecLines;
    };
    struct TerrainModelS
    {
        StringC strName;
        unsigned long ulId = 0;   // the feature's id in the job
        std::vector<std::array<double, 3>> vecPoints;          // east, north, height
        std::vector<std::array<unsigned int, 3>> vecFaces;     // indices into vecPoints
    };

    // The layer records of the road design, in layer order.
    static std::vector<ODM::DbGenericResultC> FindLayerRecords(ODM::DbDatabaseC& oDatabase);
    static LayerS ReadLayer(const ODM::DbGenericResultC& oRecord);
    // The stringlines of the road design, in the order of their unique ids.
    static std::vector<ODM::DbObjectC> FindStringlines(ODM::DbDatabaseC& oDatabase);
    // A stringline of a road job or a line of a data job, given as its loaded feature: from
    // its elements, or from its vertices when it has none. False when neither gives a line.
    static bool ReadStringline(ODM::DbDatabaseC& oDatabase, const ODM::DbFeatureC& oFeature, StringlineS& oLine);
    // Every superelevation record of the road design's layers, in the layers' order and in
    // code order within a layer.
    static std::vector<ODM::DbRoadSuperElevationC> ReadSuperelevations(ODM::DbDatabaseC& oDatabase);
    static std::vector<TerrainModelS> ReadTerrainModels(ODM::DbDatabaseC& oDatabase);
    // The terrain models' names and ids without their points and faces, which
    // ReadTerrainModelData reads into a model of the list; false (reported) when its
    // blocks are broken.
    static std::vector<TerrainModelS> ReadTerrainModelNames(ODM::DbDatabaseC& oDatabase);
    static bool ReadTerrainModelData(ODM::DbDatabaseC& oDatabase, TerrainModelS& oModel);

private:
    static void ReadElements(ODM::DbDatabaseC& oDatabase, const ODM::DbObjectC& oOwner, StringlineS& oLine);
};
} // namespace KRT
