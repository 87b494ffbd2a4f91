// The extras commands of the road build: which set-out method offers which command, and
// when an offered command can run, by the state of the measurement.
#include "ExtrasFixture.h"

#include "CV_Crosssection.h"
#include "CV_ExtraMenuExecTester.h"
#include "CV_SetoutModel.h"
#include "KRT/SectionEdgeC.h"

#include <gtest/gtest.h>

namespace ExtrasTest
{
namespace
{
using IdsT = std::vector<long>;

// Asks two questions about the extras commands: whether the active set-out method offers a
// command, and whether that command can run in the present state. A test activates a method,
// writes flags, values or a design section, and asks again after changing one thing. The set-out
// model belongs to the active method, so the method is chosen before its model is filled. The
// slope settings and line selection sit in the object wizard and hold across a change of method.
// Being offered and being executable are separate answers, and several tests rely on that.
const IdsT SLOPES = {2, 4, 8, 502, 504, 509};
// The remainder of AllMethodIds once SLOPES is taken out. Both lists are in ascending order
// because they are compared as vectors with ids collected in that order.
const IdsT NOT_SLOPES = {1, 3, 5, 6, 7, 501, 503, 505, 506, 507, 508};

// A new tester is built for each question, so no answer is kept from an earlier state of the
// model.
bool Executable(long lCommandId)
{
    return CV::ExtraMenuExecTesterC(lCommandId).IsExecutable();
}

class ExtrasCommandsTest : public ExtrasFixture
{
protected:
    // The methods (of all) that offer the command.
    IdsT OfferingMethods(long lCommandId)
    {
        IdsT vecIds;
        for (const long lId : AllMethodIds())
        {
            // EXPECT rather than ASSERT, because a fatal assertion needs a function that returns
            // void.
            EXPECT_TRUE(m_poConfig->m_oMethods.SetActiveSetoutMethod(lId));
            if (CV::IsExtrasCommandOffered(lCommandId))
            {
                vecIds.push_back(lId);
            }
        }
        // The last id tried, 509, is still active here. A caller that next wants the answer
        // without a method has to call UseNoMethod itself.
        return vecIds;
    }
    void UseAdvancedSlope(bool bApply, long lSlopeMethod)
    {
        // Both values go into the wizard, so one call serves all the methods that OfferingMethods
        // runs through. They are set independently: a case can name a slope method and still have
        // the advanced slope switched off.
        ObjectWizard()->SetApplyAdvSlope(bApply);
        ObjectWizard()->SetSlopeMethod(lSlopeMethod);
    }
    // A position is known: chainages, point, height and the slope offset.
    static void KnowPosition()
    {
        // These values land in the model of the active method, so UseExtrasMethod has to come
        // first. Tests then undefine a single item to see which command depends on it.
        SetoutModel()->SetChainage(CV::MVI_DefSta, KRT::ChainageC(20.0));
        SetoutModel()->SetChainage(CV::MVI_ActSta, KRT::ChainageC(21.0));
        SetoutModel()->SetPoint(CV::MVI_ActPnt, GMP::Point3DC(21.0, -3.0, 100.0));
        SetoutModel()->SetDouble(CV::MVI_ActHgt, KRT::ValueC(100.0));
        SetoutModel()->SetDouble(CV::MVI_ActHosCatPnt, KRT::ValueC(1.5));
        SetoutModel()->SetDouble(CV::MVI_ActVosPntHng, KRT::ValueC(-0.4));
    }
    // The current design section: a node per line id at offsets 0, 1, 2 ..., joined by edges.
    static void UseSection(const IdsT& vecLineIds)
    {
        GMP::RefCountPtrC<CV::CrossSectionC> spSection(new CV::CrossSectionC());
        GMP::RefCountPtrC<KRT::SectionNodeC> spLast;
        for (size_t n = 0; n < vecLineIds.size(); ++n)
        {
            GMP::RefCountPtrC<KRT::SectionNodeC> spNode(
                new CV::CrossSectionNodeC(KRT::ValueC(static_cast<double>(n)), KRT::ValueC(100.0)));
            spNode->SetStringlineId(static_cast<std::uint32_t>(vecLineIds[n]));
            EXPECT_TRUE(spSection->AddNode(spNode));
            // The first node has no neighbour yet, so n ids give n - 1 edges: {1, 2, 1, 3} makes
            // nodes at offsets 0 to 3 and three edges, while {1} makes none.
            if (spLast.Get() != nullptr)
            {
                EXPECT_TRUE(spSection->AddEdge(GMP::RefCountPtrC<KRT::SectionEdgeC>(new KRT::SectionEdgeC(spLast, spNode))));
            }
            spLast = spNode;
        }
        CV::CrossSectionsT* poSections = SetoutModel()->GetCrossSections();
        // Cleared first, so a second call replaces the section instead of adding another.
        poSections->Clear();
        poSections->AddItem(spSection);
    }
    void SelectLines(int nLeftKind, int nRightKind)
    {
        ASSERT_TRUE(ObjectWizard()->SetSelectedLine(CV::ElementIdentityC(1, CV::ElementIdentityC::SD_RoadJob), nLeftKind));
        ASSERT_TRUE(ObjectWizard()->SetSelectedLine(CV::ElementIdentityC(3, CV::ElementIdentityC::SD_RoadJob), nRightKind));
    }
};

// The complete list of offering methods is compared, so a method too many fails just like a
// missing one.
TEST_F(ExtrasCommandsTest, EveryCommandIsOfferedByItsMethods)
{
    const IdsT ALL = AllMethodIds();
    struct CaseS
    {
        long lCommandId;
        bool bAdvSlope;
        // The rows vary the two slope settings for 5005 and 5006 alone. With the advanced slope
        // on, 5005 expects slope method 5 and 5006 expects 0, 3 or 4; with it off, neither is
        // offered.
        long lSlopeMethod;
        IdsT vecMethods;
        // The answer without an active method does not follow from the list: 5007 and 5008 are
        // both offered by all methods, but without one 5007 stays and 5008 goes.
        bool bWithoutMethod;
    } aCases[] = {
        {5001, false, 0, NOT_SLOPES, true},
        {5002, false, 0, {2, 502}, false},
        {5003, false, 0, SLOPES, false},
        {5004, false, 0, {2, 502}, false},
        {5005, true, 5, {2, 4, 8}, false},
        {5005, true, 3, {}, false},
        {5005, false, 5, {}, false},
        {5006, true, 3, SLOPES, false},
        {5006, true, 0, SLOPES, false},
        {5006, true, 4, SLOPES, false},
        {5006, true, 1, {}, false},
        {5006, false, 3, {}, false},
        {5007, false, 0, ALL, true},
        {5008, false, 0, ALL, false},
        {5009, false, 0, ALL, true},
        {5010, false, 0, {2, 3, 502, 503}, false},
        {5011, false, 0, {1, 2, 3, 4, 5, 6, 501, 502, 503, 504, 505, 506, 507}, false},
        {5012, false, 0, {1, 7}, false},
        {5013, false, 0, {1, 4, 7, 8, 501, 504, 508, 509}, false},
        {5014, false, 0, {1, 7, 501, 508}, false},
        {5015, false, 0, ALL, true},
        {5091, false, 0, ALL, true},
        // Ids of no command of this build.
        {5016, false, 0, {}, false},
        {5021, false, 0, {}, false},
        {5000, false, 0, {}, false},
    };
    for (const CaseS& oCase : aCases)
    {
        UseAdvancedSlope(oCase.bAdvSlope, oCase.lSlopeMethod);
        EXPECT_EQ(oCase.vecMethods, OfferingMethods(oCase.lCommandId))
            << oCase.lCommandId << " slope method " << oCase.lSlopeMethod;
        // Needed because OfferingMethods leaves a method active.
        UseNoMethod();
        EXPECT_EQ(oCase.bWithoutMethod, CV::IsExtrasCommandOffered(oCase.lCommandId)) << oCase.lCommandId;
    }
}

TEST_F(ExtrasCommandsTest, TheCheckApplicationNeverOffersToEqualiseTheChainage)
{
    // The check flag belongs to the container and is independent of the method ids, so it also
    // holds while the stake methods are tried. Without it all methods offer 5008; the lists for
    // 5005 and 5006 are the same either way.
    Container()->SetCheckSetoutActive(true);
    UseAdvancedSlope(true, 3);
    EXPECT_EQ(IdsT{}, OfferingMethods(5008));
    EXPECT_EQ(SLOPES, OfferingMethods(5006));
    UseAdvancedSlope(true, 5);
    EXPECT_EQ((IdsT{2, 4, 8}), OfferingMethods(5005));
}

TEST_F(ExtrasCommandsTest, BeforeTheFirstPositionOnlyTheCommandsThatNeedNoneCanRun)
{
    UseExtrasMethod(2);
    for (const long lId : {5003L, 5008L, 5011L, 5006L, 5013L})
    {
        EXPECT_FALSE(Executable(lId)) << lId;
    }
    // The tester does not ask whether the method offers the command: 5012 is offered by methods 1
    // and 7, yet it can run here under method 2.
    for (const long lId : {5012L, 5007L, 5009L, 5015L, 5091L, 5002L})
    {
        EXPECT_TRUE(Executable(lId)) << lId;
    }
    // An id of another build's range, and any id without an active method, cannot.
    EXPECT_FALSE(Executable(5021));
    UseNoMethod();
    EXPECT_FALSE(Executable(5009));
    // A method without a set-out model is reported and runs nothing.
    ExtrasMethodC* poMethod = UseExtrasMethod(4);
    poMethod->SetModel(nullptr);
    // Reports add up, so the number before the call is kept and the test looks for exactly one
    // more.
    const unsigned long ulReports = UTL::GetAssertionCount();
    EXPECT_FALSE(Executable(5009));
    EXPECT_EQ(ulReports + 1, UTL::GetAssertionCount());
    // The method gets a model again, so that the teardown does not meet it without one.
    poMethod->SetModel(new CV::SlopeModelC());
}

TEST_F(ExtrasCommandsTest, APlacedReferencePegBlocksTheSlopeCommandsOfAnAdvancedSlopeOnly)
{
    struct CaseS
    {
        long lMethod;
        bool bAdvSlope;
        long lSlopeMethod;
        bool bPegged;
        // One expectation for 5002, 5003 and 5004. A peg blocks them with slope methods 0, 3 and 4
        // of an advanced slope; with 1 or 2, or with the advanced slope off, they stay free.
        bool bSlopeCommands;
        bool bEqualise;
        // Expected in the one row without a peg, since a placed peg rules out placing another.
        bool bPlacePeg;
    } aCases[] = {
        {2, true, 3, true, false, false, false},
        {4, true, 0, true, false, false, false},
        {2, true, 1, true, true, true, false},
        {2, true, 2, true, true, true, false},
        {2, false, 3, true, true, true, false},
        {2, true, 3, false, true, true, true},
        // The equalise rule looks at the peg only for the stake slope methods.
        {3, true, 3, true, false, true, false},
        {502, true, 4, true, false, true, false},
    };
    for (const CaseS& oCase : aCases)
    {
        UseExtrasMethod(oCase.lMethod);
        KnowPosition();
        UseAdvancedSlope(oCase.bAdvSlope, oCase.lSlopeMethod);
        // Method 2 comes back in several rows with the same model, so the flag is written for
        // false as well as for true.
        SetoutModel()->SetBool(CV::MVI_ApplyRefPeg, oCase.bPegged);
        // 5004 also waits for a slope changed by hand. With this set, the peg and the slope
        // settings alone decide the row.
        SetoutModel()->SetBool(CV::MVI_SlpMan, true);
        const std::string strCase = std::to_string(oCase.lMethod) + "/" + std::to_string(oCase.lSlopeMethod);
        for (const long lId : {5002L, 5003L, 5004L})
        {
            EXPECT_EQ(oCase.bSlopeCommands, Executable(lId)) << lId << " " << strCase;
        }
        EXPECT_EQ(oCase.bEqualise, Executable(5008)) << strCase;
        EXPECT_EQ(oCase.bPlacePeg, Executable(5006)) << strCase;
    }
}

TEST_F(ExtrasCommandsTest, EachCommandWaitsForTheStateItNeeds)
{
    UseExtrasMethod(2);
    // The offers play no part below: the table offers 5005 and 5006 under different slope methods,
    // yet both can run in this one state.
    KnowPosition();
    // Reset slope to design only after the slope was changed by hand.
    EXPECT_FALSE(Executable(5004));
    SetoutModel()->SetBool(CV::MVI_SlpMan, true);
    EXPECT_TRUE(Executable(5004));
    // The surface peg once per slope, with a known offset from the hinge.
    EXPECT_TRUE(Executable(5005));
    SetoutModel()->SetBool(CV::MVI_ApplySrfPeg, true);
    EXPECT_FALSE(Executable(5005));
    // The peg is taken away again, so the refusal that follows comes from the undefined offset
    // alone.
    SetoutModel()->SetBool(CV::MVI_ApplySrfPeg, false);
    SetoutModel()->SetDouble(CV::MVI_ActVosPntHng, KRT::ValueC());
    EXPECT_FALSE(Executable(5005));
    // The reference peg needs the height and the slope offset.
    EXPECT_TRUE(Executable(5006));
    // 5006 could run just now with the hinge offset still undefined, so it does not depend on that
    // value.
    SetoutModel()->SetDouble(CV::MVI_ActHosCatPnt, KRT::ValueC());
    EXPECT_FALSE(Executable(5006));
    // The layer information needs a section with an edge.
    EXPECT_FALSE(Executable(5011));
    UseSection({1, 2});
    EXPECT_TRUE(Executable(5011));
    // A single node makes a section without an edge, which is not enough.
    UseSection({1});
    EXPECT_FALSE(Executable(5011));
}

TEST_F(ExtrasCommandsTest, AngleToAlignmentAndIntersectionPointNeverRunTogether)
{
    UseExtrasMethod(7);
    KnowPosition();
    // Lets 5014 depend on the two offset flags alone in the rows below.
    ObjectWizard()->SetProj2ndLine(true);
    struct CaseS
    {
        bool bDefOff;
        bool bDefOffAng;
        // The angle needs both flags and the intersection point runs in the other three
        // combinations, so exactly one of the two can run in each row.
        bool bAngle;
        bool bIntersection;
    } aCases[] = {{false, false, false, true}, {true, false, false, true}, {false, true, false, true}, {true, true, true, false}};
    for (const CaseS& oCase : aCases)
    {
        SetoutModel()->SetBool(CV::MVI_ApplyDefOff, oCase.bDefOff);
        SetoutModel()->SetBool(CV::MVI_ApplyDefOffAng, oCase.bDefOffAng);
        EXPECT_EQ(oCase.bAngle, Executable(5013)) << oCase.bDefOff << oCase.bDefOffAng;
        EXPECT_EQ(oCase.bIntersection, Executable(5014)) << oCase.bDefOff << oCase.bDefOffAng;
    }
    // The intersection point needs a task that projects onto the second line, the angle
    // the stake application and a defined chainage.
    ObjectWizard()->SetProj2ndLine(false);
    // The last row left both flags set, which blocks 5014 by itself. With this one cleared, the
    // missing projection is the reason for the refusal.
    SetoutModel()->SetBool(CV::MVI_ApplyDefOff, false);
    EXPECT_FALSE(Executable(5014));
    // Both flags are set again, so 5013 could run but for the check application switched on next.
    SetoutModel()->SetBool(CV::MVI_ApplyDefOff, true);
    Container()->SetCheckSetoutActive(true);
    EXPECT_FALSE(Executable(5013));
    // Back to the stake application, which leaves the undefined chainage as the one obstacle.
    Container()->SetCheckSetoutActive(false);
    SetoutModel()->SetChainage(CV::MVI_DefSta, KRT::ChainageC());
    EXPECT_FALSE(Executable(5013));
}

TEST_F(ExtrasCommandsTest, TheReferenceShiftNeedsEachSlopeLineOnceInTheSection)
{
    struct CaseS
    {
        long lMethod;
        IdsT vecSection;
        bool bExecutable;
    } aCases[] = {
        {2, {1, 2, 3}, true},
        {502, {1, 2, 3}, true},
        {3, {1, 2, 3}, true},
        {503, {3, 2, 1}, true},
        // A slope line that meets two nodes, or none.
        {2, {1, 2, 1, 3}, false},
        {2, {1, 2, 2}, false},
        // Fewer than two edges.
        {2, {1, 3}, false},
    };
    for (const CaseS& oCase : aCases)
    {
        UseExtrasMethod(oCase.lMethod);
        // Methods 3 and 503 read the cross slope pair of selected lines, the other methods of the
        // table the slope pair.
        const bool bCross = oCase.lMethod == 3 || oCase.lMethod == 503;
        SelectLines(bCross ? CV::ObjectWizardModelC::LINE_LftXSlope : CV::ObjectWizardModelC::LINE_LftSlope,
                    bCross ? CV::ObjectWizardModelC::LINE_RgtXSlope : CV::ObjectWizardModelC::LINE_RgtSlope);
        UseSection(oCase.vecSection);
        EXPECT_EQ(oCase.bExecutable, Executable(5010)) << oCase.lMethod << " " << oCase.vecSection.size();
    }
    // Without a section, and for a method that has no slope pair (reported).
    SetoutModel()->GetCrossSections()->Clear();
    EXPECT_FALSE(Executable(5010));
    UseExtrasMethod(4);
    // This section passes under method 2, so the refusal comes from method 4 and not from the
    // nodes.
    UseSection({1, 2, 3});
    const unsigned long ulReports = UTL::GetAssertionCount();
    EXPECT_FALSE(Executable(5010));
    EXPECT_EQ(ulReports + 1, UTL::GetAssertionCount());
}

TEST_F(ExtrasCommandsTest, TheDtmHeightsNeedAnOpenDtmJob)
{
    UseExtrasMethod(3);
    EXPECT_FALSE(Executable(5001));
    ODM::DbDatabaseC& oDtm = CreateJob(L"Dtm");
    ABL::AppSystemInfoC::Instance()->SetJob(ABL::AppSystemInfoC::JM_DtmJob, &oDtm, oDtm.GetJobInfo(), ODM::DEV_LocalMemory);
    // A registered DTM job is not enough; its use must be switched on as well.
    EXPECT_FALSE(Executable(5001));
    CV::JobSelectionInfoC::Instance()->SetUseDTMJob(true);
    EXPECT_TRUE(Executable(5001));
    // Both settings live in singletons that outlast the test, so they are taken back here.
    CV::JobSelectionInfoC::Instance()->SetUseDTMJob(false);
    ABL::AppSystemInfoC::Instance()->ClearJob(ABL::AppSystemInfoC::JM_DtmJob);
}

TEST_F(ExtrasCommandsTest, TheFactoriesAnswerByTheTableAndAskTheTesterAsTheMenuDoes)
{
    struct ToolC : GUI::ControllerC
    {
    };
    // The library's own factory of the id stands aside while the test's is registered.
    struct AsideS : SetAsideFactoryC<5010>
    {
    } oAside;
    // Declared after oAside, so the id is free when this factory registers. Locals are destroyed
    // in reverse order, so this factory goes before the library's own is put back.
    CV::ExtrasControllerFactoryC<ToolC, CV::XC_ReferenceShift> oShift;
    CV::ExtrasFunctionFactoryC<&RunProbe, CV::XC_ReinitialiseSearch> oSearch;
    EXPECT_EQ(&oShift, ABL::CommandFactoryContainerC::Instance()->GetFactory(5010));
    EXPECT_EQ(398u, oShift.GetMenuTok());
    EXPECT_EQ(1, oShift.GetKind());
    EXPECT_EQ(387u, oSearch.GetMenuTok());
    EXPECT_EQ(3, oSearch.GetKind());
    UseExtrasMethod(4);
    // Method 4 is not among 2, 3, 502 and 503, which offer 5010.
    EXPECT_FALSE(oShift.IsAvailable());
    EXPECT_TRUE(oSearch.IsAvailable());
    UseExtrasMethod(3);
    EXPECT_TRUE(oShift.IsAvailable());
    // Offered by method 3, but no section has been set, so it cannot run.
    EXPECT_FALSE(oShift.IsExecutable());
    EXPECT_TRUE(oSearch.IsExecutable());
    EXPECT_TRUE(oSearch.IsExecutableForMenu());
    oSearch.Execute();
    EXPECT_EQ(1, ProbeState().nRuns);
}
} // namespace
} // namespace ExtrasTest
