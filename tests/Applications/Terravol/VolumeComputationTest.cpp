/*
 * Compares the volumes the engine computes with values worked out by hand. Compute replaces the
 * surface's points, triangulates them, sets method and reference height on a volume and runs the
 * engine; the tests then read the results from the volume or from its record in the job. The
 * bodies stand on a square of 10 m or on an L cut out of it, so their volumes follow from the
 * pyramid formula. Further checks cover the fields that are written and the computations that are
 * refused.
 */
#include <cmath>
#include "SUV_VolumeAppResultsAccessor.h"
#include "SurfaceEngineFixture.h"

namespace
{
using namespace SUV;

class VolumeComputationTest : public SurfaceEngineFixture
{
protected:
    // A surface of the boundary and the inner points, triangulated, and its volume by the
    // method against the height; the results, or null when the computation failed.
    const VolumeResultsC* Compute(const std::vector<PositionT>& vecBoundary, const std::vector<PositionT>& vecInner,
                                  int nMethod, double dHeight = 0.0)
    {
        // The points of the case before are removed, as a test runs several bodies through one
        // surface.
        m_poSurface->DeleteAllPoints();
        AddBoundary(vecBoundary);
        AddSurfacePoints(vecInner);
        EXPECT_TRUE(Triangulate());
        VolumeC* poVolume = m_poSurface->CreateVolume();
        poVolume->SetMethodId(nMethod);
        poVolume->SetReferenceHeight(dHeight);
        // Null stands for a refused computation, so callers assert on the pointer before they read
        // it. The results belong to the volume.
        return m_oEngine.ComputeVolume(*m_poSurface) ? poVolume->GetResults() : nullptr;
    }

    // The parameters are named after the corner they raise, x digit first, and follow the boundary
    // counter-clockwise.
    static std::vector<PositionT> Square(double z00, double z10, double z11, double z01)
    {
        return {{{0, 0, z00}}, {{10, 0, z10}}, {{10, 10, z11}}, {{0, 10, z01}}};
    }
};

TEST_F(VolumeComputationTest, VolumesAgainstALevelMatchTheirAnalyticValues)
{
    struct CaseS
    {
        const char* pszName;
        std::vector<PositionT> vecBoundary;
        std::vector<PositionT> vecInner;
        int nMethod;
        double dLevel, dFill, dCut, dTotal, dArea3D;
    };
    // Each side has a base of 10 m and a slant height of hypot(5, 6) = 7.810 m, which gives 39.051
    // m² and 156.205 m² for the four.
    const double dPyramidSlope = 4.0 * 0.5 * 10.0 * std::hypot(5.0, 6.0);
    // Fill lies above the level, cut below, and the total is the size of their difference. The
    // tilted plane is z = x + y: level 10 leaves a corner of 50 m² rising to 10 m on either side,
    // 50 × 10 / 3 each, and the total is 0. At level 3 the pyramid's top has a base of 25 m² and
    // holds 25 m³; the box below the level holds 300 m³, of which 175 are pyramid, so the cut is
    // 125 and the total 100.
    const CaseS aCases[] = {
        {"plane above the level", Square(10, 10, 10, 10), {{{5, 5, 10}}}, VolumeC::VM_SurfaceToElevation, 0, 1000, 0,
         1000, 100},
        {"plane below the level", Square(10, 10, 10, 10), {{{5, 5, 10}}}, VolumeC::VM_SurfaceToPoint, 20, 0, 1000, 1000,
         100},
        {"level through a tilted plane", Square(0, 10, 20, 10), {}, VolumeC::VM_SurfaceToElevation, 10, 500.0 / 3.0,
         500.0 / 3.0, 0, 100 * std::sqrt(3.0)},
        {"pyramid above the level", Square(0, 0, 0, 0), {{{5, 5, 6}}}, VolumeC::VM_SurfaceToElevation, 0, 200, 0, 200,
         dPyramidSlope},
        {"pyramid below the level", Square(0, 0, 0, 0), {{{5, 5, 6}}}, VolumeC::VM_SurfaceToElevation, 6, 0, 400, 400,
         dPyramidSlope},
        {"level through the pyramid", Square(0, 0, 0, 0), {{{5, 5, 6}}}, VolumeC::VM_SurfaceToElevation, 3, 25, 125,
         100, dPyramidSlope},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszName);
        const VolumeResultsC* poResults = Compute(oCase.vecBoundary, oCase.vecInner, oCase.nMethod, oCase.dLevel);
        ASSERT_NE(nullptr, poResults);
        EXPECT_NEAR(oCase.dFill, poResults->GetVolumeFill(), 1e-6);
        EXPECT_NEAR(oCase.dCut, poResults->GetVolumeCut(), 1e-6);
        EXPECT_NEAR(oCase.dTotal, poResults->GetVolumeTotal(), 1e-6);
        EXPECT_NEAR(100.0, poResults->GetArea2DTotal(), 1e-9);
        EXPECT_NEAR(oCase.dArea3D, poResults->GetArea3DTotal(), 1e-6);
        EXPECT_NEAR(40.0, poResults->GetPerimeter2D(), 1e-9);
        EXPECT_NEAR(oCase.dTotal / 100.0, poResults->GetAverageThickness(), 1e-9);
    }
    EXPECT_TRUE(m_vecMessages.empty());
}

TEST_F(VolumeComputationTest, StockpilesAreMeasuredAgainstTheBaseTheirBoundarySpans)
{
    struct CaseS
    {
        const char* pszName;
        std::vector<PositionT> vecBoundary;
        std::vector<PositionT> vecInner;
        double dVolume, dArea, dPerimeter;
    };
    // The tilted base is 6.5 m high at its centre, so its apex of 12.5 m stands 6 m above it: 100
    // × 6 / 3 = 200, as on the horizontal base. The pit reaches 6 m down and its volume counts as
    // positive.
    const CaseS aCases[] = {
        {"pile on a horizontal base", Square(2, 2, 2, 2), {{{5, 5, 8}}}, 200, 100, 40},
        {"pile on a tilted base", Square(5, 6, 8, 7), {{{5, 5, 12.5}}}, 200, 100, 40},
        {"pit", Square(10, 10, 10, 10), {{{5, 5, 4}}}, 200, 100, 40},
        // Flat on a concave boundary: a base over the hull would count the notch.
        {"flat surface on a concave boundary",
         {{{0, 0, 2}}, {{10, 0, 2}}, {{10, 5, 2}}, {{5, 5, 2}}, {{5, 10, 2}}, {{0, 10, 2}}},
         {{{2, 2, 2}}},
         0,
         75,
         40},
        {"pile on a concave boundary",
         {{{0, 0, 0}}, {{10, 0, 0}}, {{10, 5, 0}}, {{5, 5, 0}}, {{5, 10, 0}}, {{0, 10, 0}}},
         {{{2.5, 2.5, 3}}},
         3.0 * 25.0 / 3.0 * 2.0,
         75,
         40},
    };
    // On the L-shaped boundary the triangles at the inner point cover 50 of the 75 m²; the two at
    // the ends of the arms stay flat. That gives 50 × 3 / 3 = 50 m³, not the 75 of a pyramid over
    // the whole plan.
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszName);
        const VolumeResultsC* poResults = Compute(oCase.vecBoundary, oCase.vecInner, VolumeC::VM_Stockpile);
        ASSERT_NE(nullptr, poResults);
        EXPECT_NEAR(oCase.dVolume, poResults->GetVolumeTotal(), 1e-6);
        // A stockpile has a total alone; fill and cut stay at exactly zero.
        EXPECT_EQ(0.0, poResults->GetVolumeFill());
        EXPECT_EQ(0.0, poResults->GetVolumeCut());
        EXPECT_NEAR(oCase.dArea, poResults->GetArea2DTotal(), 1e-9);
        EXPECT_NEAR(oCase.dPerimeter, poResults->GetPerimeter2D(), 1e-9);
        EXPECT_NEAR(oCase.dVolume / oCase.dArea, poResults->GetAverageThickness(), 1e-9);
    }
}

TEST_F(VolumeComputationTest, TheResultsGoIntoTheVolumeRecord)
{
    const VolumeResultsC* poResults = Compute(Square(0, 0, 0, 0), {{{5, 5, 6}}}, VolumeC::VM_SurfaceToElevation, 3);
    ASSERT_NE(nullptr, poResults);
    ACS::VolumeAppResultsAccessorC oRecord;
    oRecord.Attach(m_poSurface->GetVolume()->GetRecordRef());
    // A missing field is reported with its key, and the reading goes on with an empty value.
    const auto Read = [&](const char* pszKey) {
        ODM::DbVariantC oValue;
        EXPECT_TRUE(oRecord.GetField(pszKey, oValue)) << pszKey;
        return oValue;
    };
    EXPECT_NEAR(25.0, Read("_S_V_VolumeFill").GetDouble(), 1e-6);
    EXPECT_NEAR(125.0, Read("_S_V_VolumeCut").GetDouble(), 1e-6);
    EXPECT_NEAR(100.0, Read("_S_V_VolumeTotal").GetDouble(), 1e-6);
    // Fields are found by their exact key, so the spelling here has to match the record's. The
    // total of 100 m³ over 100 m² makes 1 m.
    EXPECT_NEAR(1.0, Read("_S_V_AvgThicknes").GetDouble(), 1e-9);
    EXPECT_EQ(3.0, Read("_S_V_RefHeight").GetDouble());
    EXPECT_EQ(StringC(L"0.8.9"), StringC(Read("_S_V_EngineVer").GetWText()));
    ODM::DbVariantC oUnwritten;
    // These fields must be absent from the record and not merely zero.
    for (const char* pszKey : {"_S_V_Area2DCut", "_S_V_Area2DFill", "_S_V_Area3DCut", "_S_V_Area3DFill", "_S_V_Surface2"})
    {
        EXPECT_FALSE(oRecord.GetField(pszKey, oUnwritten)) << pszKey;
    }

    VolumeC* poVolume = m_poSurface->CreateVolume();
    // An unknown method is refused with an assertion.
    poVolume->SetMethodId(7);
    EXPECT_FALSE(m_oEngine.ComputeVolume(*m_poSurface));
    // The method is valid again from here on, so the refusal can come from the invalid
    // triangulation alone. It adds the second assertion counted below.
    m_poSurface->SetTriangulationIsValid(false);
    poVolume->SetMethodId(VolumeC::VM_Stockpile);
    EXPECT_FALSE(m_oEngine.ComputeVolume(*m_poSurface));
    EXPECT_EQ(2u, UTL::GetAssertionCount());
}
} // namespace
