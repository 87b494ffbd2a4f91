// Which faces span an area, as the mesh reader and the DTM import both take them: faces as
// drawings of other programs hold them, at survey coordinates too.
#include "Dxf/Faces.h"

#include <gtest/gtest.h>

namespace
{
TEST(DxfFacesTest, AFaceSpansAnAreaUnlessItsCornersRepeatOrLieOnOneLine)
{
    const struct
    {
        const char* pszName;
        Dxf::Corner a, b, c;
        bool bArea;
    } aoCases[] = {
        {"a triangle", {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, true},
        {"standing upright", {0, 0, 0}, {1, 0, 0}, {0, 0, 1}, true},
        {"a millimetre at the national grid", {2600000.0, 1200000.0, 400.0}, {2600000.001, 1200000.0, 400.0},
         {2600000.0, 1200000.001, 400.0}, true},
        {"a long sliver of 1 mm", {0, 0, 0}, {100, 0, 0}, {50, 0.001, 0}, true},
        {"two corners one", {5, 5, 1}, {5, 5, 1}, {6, 5, 1}, false},
        {"all corners one", {5, 5, 1}, {5, 5, 1}, {5, 5, 1}, false},
        {"on one line", {10, 20, 30}, {11, 21, 31}, {12, 22, 32}, false},
        {"on one line, the middle last", {10, 20, 30}, {12, 22, 32}, {11, 21, 31}, false},
        // Two corners 1e-12 m apart on a line of 375 m, as a CAD program left them.
        {"corners a rounding apart", {1929.846738695623, 2094.380450068328, 0.0}, {1929.846738695623, 1719.436845718917, 0.0},
         {1929.846738695623, 1719.436845718918, 0.0}, false},
        {"a rounding off its line", {0, 0, 0}, {1000, 0, 0}, {500, 1e-10, 0}, false},
    };
    for (const auto& oCase : aoCases)
    {
        EXPECT_EQ(oCase.bArea, Dxf::SpansArea(oCase.a, oCase.b, oCase.c)) << oCase.pszName;
        EXPECT_EQ(oCase.bArea, Dxf::SpansArea(oCase.c, oCase.a, oCase.b)) << oCase.pszName << ", turned";
    }
}
} // namespace
