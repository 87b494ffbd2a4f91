#include "GMP/UndefinedValue.h"
#include "GUI/DistanceUnit.h"
#include "GUI/FormatValue.h"

#include <gtest/gtest.h>

#include <limits>
#include <utility>

namespace
{
// Distances and lengths are shown in the surveyor's unit; what cannot be shown is empty.
TEST(FormatDistanceTest, DistancesAndLengthsFollowTheDistanceUnit)
{
    struct CaseS
    {
        GUI::DistanceUnitE eUnit;
        double dMetres;
        const char* pszDistance;
        const char* pszLength;
    };
    const CaseS aCases[] = {
        {GUI::DU_Metre, 12.3456, "12.346", "12.346 m"},
        {GUI::DU_Metre, -0.0004, "0.000", "0.000 m"},
        {GUI::DU_Metre, -0.0006, "-0.001", "-0.001 m"},
        {GUI::DU_Metre, 0.0, "0.000", "0.000 m"},
        {GUI::DU_InternationalFoot, 100.0, "328.084", "328.084 ft"},
        {GUI::DU_UsSurveyFoot, 1200.0, "3937.000", "3937.000 sft"},
        {GUI::DU_Metre, GMP::UNDEFINED_DOUBLE, "", ""},
        {GUI::DU_InternationalFoot, std::numeric_limits<double>::infinity(), "", ""},
    };
    for (const CaseS& oCase : aCases)
    {
        SCOPED_TRACE(testing::Message() << oCase.eUnit << " " << oCase.dMetres);
        GUI::SetDistanceUnit(oCase.eUnit);
        EXPECT_EQ(GUI::FormatDistance(oCase.dMetres, 0).ToUtf8(), oCase.pszDistance);
        EXPECT_EQ(GUI::FormatLength(oCase.dMetres, 0).ToUtf8(), oCase.pszLength);
    }
    GUI::SetDistanceUnit(GUI::DU_Metre);
}

// Millimetres to the tenth, whatever the distance unit; a difference that rounds to nothing
// has no sign.
TEST(FormatDistanceTest, MillimetresKeepTheirSignAndTenth)
{
    const std::pair<double, const char*> aCases[] = {
        {0.0023, "2.3mm"},  {-0.0015, "-1.5mm"}, {0.00004, "0.0mm"}, {-0.00004, "0.0mm"},
        {1.25, "1250.0mm"}, {0.0, "0.0mm"}, {GMP::UNDEFINED_DOUBLE, ""},
        {std::numeric_limits<double>::quiet_NaN(), ""},
    };
    for (const GUI::DistanceUnitE eUnit : {GUI::DU_Metre, GUI::DU_UsSurveyFoot})
    {
        GUI::SetDistanceUnit(eUnit);
        for (const auto& [dMetres, pszText] : aCases)
        {
            EXPECT_EQ(GUI::FormatMillimetres(dMetres).ToUtf8(), pszText) << eUnit << " " << dMetres;
        }
    }
    GUI::SetDistanceUnit(GUI::DU_Metre);
}
} // namespace
