/*
 * Checks the library's frame around the kit: spacing estimates, initialisation, the error record,
 * the order of failure causes, the memory queries and the parameter defaults. Tests on
 * SolidcalcTest work on a library the fixture has already initialised, while a locally built
 * SolidcalcC starts uninitialised and serves the cases that need that state. KitFault arms one kit
 * function by name, to throw or to answer a chosen number, so it has to be armed just before the
 * call under test. The kit's memory limit, thread count and accuracy are global to the process and
 * not part of a library object, which is why they are read back from the kit itself.
 */
#include "SolidcalcTestSupport.h"

#include <cfloat>
#include <cmath>

using C3D::SolidcalcC;
using MscKernel::Testing::KitFault;

namespace
{
// One row of the table: the two inputs of EstimateSpacing and the two lengths it must give. In the
// rows with a step, the longest edge is three times the spacing.
struct SpacingCase
{
    unsigned nPoints;
    double dArea;
    float fSpacing;
    float fMaxEdge;
};

class EstimateSpacingTest : public ::testing::TestWithParam<SpacingCase>
{
};

TEST_P(EstimateSpacingTest, DividesTheFaceIntoAtMost164Steps)
{
    SpacingCase oCase = GetParam();
    SolidcalcC oLibrary;
    // Both start at 0, a value no row expects, so an output left unwritten fails.
    float fSpacing = 0.0f;
    float fMaxEdge = 0.0f;
    oLibrary.EstimateSpacing(oCase.nPoints, oCase.dArea, fSpacing, fMaxEdge);
    EXPECT_FLOAT_EQ(oCase.fSpacing, fSpacing);
    EXPECT_FLOAT_EQ(oCase.fMaxEdge, fMaxEdge);
}

// The rows agree with c = trunc(0.3 * sqrt(nPoints)), held to 164, and a spacing of sqrt(dArea) /
// c. For 10000 points on 900 that is c = 30 and a spacing of 30 / 30 = 1. The bound falls between
// two neighbouring counts, as (164 / 0.3)^2 is about 298844.4; a million points would give 300 and
// are held to 164. With c = 0 there is no step to divide by, and both lengths become FLT_MAX.
INSTANTIATE_TEST_SUITE_P(Steps, EstimateSpacingTest,
                         ::testing::Values(SpacingCase{11, 100.0, FLT_MAX, FLT_MAX},             // c = trunc(0.995) = 0
                                           SpacingCase{12, 100.0, 10.0f, 30.0f},                // c = 1
                                           SpacingCase{298845, 10000.0, 100.0f / 164, 300.0f / 164}, // c = 164
                                           SpacingCase{298844, 10000.0, 100.0f / 163, 300.0f / 163}, // c = 163
                                           SpacingCase{1000000, 10000.0, 100.0f / 164, 300.0f / 164},
                                           SpacingCase{10000, 900.0, 1.0f, 3.0f}));        // c = 30

TEST_F(SolidcalcTest, InitialiseSetsTheKitUp)
{
    EXPECT_FALSE(m_oLibrary.IsUninitialised());
    EXPECT_EQ(C3D::MEMORY_CEILING, MscKernel::Memory::MemoryLimitGetMaxi());
    EXPECT_EQ(1, MscKernel::General::ThreadParallel::MscThreadFunc::GetNbParallel());
    EXPECT_EQ(1e-4, MscKernel::General::Util1::AbsoluteAccuracyGet());
    // The kit is set to 3 behind the library's back, so that a SetThreadCount(4) which did reach
    // it would show.
    MscKernel::General::ThreadParallel::MscThreadFunc::SetNbParallel(3);
    m_oLibrary.SetThreadCount(4);
    EXPECT_EQ(3, MscKernel::General::ThreadParallel::MscThreadFunc::GetNbParallel()) << "only 1 has an effect";
    m_oLibrary.SetThreadCount(1);
    EXPECT_EQ(1, MscKernel::General::ThreadParallel::MscThreadFunc::GetNbParallel());
}

TEST_F(SolidcalcTest, InitialiseFailuresOfTheKit)
{
    SolidcalcC oLibrary;
    KitFault::RaiseNext("AbsoluteAccuracySet", KitFault::EXC_CRITICAL, L"no accuracy");
    EXPECT_FALSE(oLibrary.Initialise());
    // The failed attempt leaves the object uninitialised but usable: the same object initialises
    // further down.
    EXPECT_TRUE(oLibrary.IsUninitialised());
    int nCode = 0;
    wchar_t awcMessage[255];
    EXPECT_TRUE(oLibrary.GetLastError(nCode, awcMessage));
    EXPECT_EQ(8, nCode);
    EXPECT_STREQ(L"no accuracy", awcMessage);
    // A refused memory limit is only printed.
    KitFault::AnswerNext("MemoryLimitSetMaxi", 1);
    ::testing::internal::CaptureStdout();
    EXPECT_TRUE(oLibrary.Initialise());
    EXPECT_EQ("Failed to set memory \n", ::testing::internal::GetCapturedStdout());
}

TEST_F(SolidcalcTest, ErrorRecordKeepsMessagesBelow255Characters)
{
    int nCode = 5;
    // The record holds 255 wide characters with the terminator, so 254 is the longest text that
    // fits and 255 the first that does not.
    const std::wstring str254(254, L'a');
    const std::wstring str255(255, L'b');
    m_oLibrary.SetLastError(nCode, str254.c_str());
    EXPECT_EQ(str254, LastMessage());
    nCode = 6;
    m_oLibrary.SetLastError(nCode, str255.c_str());
    // The code is taken even when the text is refused, so code 6 stands here beside the message of
    // code 5.
    EXPECT_EQ(6, LastCode());
    EXPECT_EQ(str254, LastMessage()) << "a longer message leaves the previous one";
    m_oLibrary.SetLastError(nCode, nullptr);
    EXPECT_EQ(str254, LastMessage());
    // Clearing the code makes GetLastError answer false but leaves the text, which the copy below
    // still carries.
    m_oLibrary.SetLastErrorCode(0);
    EXPECT_FALSE(m_oLibrary.GetLastError(nCode, nullptr));
    EXPECT_EQ(0, nCode);
    SolidcalcC oCopy(m_oLibrary);
    EXPECT_FALSE(oCopy.IsUninitialised());
    int nCopied = 1;
    wchar_t awcCopied[255];
    oCopy.GetLastError(nCopied, awcCopied);
    EXPECT_EQ(str254, awcCopied) << "copies take the message too";
}

TEST_F(SolidcalcTest, FailureCauseInItsOrder)
{
    RecordingProgress oCancelled;
    oCancelled.Cancel();
    SolidcalcC oUninitialised;
    EXPECT_EQ(12, oUninitialised.GetFailureCause(&oCancelled)) << "not initialised comes before cancelled";
    EXPECT_EQ(24, m_oLibrary.GetFailureCause(&oCancelled));
    EXPECT_EQ(25, m_oLibrary.GetFailureCause(nullptr));
    EXPECT_TRUE(m_oLibrary.IsCancelled(&oCancelled));
    EXPECT_FALSE(m_oLibrary.IsCancelled(nullptr));
    // The first whole number above the ceiling divided by 1.1, enough to count as critical. The
    // object is also uninitialised and cancelled, so 23 can win only by being looked at first.
    KitFault::AnswerNext("MemoryLimitGetPeak", static_cast<int>(C3D::MEMORY_CEILING / 1.1) + 1);
    EXPECT_EQ(23, oUninitialised.GetFailureCause(&oCancelled)) << "memory comes first";
}

TEST_F(SolidcalcTest, MemoryCriticalAtTheCeiling)
{
    struct Case
    {
        int nPeak;
        int nInUse;
        bool bCritical;
    };
    // Two thresholds apply: the peak against the ceiling divided by 1.1, the memory in use against
    // the ceiling itself. Dividing by 11 before multiplying by 10 rounds down, which keeps the
    // first peak from passing its threshold, and std::ceil brings the second up to it.
    const int nCeiling = static_cast<int>(C3D::MEMORY_CEILING);
    for (const Case& oCase : {Case{nCeiling / 11 * 10, 0, false}, Case{static_cast<int>(std::ceil(nCeiling / 1.1)), 0, true},
                              Case{0, nCeiling - 1, false}, Case{0, nCeiling, true}})
    {
        // The row that fakes the memory in use leaves the peak real, so a high peak from earlier
        // work must not remain.
        MscKernel::Memory::MemoryLimitResetPeak();
        if (oCase.nPeak > 0)
        {
            KitFault::AnswerNext("MemoryLimitGetPeak", oCase.nPeak);
        }
        else
        {
            KitFault::AnswerNext("MemoryLimitGetActual", oCase.nInUse);
        }
        EXPECT_EQ(oCase.bCritical, SolidcalcC::IsMemoryCritical()) << oCase.nPeak << " " << oCase.nInUse;
    }
}

TEST_F(SolidcalcTest, MemoryQueriesNeverThrow)
{
    KitFault::RaiseNext("MemoryLimitSetMaxi", KitFault::EXC_GENERIC, L"x");
    // The static calls have no error record to write to and report through their result alone: 1
    // for a refused limit, 0 for an amount unknown.
    EXPECT_EQ(1, SolidcalcC::SetMemoryLimit(1000));
    KitFault::RaiseNext("MemoryLimitGetActual", KitFault::EXC_GENERIC, L"x");
    EXPECT_EQ(0u, SolidcalcC::GetMemoryInUse());
    KitFault::RaiseNext("MemoryLimitGetPeak", KitFault::EXC_CRITICAL, L"peak lost");
    EXPECT_EQ(0u, m_oLibrary.GetMemoryPeak());
    EXPECT_EQ(8, LastCode());
    EXPECT_EQ(L"peak lost", LastMessage());
    KitFault::RaiseNext("MemoryLimitResetPeak", KitFault::EXC_FOREIGN, nullptr);
    m_oLibrary.ResetMemoryPeak();
    EXPECT_EQ(L"General exception", LastMessage());
    // The holder must live until the end of the test: its grid is what makes a limit of 0 fall
    // below the memory in use.
    auto poHolder = GridHolder(10);
    EXPECT_EQ(1, SolidcalcC::SetMemoryLimit(0)) << "below what is in use: refused";
    EXPECT_EQ(C3D::MEMORY_CEILING, MscKernel::Memory::MemoryLimitGetMaxi());
}

TEST_F(SolidcalcTest, ParameterDefaults)
{
    C3D::MeshParamsC oMesh;
    EXPECT_EQ(0, oMesh.mode);
    EXPECT_FLOAT_EQ(0.01f, oMesh.refineFactor);
    EXPECT_FLOAT_EQ(100.0f, oMesh.minEstimatePoints);
    EXPECT_TRUE(oMesh.refineFlag);
    // Turns refinement off by changing the four refine fields. The spacing factor keeps the
    // constructor's 1, which differs from the 4 that GetDefaultMeshParams sets below.
    m_oLibrary.SetExactInsertionParams(oMesh);
    EXPECT_EQ(FLT_MAX, oMesh.refineFactor);
    EXPECT_EQ(FLT_MAX, oMesh.refineLimit);
    EXPECT_EQ(0.0f, oMesh.refineTolerance);
    EXPECT_FALSE(oMesh.refineFlag);
    EXPECT_FLOAT_EQ(1.0f, oMesh.spacingFactor) << "the other fields stay";
    m_oLibrary.GetDefaultMeshParams(oMesh);
    EXPECT_FLOAT_EQ(4.0f, oMesh.spacingFactor);
    EXPECT_FLOAT_EQ(0.03f, oMesh.refineTolerance);
    EXPECT_EQ(FLT_MAX, oMesh.refineLimit);
    C3D::CleanParamsC oClean;
    m_oLibrary.GetDefaultCleanParams(oClean);
    EXPECT_FLOAT_EQ(3.0f, oClean.distanceFactor);
    EXPECT_FLOAT_EQ(0.05f, oClean.fallbackDistance);
    EXPECT_FLOAT_EQ(1e-8f, oClean.minMeanDistance);
    EXPECT_EQ(100u, oClean.clusterDivisor);
    // Starting from 5 shows that the zeros are written too, not just the 1 in z.
    C3D::Point3 oDirection{5, 5, 5};
    m_oLibrary.GetDefaultDirection(0, &oDirection);
    EXPECT_EQ(1.0, oDirection.z);
    EXPECT_EQ(0.0, oDirection.x);
    m_oLibrary.GetDefaultDirection(0, nullptr);
    EXPECT_EQ(255, SolidcalcC::MESSAGE_CAPACITY);
}
} // namespace
