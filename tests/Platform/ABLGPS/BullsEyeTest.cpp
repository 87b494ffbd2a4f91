// The GNSS bull's-eye's sun mode: turned to the sun's grid azimuth it was given, north up
// without it, and the other modes as the framework's.
#include "GBL/BullsEyeDrawCtrlC.h"
#include "GMP/Point3DC.h"

#include <gtest/gtest.h>

#include <numbers>

namespace
{
using GBL::BullsEyeDrawCtrlC;

// The target at the origin and the measured point 1 m east of it.
void PlaceEastOfTarget(BullsEyeDrawCtrlC& oControl, int nMode)
{
    oControl.SetOrientationMode(nMode);
    oControl.SetTargetPoint(GMP::Point3DC(0.0, 0.0, 0.0), false);
    oControl.SetCurrentPoint(GMP::Point3DC(1.0, 0.0, 0.0), false);
}

// The measured point's circle in the picture.
std::string CurrentCircle(const std::string& strSvg)
{
    const size_t nStart = strSvg.find("class=\"current\"");
    return nStart == std::string::npos ? std::string() : strSvg.substr(nStart, strSvg.find("/>", nStart) - nStart);
}

TEST(GpsBullsEye, TheSunModeTurnsTheGraphicToTheSunsGridAzimuth)
{
    struct CaseS
    {
        const char* pszName;
        int nMode;
        bool bValue;
        double dAzimuth;
        const char* pszReference;
        const char* pszCurrent;
        const char* pszSun;
    } const aCases[] = {
        // Facing east, a point east of the target lies straight ahead.
        {"sun in the east", 7, true, std::numbers::pi / 2.0, ">sun<", "cx=\"80\" cy=\"66\"", "\"sun\":1.5708"},
        {"sun in the south", 7, true, std::numbers::pi, ">sun<", "cx=\"66\" cy=\"80\"", "\"sun\":3.14159"},
        {"no sun value", 7, false, 0.0, ">N<", "cx=\"94\" cy=\"80\"", "\"sun\":null"},
        {"north mode keeps north", 2, true, std::numbers::pi, ">N<", "cx=\"94\" cy=\"80\"", "\"sun\":null"},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(oCase.pszName);
        BullsEyeDrawCtrlC oControl;
        PlaceEastOfTarget(oControl, oCase.nMode);
        oControl.SetOrientationValue(oCase.dAzimuth, oCase.bValue);
        EXPECT_EQ(oCase.bValue, oControl.HasOrientationValue());
        const std::string strSvg = oControl.ToSvg();
        EXPECT_NE(std::string::npos, strSvg.find(oCase.pszReference)) << strSvg;
        EXPECT_NE(std::string::npos, CurrentCircle(strSvg).find(oCase.pszCurrent)) << CurrentCircle(strSvg);
        EXPECT_NE(std::string::npos, oControl.DescribeDrawing().find(oCase.pszSun)) << oControl.DescribeDrawing();
        EXPECT_NE(std::string::npos, oControl.DescribeDrawing().find("\"orientation\":" + std::to_string(oCase.nMode)));
    }
}
} // namespace
