// Properties of a surface built with the defaults from generated scans of several kinds of
// ground: it follows the scans within the tolerance, keeps the fixed and boundary points
// exact, stays inside its boundary, leaves stray clusters out and has no defect.
#include "SolidcalcTestSupport.h"
#include "../../Platform/TmqMsc100/MeshChecks.h"

#include <cmath>
#include <functional>
#include <random>

using C3D::CloudC;
using MscKernel::Mesh::GPolyhedron;

namespace
{
using Holder = boost::shared_ptr<CloudC>;

struct Ground
{
    // The members are filled by position in the list of grounds, so their order matters; a row
    // that stops early keeps the defaults for the rest.
    const char* pszName;
    std::function<double(double, double)> fnHeight;
    double dNoise = 0.0;    // half the spread of the scanner's noise
    bool bGaps = false;     // a strip unscanned and a second patch beyond a wide gap
    bool bStrays = false;   // a cluster of birds or dust above the ground
    bool bRepeats = false;  // points given twice, identical in x, y and z
};

// A cone of height 4 and radius 7 around (12, 12), cut off at 0 outside. At (15.5, 12) the
// distance is 3.5, so the height is 4 * (1 - 0.5) = 2.
double Pile(double dX, double dY) { return std::max(0.0, 4.0 * (1.0 - std::hypot(dX - 12.0, dY - 12.0) / 7.0)); }

// Two scans of the ground over 24 × 24 m, as two holders, and what a test needs of them.
struct Scans
{
    Holder poFirst = boost::make_shared<CloudC>();
    Holder poSecond = boost::make_shared<CloudC>();
    std::vector<C3D::Point3> vecStrays;

    explicit Scans(const Ground& oGround)
    {
        // The fixed seed makes each ground get the same places on every run with the same standard
        // library. x and y are drawn in separate statements, which fixes the order of the draws.
        std::mt19937 oRandom(42);
        std::uniform_real_distribution<double> oPlace(0.0, 24.0);
        std::uniform_real_distribution<double> oNoise(-oGround.dNoise, oGround.dNoise);
        std::vector<C3D::Point3> avecScans[2];
        for (int i = 0; i < 6000; ++i)
        {
            double dX = oPlace(oRandom);
            const double dY = oPlace(oRandom);
            // Tested before the shift below, so the far patch has the same strip left out, from 54
            // to 55.
            if (oGround.bGaps && dX > 9.0 && dX < 10.0)
            {
                continue; // the unscanned strip, narrower than the edge limit
            }
            if (oGround.bGaps && i % 5 == 0)
            {
                // Every fifth point moves to x between 45 and 69, which leaves 21 m without
                // points. The height is taken after the shift, so the patch lies on the same
                // ground function.
                dX += 45.0; // the far patch, beyond every edge limit
            }
            avecScans[i % 2].push_back({dX, dY, oGround.fnHeight(dX, dY) + oNoise(oRandom)});
            if (oGround.bRepeats && i % 30 == 0)
            {
                // i is even here, so the copy goes from the first scan to the second. The pair is
                // split over two holders and comes together only when the clouds are merged; 6000
                // draws give 200 such pairs.
                avecScans[(i + 1) % 2].push_back(avecScans[i % 2].back());
            }
        }
        if (oGround.bStrays)
        {
            for (int k = 0; k < 6; ++k)
            {
                vecStrays.push_back({6.0 + 0.05 * k, 14.0, 12.0 + 0.03 * k});
                // The strays go in 100 places apart, so they are not neighbours in the list and
                // can't be recognised by their order. The pile is about 0.4 high at this spot, the
                // strays 12 and more.
                avecScans[0].insert(avecScans[0].begin() + 100 * k, vecStrays.back());
            }
        }
        poFirst->AddPoints(avecScans[0]);
        poSecond->AddPoints(avecScans[1]);
    }
};

std::vector<C3D::Point3> Boundary(const Ground& oGround)
{
    std::vector<C3D::Point3> vecRing;
    for (int k = 0; k < 8; ++k)
    {
        const double dAngle = k * M_PI / 4.0 + 0.2;
        // Eight corners, counter-clockwise. Without gaps they lie on a circle of radius 11 inside
        // the 24 m square; with gaps on an ellipse from about x = 1.7 to 66.3, which takes in
        // parts of both patches.
        const double dX = (oGround.bGaps ? 34.0 : 12.0) + (oGround.bGaps ? 33.0 : 11.0) * std::cos(dAngle);
        const double dY = 12.0 + 11.0 * std::sin(dAngle);
        vecRing.push_back({dX, dY, oGround.fnHeight(dX, dY)});
    }
    return vecRing;
}

// Counts how often a ray towards larger x crosses the ring: an odd number means inside. For the
// square (0,0), (4,0), (4,4), (0,4) and the point (1, 2), only the edge at x = 4 is crossed, so
// the point is inside. Points within 1e-4 of an edge count as inside, whatever the ray says.
bool InsideOrOn(const std::vector<C3D::Point3>& vecRing, double dX, double dY)
{
    bool bInside = false;
    // j trails i by one and starts at the last corner, so the closing edge is covered too.
    for (std::size_t i = 0, j = vecRing.size() - 1; i < vecRing.size(); j = i++)
    {
        const C3D::Point3& a = vecRing[i];
        const C3D::Point3& b = vecRing[j];
        const double dLength = std::hypot(b.x - a.x, b.y - a.y);
        // Places the nearest point of the edge, with 0 at a and 1 at b. The division needs edges
        // of non-zero length, so the ring must not repeat a corner in succession.
        const double dT = std::clamp(((dX - a.x) * (b.x - a.x) + (dY - a.y) * (b.y - a.y)) / (dLength * dLength), 0.0, 1.0);
        if (std::hypot(a.x + dT * (b.x - a.x) - dX, a.y + dT * (b.y - a.y) - dY) <= 1e-4)
        {
            return true;
        }
        // The first comparison holds only if the edge's ends lie on different sides of dY, so the
        // division after it never meets a level edge. Taking one side as strict also counts a
        // corner shared by two edges once.
        if ((a.y > dY) != (b.y > dY) && dX < a.x + (dY - a.y) / (b.y - a.y) * (b.x - a.x))
        {
            bInside = !bInside;
        }
    }
    return bInside;
}

TEST_F(SolidcalcTest, SurfacesOfGeneratedGroundKeepTheirProperties)
{
    const std::vector<Ground> vecGrounds = {
        {"level plane", [](double, double) { return 400.0; }},
        {"slope", [](double dX, double dY) { return 0.1 * dX + 0.05 * dY; }},
        {"stockpile", Pile},
        {"pit", [](double dX, double dY) { return -Pile(dX, dY); }},
        {"stockpile with noise, strays and repeats", Pile, 0.01, false, true, true},
        {"slope with gaps and noise", [](double dX, double dY) { return 0.1 * dX + 0.3 * std::sin(dY); }, 0.01, true},
    };
    for (const Ground& oGround : vecGrounds)
    {
        // Adds the ground's name to each failure reported in this round.
        SCOPED_TRACE(oGround.pszName);
        Scans oScans(oGround);
        const std::vector<C3D::Point3> vecRing = Boundary(oGround);
        // Control points surveyed 2 cm off the scanned ground, within the tolerance.
        const std::vector<C3D::Point3> vecFixed = {{8.0, 8.0, oGround.fnHeight(8.0, 8.0) + 0.02},
                                                   {15.0, 11.0, oGround.fnHeight(15.0, 11.0) - 0.02},
                                                   {12.0, 16.5, oGround.fnHeight(12.0, 16.5)}};
        auto poSurface = boost::make_shared<C3D::SurfaceConstrainC>();
        poSurface->AddCloud(oScans.poFirst);
        poSurface->AddCloud(oScans.poSecond);
        Holder poFixed = HolderOf(vecFixed, true);
        poSurface->AddCloud(poFixed);
        Holder poBoundary = HolderOf(vecRing);
        poSurface->SetBoundary(poBoundary);
        C3D::MeshParamsC oMesh;
        C3D::CleanParamsC oClean;
        m_oLibrary.GetDefaultMeshParams(oMesh);
        m_oLibrary.GetDefaultCleanParams(oClean);
        // The same surface under its base type, so the mesh and the merged cloud can be read
        // through poSurface afterwards.
        boost::shared_ptr<C3D::SurfaceC> poBuilt = poSurface;
        // A fatal failure ends the whole test, so the grounds after this one are not tried.
        ASSERT_EQ(0, m_oLibrary.BuildSurface(poBuilt, oMesh, oClean, nullptr));
        GPolyhedron* poMesh = nullptr;
        ASSERT_TRUE(poSurface->GetMesh(poMesh));
        Holder poMerged;
        ASSERT_EQ(0, poSurface->GetFirstCloud(poMerged));
        const std::vector<C3D::Point3> vecMerged = PointsOf(*poMerged);
        std::size_t nOff = 0;
        for (const C3D::Point3& oPoint : vecMerged)
        {
            const std::optional<double> dHeight = MeshChecks::HeightAt(*poMesh, oPoint.x, oPoint.y);
            // A merged point with no surface above or below it counts as off, just like one
            // further away than 0.03. The count is reported once, instead of a message for each of
            // thousands of points.
            nOff += !dHeight || std::fabs(*dHeight - oPoint.z) > 0.03 + 1e-9 ? 1 : 0;
            EXPECT_TRUE(InsideOrOn(vecRing, oPoint.x, oPoint.y)) << "clipped";
        }
        EXPECT_EQ(0u, nOff) << "of " << vecMerged.size() << " merged points, off the surface";
        for (const std::vector<C3D::Point3>* pvecExact : {&vecFixed, &vecRing})
        {
            for (const C3D::Point3& oPoint : *pvecExact)
            {
                EXPECT_TRUE(MeshChecks::HasVertex(*poMesh, {oPoint.x, oPoint.y, oPoint.z})) << oPoint.x << " " << oPoint.y;
            }
        }
        // Checking the vertices is enough: the ring is convex, so a triangle with its three
        // corners inside lies inside as a whole.
        for (std::size_t v = 0; v < poMesh->GetNbVertices(); ++v)
        {
            const auto adVertex = MeshChecks::Vertex(*poMesh, static_cast<std::uint32_t>(v));
            EXPECT_TRUE(InsideOrOn(vecRing, adVertex[0], adVertex[1])) << adVertex[0] << " " << adVertex[1];
        }
        // Cleaning and merging must not move points, so an exact comparison finds a stray that was
        // kept. For grounds without strays the list is empty and nothing is checked.
        for (const C3D::Point3& oStray : oScans.vecStrays)
        {
            EXPECT_EQ(vecMerged.end(), std::find(vecMerged.begin(), vecMerged.end(), oStray)) << "a stray kept";
        }
        std::size_t nDefects = 9;
        EXPECT_EQ(0, poMesh->ManifoldCheck(nullptr, false, nDefects));
        EXPECT_EQ(0u, nDefects);
        EXPECT_TRUE(MeshChecks::AllCounterClockwise(*poMesh));
        EXPECT_LT(poMesh->GetNbVertices(), vecMerged.size()) << "the tolerance keeps a fraction of the points";
    }
}
} // namespace
