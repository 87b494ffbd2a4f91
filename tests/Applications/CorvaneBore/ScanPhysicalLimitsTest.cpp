// The scan's physical limits: the nadir band by the instrument's model number or, without
// one, by its name, read anew by each instance; the zenith gap by the task's choice.
#include "CVN_ScanPhysicalLimits.h"
#include "CVN_TunnelObjectWizardModel.h"

#include "CV_ModelManager.h"
#include "MAT/Angle.h"
#include "TPI/SimulatedInstrumentC.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace
{
// The limits are compared in radians while the cases are written in gon: 200 gon is pi, so 160 gon
// becomes about 2.5133.
double Gon(double dGon)
{
    return MAT::ConvertAngle(dGon, MAT::AU_Gon, MAT::AU_Radian);
}

CVN::TunnelObjectWizardModelC* Task()
{
    return dynamic_cast<CVN::TunnelObjectWizardModelC*>(CV::ModelManagerC::Instance()->GetModel(CV::MODEL_TunnelObjectWizard));
}

struct InstrumentCaseS
{
    std::optional<long> oModel;
    std::string strName;
    double dStartGon;
    double dEndGon;
};

TEST(ScanPhysicalLimitsTest, TheNadirBandFollowsTheModelNumberOrElseTheName)
{
    // The number wins over the name: 40 with KT90 gets 160 to 240, although KT90 alone gives 157.5
    // to 242.5. A name has to match further than its start, since KT9 falls to the same band as an
    // empty name.
    const InstrumentCaseS aCases[] = {
        {11, "SIM", 156.5, 243.5},   {39, "SIM", 157.5, 242.5},   {41, "SIM", 157.5, 242.5},
        {40, "KT90", 160.0, 240.0},  {std::nullopt, "KT70", 157.5, 242.5}, {std::nullopt, "KT90", 157.5, 242.5},
        {std::nullopt, "KT9", 160.0, 240.0}, {std::nullopt, "", 160.0, 240.0},
    };
    for (const InstrumentCaseS& oCase : aCases)
    {
        TPI::SimulatedInstrumentC::DescriptionS oDescription;
        oDescription.oModel = oCase.oModel;
        oDescription.strName = oCase.strName;
        TPI::SimulatedInstrumentC::Instance().SetDescription(oDescription);
        // Built inside the loop, after SetDescription: an instance reads the instrument when it is
        // made.
        const CVN::ScanPhysicalLimitsC oLimits;
        EXPECT_NEAR(Gon(oCase.dStartGon), oLimits.GetStartZenith(), 1e-12) << oCase.strName << oCase.oModel.value_or(-1);
        EXPECT_NEAR(Gon(oCase.dEndGon), oLimits.GetEndZenith(), 1e-12) << oCase.strName << oCase.oModel.value_or(-1);
    }
    TPI::SimulatedInstrumentC::Instance().Reset();
    TPI::SimulatedInstrumentC::Instance().SetDescription({});
    // A literal in radians checks the result without the Gon helper: 156.5 * pi / 200 = 2.4583.
    EXPECT_NEAR(2.4583, [] {
        double dStart = 0.0;
        double dEnd = 0.0;
        CVN::ScanPhysicalLimitsC::SetLimitsByModel(11, dStart, dEnd);
        return dStart;
    }(), 1e-4);
}

TEST(ScanPhysicalLimitsTest, TheZenithGapFollowsTheTaskAtEachCall)
{
    // Choices 0 and 2 share one gap. Across the zenith it spans 14 + 7 = 21 gon, and with choice 1
    // it spans 20 + 25 = 45 gon.
    const struct
    {
        long lChoice;
        double dStartGon;
        double dEndGon;
    } aCases[] = {{0, 7.0, 386.0}, {1, 25.0, 380.0}, {2, 7.0, 386.0}};
    for (const auto& oCase : aCases)
    {
        Task()->GetTunnelTask().lScanHandleType = oCase.lChoice;
        EXPECT_NEAR(Gon(oCase.dStartGon), CVN::ScanPhysicalLimitsC::GetZenithGapStart(), 1e-12) << oCase.lChoice;
        EXPECT_NEAR(Gon(oCase.dEndGon), CVN::ScanPhysicalLimitsC::GetZenithGapEnd(), 1e-12) << oCase.lChoice;
    }
    // GetTunnelTask gives a reference, so this assignment puts the shared task back to its
    // defaults for the next test.
    Task()->GetTunnelTask() = CVN::TunnelTaskDataS();
}
} // namespace
