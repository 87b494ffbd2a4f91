/*
 * Builds lines, arcs and whole 2D references with coordinates that can be checked by hand, and
 * gives each test a data folder, a connection and an open job of its own. The reference builders
 * make their elements with Line and Arc and hand them to Append, which finishes the reference. The
 * job fixture stores points and returns vertices that carry the stored id, and that id is how a
 * point is found again when a test moves it. Tear-down must run in the reverse order of set-up, as
 * the transaction needs its job and the job needs its connection.
 */
#pragma once
// Elements built from azimuths, references built from them, and a job with points in it.
#include "GTK_Reference2D.h"
#include "GTK_Reference3D.h"

#include "ABL/AppSystemInfoC.h"
#include "GMP/CircularArcC.h"
#include "GMP/LineC.h"
#include "GMP/Parabola2C.h"
#include "GMP/TransitionCurveC.h"
#include "GUI/AppManagerC.h"
#include "MAT/Angle.h"
#include "ODM/DbConnectionC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbStorageC.h"
#include "ODM/DbTransactionC.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <unistd.h>
#include <vector>

namespace GtkTest
{
constexpr double PI = std::numbers::pi;
constexpr double HALF_PI = PI / 2.0;

inline GMP::LineC Line(double dX0, double dY0, double dX1, double dY1)
{
    return GMP::LineC(GMP::Point3DC(dX0, dY0), GMP::Point3DC(dX1, dY1));
}

// An arc from a point in an azimuth, with a radius and a length.
inline GMP::CircularArcC Arc(double dX, double dY, double dAzimuth, double dRadius, double dLength, bool bClockwise)
{
    // The azimuth counts from north: with 0 and bClockwise true the arc leaves (0, 100) northwards
    // and bends to the east.
    GMP::CircularArcC oArc;
    oArc.Create(GMP::Point3DC(dX, dY), MAT::ConvertAzimuthDirection(dAzimuth), dRadius, dLength, bClockwise);
    return oArc;
}

// A failed ASSERT_EQ leaves only this function, which must return void for that. The caller then
// goes on with an incomplete reference whose extensions were not built.
inline void Append(GTK::GtkReference2DC& oReference, const std::vector<const GMP::SegmentC*>& vecElements)
{
    for (const GMP::SegmentC* poElement : vecElements)
    {
        ASSERT_EQ(GTK::RES_OK, oReference.AppendSegment(poElement));
    }
    oReference.BuildExtensions();
}

// North 100 from the origin, a clockwise quarter arc of radius 50 (centre (50, 100)) and
// east 100: start chainage 1000.
inline std::unique_ptr<GTK::GtkReference2DC> LineArcLine(double dStartChainage = 1000.0)
{
    // The arc length 25 * PI is a quarter of the circumference 100 * PI, so the arc ends at (50,
    // 150), exactly where the east line begins. The whole reference is 200 + 25 * PI long, about
    // 278.54.
    auto poReference = std::make_unique<GTK::GtkReference2DC>(GTK::RT_Line2D, false);
    const GMP::LineC oNorth = Line(0.0, 0.0, 0.0, 100.0);
    const GMP::CircularArcC oArc = Arc(0.0, 100.0, 0.0, 50.0, 25.0 * PI, true);
    const GMP::LineC oEast = Line(50.0, 150.0, 150.0, 150.0);
    Append(*poReference, {&oNorth, &oArc, &oEast});
    poReference->SetStartChainage(dStartChainage);
    return poReference;
}

// North 100, then east 100 (a right-angled corner at (0, 100)).
inline std::unique_ptr<GTK::GtkReference2DC> Corner(int nType = GTK::RT_Line2D)
{
    auto poReference = std::make_unique<GTK::GtkReference2DC>(nType, false);
    const GMP::LineC oNorth = Line(0.0, 0.0, 0.0, 100.0);
    const GMP::LineC oEast = Line(0.0, 100.0, 100.0, 100.0);
    Append(*poReference, {&oNorth, &oEast});
    return poReference;
}

// Compares the plan position only; a wrong height goes unnoticed here.
inline void ExpectPoint(double dX, double dY, const GMP::Point3DC& oPoint, double dTolerance = 1e-9)
{
    EXPECT_NEAR(dX, oPoint.GetX(), dTolerance);
    EXPECT_NEAR(dY, oPoint.GetY(), dTolerance);
}

// Counts the assertions a block raises.
class AssertionCounter
{
public:
    // The total is shared by the whole process, so only the growth since construction counts. The
    // difference is unsigned, so the total must not be reset while a counter is in use.
    AssertionCounter() : m_ulStart(UTL::GetAssertionCount()) {}
    unsigned long Count() const { return UTL::GetAssertionCount() - m_ulStart; }

private:
    unsigned long m_ulStart;
};

// A job in a temporary data folder, with a transaction open for the point services.
class JobFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id and the test name keep parallel runs apart, and a folder left by an
        // aborted run is removed first.
        m_oDir = std::filesystem::temp_directory_path() /
                 ("gtk-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_oDir);
        std::filesystem::create_directories(m_oDir);
        ODM::DbStorageC::SetDataRoot(m_oDir.string());
        ASSERT_TRUE(ABL::AppSystemInfoC::Instance()->SetDataFolder(m_oDir.string()));
        m_oConnection.Open(ODM::DEV_LocalMemory);
        m_oConnection.CreateJob(ODM::JobInfoC(StringC(L"Job"), ODM::DEV_LocalMemory));
        m_oJob.Attach(&m_oConnection);
        m_oJob.OpenJob(StringC(L"Job"));
        m_poTransaction = std::make_unique<ODM::DbTransactionC>();
        m_poTransaction->Begin(1, 0);
    }
    void TearDown() override
    {
        m_poTransaction.reset();
        m_oJob.Close();
        m_oConnection.Close();
        std::filesystem::remove_all(m_oDir);
        // The application manager outlives the fixture. A handler left in it would reach the next
        // test while still pointing at this one's destroyed object.
        GUI::AppManagerC::Instance().SetModalAnswer({});
        GUI::AppManagerC::Instance().ClearFatalError();
    }

    // A stored point, and a geometry point that stands for it.
    GMP::Point3DC StorePoint(double dEast, double dNorth, double dHeight = 10.0, short nKind = 0)
    {
        ODM::DbPointS oPoint;
        oPoint.m_strId = StringC::Format(L"P%d", ++m_nPoints);
        oPoint.m_dEast = dEast;
        oPoint.m_dNorth = dNorth;
        oPoint.m_dHeight = dHeight;
        oPoint.m_nCoordSystemKind = nKind;
        const ODM::DbObjectC oStored = m_oJob.StorePoint(oPoint);
        GMP::Point3DC oVertex(dEast, dNorth, dHeight);
        // The id ties the vertex to its stored point; MovePoint finds the point by it.
        oVertex.SetJobPointId(oStored.GetId());
        return oVertex;
    }
    void MovePoint(const GMP::Point3DC& oVertex, double dEast, double dNorth)
    {
        const ODM::DbObjectC oRef = m_oJob.FindPointByUniqueId(oVertex.GetJobPointId());
        ODM::DbPointS oPoint;
        // The stored record is loaded first so that its name, height and kind survive the update.
        // The caller's vertex keeps the old coordinates.
        ASSERT_TRUE(m_oJob.LoadPoint(oRef, oPoint));
        oPoint.m_dEast = dEast;
        oPoint.m_dNorth = dNorth;
        m_oJob.UpdatePoint(oRef, oPoint);
    }

    std::filesystem::path m_oDir;
    ODM::DbConnectionC m_oConnection;
    ODM::DbDatabaseC m_oJob;
    std::unique_ptr<ODM::DbTransactionC> m_poTransaction;
    int m_nPoints = 0;
};
} // namespace GtkTest
