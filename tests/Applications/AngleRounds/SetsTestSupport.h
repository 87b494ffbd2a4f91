#pragma once
// A sets model on a configuration of its own, with the instrument of a new run, and the
// records a measuring delivers.
#include "GUI/AppManagerC.h"
#include "GUI/KeyC.h"
#include "GUI/MessageDialogC.h"
#include "MAT/Angle.h"
#include "SOA_ConfigModel.h"
#include "SOA_SetsModel.h"
#include "TPI/MeasDataC.h"
#include "TPI/SimulatedInstrumentC.h"
#include "UTL/Report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace SetsSupport
{
constexpr double PI = std::numbers::pi;
constexpr double DEG = PI / 180.0;

// A measurement in its face: mode single, with or without distance.
inline TPI::MeasDataC Record(double dHz, double dV, double dDist = -1.0)
{
    TPI::MeasDataC oRecord;
    oRecord.m_nMode = TPI::MeasDataC::MODE_Single;
    oRecord.m_dHz = dHz;
    oRecord.m_dV = dV;
    if (dDist >= 0.0)
    {
        oRecord.m_dSlopeDistance = dDist;
        oRecord.m_unFlags = TPI::MeasDataC::FLAG_Distance;
    }
    return oRecord;
}

// The face-1 sight brought into a face.
inline TPI::MeasDataC RecordInFace(double dHz1, double dV1, int nFace, double dDist = -1.0)
{
    double dHz = dHz1;
    double dV = dV1;
    TPI::MeasDataC::ConvertToFace(dHz, dV, nFace);
    return Record(dHz, dV, dDist);
}

// Where the next target stands: "A1/2" is target A in face 1 of set 2; "-" none.
inline std::string Position(const SOA::SetsModelC& oModel)
{
    const SOA::NextTargetS& oNext = oModel.GetNextTarget();
    if (!oNext.m_bValid)
    {
        return "-";
    }
    return std::string(1, static_cast<char>('A' + oNext.m_unTargetNumber - 1)) + std::to_string(oNext.m_eFace) + "/" +
           std::to_string(oNext.m_unSetNumber);
}

struct SightS
{
    double dHz;
    double dV;
    double dDist = -1.0;
};
// The face-1 sight of a target (1-based) in a set.
using SightFn = std::function<SightS(unsigned short, unsigned short)>;

// Every target (T1, T2, ...) taught and measured in every set with the face-1 sight of
// fnSight; both faces of the two-face methods agree exactly.
inline void MeasureSets(SOA::SetsModelC& oModel, SOA::ConfigModelC& oConfig, int eMethod, unsigned short unTargets,
                        unsigned short unSets, const SightFn& fnSight)
{
    oConfig.m_eMeasMethod = eMethod;
    auto fnFeed = [&]() {
        while (oModel.GetNextTarget().m_bValid)
        {
            const SOA::NextTargetS& oNext = oModel.GetNextTarget();
            const SightS oSight = fnSight(oNext.m_unTargetNumber, oNext.m_unSetNumber);
            ASSERT_TRUE(oModel.AddMeasurement(RecordInFace(oSight.dHz, oSight.dV, oNext.m_eFace, oSight.dDist), true));
        }
    };
    for (unsigned short t = 1; t <= unTargets; ++t)
    {
        oModel.GetLearningTarget().m_strPointId = StringC::FromUtf8("T" + std::to_string(t));
        ASSERT_TRUE(oModel.AddTarget());
        fnFeed();
    }
    oModel.SetLearning(false);
    fnFeed();
    oModel.SetSetsToMeasure(unSets);
    while (oModel.AddSet())
    {
        fnFeed();
    }
}

class SetsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TPI::SimulatedInstrumentC::Instance().Reset();
        UTL::ClearAssertionReports();
        ReleaseModel();
        m_poConfig = new SOA::ConfigModelC();
        m_poModel = new SOA::SetsModelC(m_poConfig);
        m_poModel->AddRef();
    }
    // The cases of a table each run with a fresh fixture: SetUp and TearDown may repeat.
    void TearDown() override
    {
        ReleaseModel();
        GUI::AppManagerC::Instance().SetModalAnswer(nullptr);
        GUI::AppManagerC::Instance().ClearFatalError();
        TPI::SimulatedInstrumentC::Instance().Reset();
    }
    void ReleaseModel()
    {
        if (m_poModel != nullptr)
        {
            m_poModel->Release();
            m_poModel = nullptr;
        }
    }
    SOA::SetsModelC& Model() { return *m_poModel; }
    SOA::ConfigModelC& Config() { return *m_poConfig; }

    // Teaches the targets by name (each measured in the face the order asks for, face-1
    // sights Hz = 40 degrees apart, V = 90 degrees), then ends the teach-in.
    void Teach(const std::string& strTargets, int eMethod, bool bEndTeachIn = true)
    {
        Config().m_eMeasMethod = eMethod;
        for (size_t n = 0; n < strTargets.size(); ++n)
        {
            Model().GetLearningTarget().m_strPointId = StringC::FromUtf8(std::string(1, strTargets[n]));
            ASSERT_TRUE(Model().AddTarget());
            MeasureUntilInvalid();
        }
        if (bEndTeachIn)
        {
            Model().SetLearning(false);
        }
    }
    // The face-1 sight of a target.
    static double Hz1(unsigned short unTarget) { return (10.0 + 40.0 * (unTarget - 1)) * DEG; }
    // Measures the next target as asked until no next target exists; the positions visited.
    std::vector<std::string> MeasureUntilInvalid(size_t nLimit = 100000)
    {
        std::vector<std::string> vPositions;
        while (Model().GetNextTarget().m_bValid && vPositions.size() < nLimit)
        {
            vPositions.push_back(Position(Model()));
            MeasureNext();
        }
        return vPositions;
    }
    bool MeasureNext()
    {
        const SOA::NextTargetS& oNext = Model().GetNextTarget();
        return Model().AddMeasurement(RecordInFace(Hz1(oNext.m_unTargetNumber), 90.0 * DEG, oNext.m_eFace), true);
    }

    SOA::ConfigModelC* m_poConfig = nullptr;
    SOA::SetsModelC* m_poModel = nullptr;
};
} // namespace SetsSupport
