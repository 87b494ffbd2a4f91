// Series of sets measured in the order the model asks for them and computed, against
// the results of an independent least-squares adjustment (fixtures/make_sets_reference.py).
#include "SetsTestSupport.h"

#include "MAT/Angle.h"

#include <fstream>
#include <map>
#include <sstream>

using namespace SetsSupport;

namespace
{
// In radians; 1e-12 is about 2e-7 seconds of arc, leaving room for little more than rounding.
constexpr double ANGLE_TOLERANCE = 1e-12;
constexpr double DIST_TOLERANCE = 1e-9;

struct ReadingS
{
    double dHz;
    double dV;
    double dDist;
};

// One measured series with its expected results. The on/off lists start at 0 while targets and
// sets are numbered from 1, so target t is found at t - 1.
struct SeriesS
{
    std::string strName;
    int eMethod = 0;
    unsigned short unTargets = 0;
    unsigned short unSets = 0;
    std::vector<bool> vTargetOn;
    std::vector<bool> vSetOn;
    // (target, set, face) -> reading.
    std::map<std::tuple<int, int, int>, ReadingS> mapReadings;
    // (kind, "i" or "i j") -> value.
    std::vector<std::tuple<std::string, std::string, double>> vExpected;
};

// The first word of a line tells what it holds. A "series" line opens a new entry and the other
// kinds add to the latest one, so it has to come first. Lines with an unknown first word are
// passed over.
std::vector<SeriesS> LoadSeries()
{
    std::ifstream oFile(std::string(ANGLEROUNDS_FIXTURE_DIR) + "/sets-reference.txt");
    std::vector<SeriesS> vSeries;
    std::string strLine;
    while (std::getline(oFile, strLine))
    {
        std::istringstream oLine(strLine);
        std::string strKind;
        oLine >> strKind;
        if (strKind == "series")
        {
            SeriesS oSeries;
            oLine >> oSeries.strName >> oSeries.eMethod >> oSeries.unTargets >> oSeries.unSets;
            vSeries.push_back(oSeries);
        }
        else if (strKind == "target" || strKind == "set")
        {
            // A "target" line has its flag in the third number, a "set" line in the second. nOn
            // starts at 1, so a target line without a third number counts as on. The index itself
            // is not used: the lines must be in ascending order.
            int nIndex = 0, nFirst = 0, nOn = 1;
            oLine >> nIndex >> nFirst;
            if (strKind == "target")
            {
                oLine >> nOn;
                vSeries.back().vTargetOn.push_back(nOn != 0);
            }
            else
            {
                vSeries.back().vSetOn.push_back(nFirst != 0);
            }
        }
        else if (strKind == "obs")
        {
            int nTarget = 0, nSet = 0, nFace = 0;
            ReadingS oReading{};
            oLine >> nTarget >> nSet >> nFace >> oReading.dHz >> oReading.dV >> oReading.dDist;
            vSeries.back().mapReadings[{nTarget, nSet, nFace}] = oReading;
        }
        else if (strKind == "expect")
        {
            std::string strWhat;
            oLine >> strWhat;
            // The value is the last word and whatever stands before it is the index. "residual_hz
            // 2 3 0.5" gives the index "2 3" and the value 0.5; a kind for the whole series has no
            // index and leaves the text empty.
            std::vector<std::string> vWords{std::istream_iterator<std::string>(oLine), {}};
            const double dValue = std::stod(vWords.back());
            vWords.pop_back();
            std::string strIndex;
            for (const std::string& strWord : vWords)
            {
                strIndex += (strIndex.empty() ? "" : " ") + strWord;
            }
            vSeries.back().vExpected.emplace_back(strWhat, strIndex, dValue);
        }
    }
    return vSeries;
}

// Signed difference by the shorter way round, so that a direction just below a full turn and one
// just above zero come out close together.
double AngleDiff(double dA, double dB)
{
    double d = dA - dB;
    MAT::AdjustAngle(d, -PI, PI);
    return d;
}

class ReferenceSeriesTest : public SetsTest
{
protected:
    void Feed(const SeriesS& oSeries)
    {
        // A reference to the model's live next target: each AddMeasurement changes what it shows,
        // and the loop ends when nothing is left to measure. A copy would keep asking for the same
        // reading.
        const SOA::NextTargetS& oNext = Model().GetNextTarget();
        while (oNext.m_bValid)
        {
            const auto it = oSeries.mapReadings.find({oNext.m_unTargetNumber, oNext.m_unSetNumber, oNext.m_eFace});
            ASSERT_NE(it, oSeries.mapReadings.end()) << Position(Model());
            // Passing true makes the order advance, without which the loop would look up the same
            // reading again.
            ASSERT_TRUE(Model().AddMeasurement(Record(it->second.dHz, it->second.dV, it->second.dDist), true))
                << Position(Model());
        }
    }
    void Measure(const SeriesS& oSeries)
    {
        Config().m_eMeasMethod = oSeries.eMethod;
        for (unsigned short t = 1; t <= oSeries.unTargets; ++t)
        {
            Model().GetLearningTarget().m_strPointId = StringC::FromUtf8("T" + std::to_string(t));
            ASSERT_TRUE(Model().AddTarget());
            Feed(oSeries);
        }
        Model().SetLearning(false);
        // Some methods, such as A1B1A2B2, leave readings of the first set open until all targets
        // are known. Ending the teach-in releases them, and they have to be fed before further
        // sets are added.
        Feed(oSeries);
        ASSERT_TRUE(Model().SetSetsToMeasure(oSeries.unSets));
        // AddSet returns false once the requested number of sets exists, which ends the loop; the
        // count is checked afterwards.
        while (Model().AddSet())
        {
            Feed(oSeries);
        }
        ASSERT_EQ(oSeries.unSets, Model().GetSetCount());
        ASSERT_TRUE(Model().AreAllSetCompleted());
        for (unsigned short t = 1; t <= oSeries.unTargets; ++t)
        {
            // Targets and sets are switched off after the whole series has been measured, so their
            // readings are still recorded and the calculation has to leave them out.
            if (!oSeries.vTargetOn[t - 1])
            {
                ASSERT_TRUE(Model().SetRemoved(true, SOA::LIST_Target, t));
            }
        }
        for (unsigned short s = 1; s <= oSeries.unSets; ++s)
        {
            if (!oSeries.vSetOn[s - 1])
            {
                ASSERT_TRUE(Model().SetRemoved(true, SOA::LIST_Set, s));
            }
        }
    }
    void Check(const std::string& strKind, const std::string& strIndex, double dExpected)
    {
        SCOPED_TRACE(strKind + " " + strIndex);
        std::istringstream oIndex(strIndex);
        // Indices missing from the text stay 0; kinds that need one or two are expected to carry
        // them.
        unsigned short unFirst = 0, unSecond = 0;
        oIndex >> unFirst >> unSecond;
        SOA::SetsModelC& oModel = Model();
        double d = -1.0;
        // A refusal by the model becomes -1.0, so an expected value of -1 states that no standard
        // deviation can be given.
        auto fnStdDev = [&](int eKind, bool bOfMean) {
            double dValue = -1.0;
            return oModel.GetStdDev(dValue, eKind, bOfMean) ? dValue : -1.0;
        };
        auto fnTargetStdDev = [&](int eKind) {
            double dValue = -1.0;
            return oModel.GetTargetStdDev(dValue, eKind, unFirst) ? dValue : -1.0;
        };
        if (strKind == "face_hz")
        {
            ASSERT_TRUE(oModel.GetHorizAngle(d, unFirst, unSecond));
            // Horizontal directions are compared through AngleDiff because they may lie on either
            // side of zero; vertical angles and distances are compared directly.
            EXPECT_NEAR(0.0, AngleDiff(d, dExpected), ANGLE_TOLERANCE);
        }
        else if (strKind == "face_v")
        {
            ASSERT_TRUE(oModel.GetVertAngle(d, unFirst, unSecond));
            EXPECT_NEAR(dExpected, d, ANGLE_TOLERANCE);
        }
        else if (strKind == "face_d")
        {
            ASSERT_TRUE(oModel.GetSlopeDist(d, unFirst, unSecond));
            EXPECT_NEAR(dExpected, d, DIST_TOLERANCE);
        }
        else if (strKind == "ref")
        {
            ASSERT_TRUE(oModel.GetSetReference(d, unFirst));
            EXPECT_NEAR(0.0, AngleDiff(d, dExpected), ANGLE_TOLERANCE);
        }
        else if (strKind == "mean_hz")
        {
            ASSERT_TRUE(oModel.GetAvg(d, SOA::OBS_HorizAngle, unFirst));
            EXPECT_NEAR(0.0, AngleDiff(d, dExpected), ANGLE_TOLERANCE);
        }
        else if (strKind == "mean_v")
        {
            ASSERT_TRUE(oModel.GetAvg(d, SOA::OBS_VertAngle, unFirst));
            EXPECT_NEAR(dExpected, d, ANGLE_TOLERANCE);
        }
        else if (strKind == "mean_d")
        {
            ASSERT_TRUE(oModel.GetAvg(d, SOA::OBS_SlopeDist, unFirst));
            EXPECT_NEAR(dExpected, d, DIST_TOLERANCE);
        }
        else if (strKind == "residual_hz")
        {
            double dMean = 0.0, dHz = 0.0, dRef = 0.0;
            ASSERT_TRUE(oModel.GetAvg(dMean, SOA::OBS_HorizAngle, unFirst));
            ASSERT_TRUE(oModel.GetHorizAngle(dHz, unFirst, unSecond));
            ASSERT_TRUE(oModel.GetSetReference(dRef, unSecond));
            // The residual is the mean minus the direction reduced by its set's reference. With
            // mean 10, reading 190.001 and reference 180 degrees it is 10 - 10.001 = -0.001. The
            // sign matters, and the difference is folded in case the reduction crosses zero.
            EXPECT_NEAR(dExpected, AngleDiff(dMean, dHz - dRef), ANGLE_TOLERANCE);
        }
        else if (strKind == "set_sum_hz" || strKind == "set_sum_v" || strKind == "set_sum_d")
        {
            const int eKind = strKind == "set_sum_hz" ? SOA::OBS_HorizAngle
                                                      : (strKind == "set_sum_v" ? SOA::OBS_VertAngle : SOA::OBS_SlopeDist);
            ASSERT_TRUE(oModel.GetSetResidualStat(d, eKind, unFirst));
            // One branch serves three kinds, so the tolerance has to follow the unit: distances
            // get the wider one.
            EXPECT_NEAR(dExpected, d, eKind == SOA::OBS_SlopeDist ? DIST_TOLERANCE : ANGLE_TOLERANCE);
        }
        else if (strKind == "set_max_d")
        {
            ASSERT_TRUE(oModel.GetSetMaxResidual(d, unFirst));
            EXPECT_NEAR(dExpected, d, DIST_TOLERANCE);
        }
        else if (strKind == "sd_hz" || strKind == "sd_hz_mean")
        {
            EXPECT_NEAR(dExpected, fnStdDev(SOA::OBS_HorizAngle, strKind == "sd_hz_mean"), ANGLE_TOLERANCE);
        }
        else if (strKind == "sd_v" || strKind == "sd_v_mean")
        {
            EXPECT_NEAR(dExpected, fnStdDev(SOA::OBS_VertAngle, strKind == "sd_v_mean"), ANGLE_TOLERANCE);
        }
        else if (strKind == "sd_d" || strKind == "sd_d_mean")
        {
            EXPECT_NEAR(dExpected, fnStdDev(SOA::OBS_SlopeDist, strKind == "sd_d_mean"), DIST_TOLERANCE);
        }
        else if (strKind == "target_sd_hz")
        {
            EXPECT_NEAR(dExpected, fnTargetStdDev(SOA::OBS_HorizAngle), ANGLE_TOLERANCE);
        }
        else if (strKind == "target_sd_v")
        {
            EXPECT_NEAR(dExpected, fnTargetStdDev(SOA::OBS_VertAngle), ANGLE_TOLERANCE);
        }
        else if (strKind == "target_sd_d")
        {
            EXPECT_NEAR(dExpected, fnTargetStdDev(SOA::OBS_SlopeDist), DIST_TOLERANCE);
        }
        else
        {
            // A misspelt or new kind in the reference data fails here and does not pass unchecked.
            ADD_FAILURE() << "unknown expectation";
        }
    }
};

TEST_F(ReferenceSeriesTest, EverySeriesAgreesWithTheAdjustment)
{
    const std::vector<SeriesS> vSeries = LoadSeries();
    // If the reference data cannot be opened, LoadSeries returns an empty list and the loop below
    // would succeed without testing anything.
    ASSERT_GE(vSeries.size(), 10U);
    for (const SeriesS& oSeries : vSeries)
    {
        SetUp();
        SCOPED_TRACE(oSeries.strName);
        Measure(oSeries);
        // Angles and distances are computed by separate calls, both after Measure has switched
        // targets and sets off and before any result is read.
        ASSERT_TRUE(Model().Calculate(SOA::CALC_Angle));
        ASSERT_TRUE(Model().Calculate(SOA::CALC_Distance));
        for (const auto& [strKind, strIndex, dValue] : oSeries.vExpected)
        {
            Check(strKind, strIndex, dValue);
        }
        EXPECT_EQ(0U, UTL::GetAssertionCount());
        TearDown();
    }
}
} // namespace
