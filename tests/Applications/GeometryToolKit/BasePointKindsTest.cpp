// Base points of the ends, the extensions and the joints into and out of arcs.
#include "GtkTestSupport.h"

#include "GTK_DesignPointsManager.h"

using namespace GtkTest;

namespace
{
TEST(BasePointKindsTest, EndsExtensionsAndArcJoints)
{
    auto poReference = LineArcLine(0.0);
    // The quarter arc has radius 50, so its length is 50 * PI / 2 = 25 * PI. It leads from (0,
    // 100) to (50, 150) around (50, 100), and the last line runs east to (150, 150).
    const double dArcEnd = 100.0 + 25.0 * PI;
    const double dEnd = dArcEnd + 100.0;
    struct CaseS
    {
        const char* pszName;
        double dCurrent;  // the chainage made current
        double dX, dY;    // the measured position
        // eCurrent is expected both before and after the measurement, eBase only for the base
        // point found by it.
        std::uint32_t eCurrent, eBase;
        double dChainage, dOffset;
        bool bLine;
    };
    // Offsets are positive to the right of the direction of travel. On the last line, heading
    // east, (140, 151) lies 1 to the left and gives -1. On the arc, (5, 110) is hypot(45, 10) =
    // 46.1 from the centre, which leaves 50 - 46.1 = 3.9 to the right.
    const CaseS aCases[] = {
        {"at the start, on the first line", 0.0, 1.0, 10.0, GTK::DPT_BOP, GTK::DPT_BOP, 10.0, 1.0, false},
        {"at the start, before it", 0.0, -1.0, -4.0, GTK::DPT_BOP, GTK::DPT_Extension, -4.0, -1.0, true},
        {"at the end, on the last line", dEnd, 140.0, 151.0, GTK::DPT_EOP, GTK::DPT_EOP, dEnd - 10.0, -1.0, false},
        {"at the end, beyond it", dEnd, 155.0, 148.0, GTK::DPT_EOP, GTK::DPT_Extension, dEnd + 5.0, 2.0, true},
        {"before the start", -20.0, 2.0, -15.0, GTK::DPT_Extension, GTK::DPT_Extension, -15.0, 2.0, true},
        {"into the arc, on it", 100.0, 5.0, 110.0, GTK::DPT_ArcStart, GTK::DPT_ArcStart,
         100.0 + 50.0 * std::atan2(10.0, 45.0), 50.0 - std::hypot(45.0, 10.0), false},
        {"into the arc, on the line before", 100.0, 1.0, 90.0, GTK::DPT_ArcStart, GTK::DPT_ArcStart, 90.0, 1.0, false},
        {"out of the arc, on the line after", dArcEnd, 60.0, 149.0, GTK::DPT_ArcEnd, GTK::DPT_ArcEnd,
         dArcEnd + 10.0, 1.0, false},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszName);
        // A new manager for each row keeps the base point of one case out of the next.
        GTK::GtkDesignPointsManagerC oManager(poReference.get(), 0.0, 1.0, 0xFFFFFFFF, 0, false, 1.0, 1.0, false);
        oManager.GoToChainage(oCase.dCurrent, true);
        ASSERT_EQ(oCase.eCurrent, oManager.GetCurrentPoint().m_eType);
        GMP::Point3DC oFoot;
        double dChainage = 0.0, dOffset = 0.0;
        ASSERT_EQ(GTK::RES_OK,
                  oManager.ComputeBasePoint(GMP::Point3DC(oCase.dX, oCase.dY), oFoot, dChainage, dOffset, 0.0));
        EXPECT_EQ(oCase.eBase, oManager.GetBasePoint().m_eType);
        EXPECT_NEAR(oCase.dChainage, dChainage, 1e-9);
        EXPECT_NEAR(oCase.dOffset, dOffset, 1e-9);
        GMP::LineC oLine;
        EXPECT_EQ(oCase.bLine, oManager.GetBasePointExtensionLine(oLine));
        // Measuring at these points moves only the base point; the current point keeps its type
        // even where the base point turns into an extension.
        EXPECT_EQ(oCase.eCurrent, oManager.GetCurrentPoint().m_eType);
    }
}
} // namespace
