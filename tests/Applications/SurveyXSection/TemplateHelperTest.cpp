// The walk along a template across cross sections, by method and direction, and the
// values of templates, elements and survey elements it hands out.
#include "XsJobFixture.h"

#include "SXS_SxsSurveyModel.h"
#include "SXS_TPS_TpsSxsSurveyModel.h"
#include "SXS_Utilities.h"

namespace
{
// Tests the helper that steps through a template's elements from one cross section to the next,
// and the values and utilities around it. The walk tests write templates to the job, let a helper
// read them, start it by template name and compare its position after each step with an expected
// list. The other tests need no started walk: they check index ranges, lookup by name, initial
// values, the survey model and the job attachments. Cross sections count from 1 and element
// indexes from 0.
class TemplateHelperTest : public XsJobFixture
{
protected:
    // The walk from the start: "cross section/element index" after each step.
    std::vector<std::string> Walk(SXS::TemplateHelperC& oHelper, int nSteps)
    {
        // The start itself is not recorded: two steps from 1/0 give 1/1 and 1/2. A failed EXPECT
        // does not end the loop, so the list keeps its full length for the comparison.
        std::vector<std::string> vecSteps;
        for (int n = 0; n < nSteps; ++n)
        {
            EXPECT_EQ(SXS::Sxs_Ok, oHelper.NextElement());
            vecSteps.push_back(Position(oHelper));
        }
        return vecSteps;
    }

    // Gives "2/3" for the fourth element in cross section 2. The result of GetCurrentElement is
    // not checked, so this is meant for a walk that has started.
    static std::string Position(const SXS::TemplateHelperC& oHelper)
    {
        SXS::SurveyElementC oElement;
        oHelper.GetCurrentElement(oElement);
        return std::to_string(oHelper.GetCrossSectionNo()) + "/" + std::to_string(oElement.m_ucElementIndex);
    }
};

TEST_F(TemplateHelperTest, TheWalkFollowsMethodAndDirection)
{
    WriteTemplates({Template(L"Four", 4)});
    // Nine steps cover the rest of cross section 1, all of 2 and the first two of 3, enough to see
    // the direction turn twice. Alternating keeps the index at the change, 1/3 to 2/3, and then
    // counts down; the same direction jumps back to the first, 1/3 to 2/0. LastToFirst starts at
    // index 3 and mirrors this.
    const struct
    {
        long lMethod;
        long lDirection;
        const char* pszStart;
        std::vector<std::string> vecSteps;
    } aCases[] = {
        {SXS::SMT_Alternating, SXS::SDR_FirstToLast, "1/0", {"1/1", "1/2", "1/3", "2/3", "2/2", "2/1", "2/0", "3/0", "3/1"}},
        {SXS::SMT_SameDirection, SXS::SDR_FirstToLast, "1/0", {"1/1", "1/2", "1/3", "2/0", "2/1", "2/2", "2/3", "3/0", "3/1"}},
        {SXS::SMT_Alternating, SXS::SDR_LastToFirst, "1/3", {"1/2", "1/1", "1/0", "2/0", "2/1", "2/2", "2/3", "3/3", "3/2"}},
        {SXS::SMT_SameDirection, SXS::SDR_LastToFirst, "1/3", {"1/2", "1/1", "1/0", "2/3", "2/2", "2/1", "2/0", "3/3", "3/2"}},
    };
    for (const auto& oCase : aCases)
    {
        SCOPED_TRACE(std::to_string(oCase.lMethod) + " " + std::to_string(oCase.lDirection));
        m_poConfig->SetMethod(oCase.lMethod);
        m_poConfig->SetDirection(oCase.lDirection);
        // Each case gets a helper of its own, made after method and direction are set, so no
        // position is left over from the case before.
        auto poHelper = Helper();
        ASSERT_EQ(SXS::Sxs_Ok, poHelper->StartMeas(L"Four"));
        EXPECT_EQ(oCase.pszStart, Position(*poHelper));
        const std::vector<std::string> vecSteps = Walk(*poHelper, static_cast<int>(oCase.vecSteps.size()));
        EXPECT_EQ(oCase.vecSteps, vecSteps);
        // Back along the same road to the start, and no further.
        for (size_t n = vecSteps.size(); n-- > 0;)
        {
            // Compares before stepping back, so the ninth position is checked first, and the step
            // after the last comparison leads to the start, which the list does not contain.
            EXPECT_EQ(vecSteps[n], Position(*poHelper));
            EXPECT_EQ(SXS::Sxs_Ok, poHelper->PreviousElement());
        }
        EXPECT_EQ(oCase.pszStart, Position(*poHelper));
        // A step back at the start still reports success; only the unchanged position shows that
        // the walk has ended.
        EXPECT_EQ(SXS::Sxs_Ok, poHelper->PreviousElement());
        EXPECT_EQ(oCase.pszStart, Position(*poHelper)) << "never before the start of cross section 1";

        SXS::SurveyElementC oStart;
        EXPECT_EQ(SXS::Sxs_Ok, poHelper->GetStartElement(L"Four", oStart));
        // The start element depends on the direction alone: index 0 for first to last, index 3 for
        // last to first.
        EXPECT_EQ(oCase.pszStart, "1/" + std::to_string(oStart.m_ucElementIndex));
        EXPECT_EQ(SXS::Sxs_Ok, poHelper->StopMeas());
        EXPECT_FALSE(poHelper->IsStarted());
    }
}

TEST_F(TemplateHelperTest, AOneElementTemplateOnlyCountsCrossSections)
{
    WriteTemplates({Template(L"One", 1)});
    auto poHelper = Helper();
    ASSERT_EQ(SXS::Sxs_Ok, poHelper->StartMeas(L"One"));
    // The one element is both first and last, so each step changes the cross section and the index
    // stays 0.
    EXPECT_EQ((std::vector<std::string>{"2/0", "3/0", "4/0"}), Walk(*poHelper, 3));
}

TEST_F(TemplateHelperTest, TheElementStoredComesBackACrossSectionLater)
{
    WriteTemplates({Template(L"Four", 4)});
    auto poHelper = Helper();
    ASSERT_EQ(SXS::Sxs_Ok, poHelper->StartMeas(L"Four"));
    Walk(*poHelper, 2);
    SXS::SurveyElementC oElement;
    ASSERT_EQ(SXS::Sxs_Ok, poHelper->GetCurrentElement(oElement));
    EXPECT_EQ(2, oElement.m_ucElementIndex);
    EXPECT_EQ(4, oElement.m_ucNumOfElements);
    EXPECT_TRUE(oElement.m_oRefMeasPoint.IsNull());
    const ODM::DbObjectC oPoint(m_poDb.get(), ODM::OK_Point, 17);
    // A reference by number is enough here; the test creates no point 17.
    oElement.m_oRefMeasPoint = oPoint;
    // oElement is the test's own object, so the point reaches the helper only by handing the
    // element back.
    poHelper->SetCurrentElement(oElement);
    // Three steps from 1/2 go over 1/3 and 2/3 to 2/2, because the configuration walks alternately
    // unless a test changes it. The same element index brings back the point set in cross section
    // 1.
    Walk(*poHelper, 3);
    EXPECT_EQ("2/2", Position(*poHelper));
    SXS::SurveyElementC oAgain;
    ASSERT_EQ(SXS::Sxs_Ok, poHelper->GetCurrentElement(oAgain));
    EXPECT_EQ(oPoint, oAgain.m_oRefMeasPoint);
    Walk(*poHelper, 1);
    ASSERT_EQ(SXS::Sxs_Ok, poHelper->GetCurrentElement(oAgain));
    EXPECT_TRUE(oAgain.m_oRefMeasPoint.IsNull()) << "element 1 has no point yet";
}

TEST_F(TemplateHelperTest, AFailedStartLeavesTheWalkStartedWithoutMoving)
{
    WriteTemplates({Template(L"Four", 4)});
    auto poHelper = Helper();
    // The unknown name makes the start fail, yet IsStarted is true afterwards. The return value,
    // not IsStarted, tells whether there is a template to walk along.
    EXPECT_EQ(SXS::Sxs_Error, poHelper->StartMeas(L"Five"));
    EXPECT_TRUE(HasAssertion("bFound"));
    EXPECT_TRUE(poHelper->IsStarted());
    EXPECT_EQ(SXS::Sxs_Error, poHelper->NextElement());
    EXPECT_EQ(SXS::Sxs_Error, poHelper->PreviousElement());
    SXS::SurveyElementC oElement;
    EXPECT_EQ(SXS::Sxs_Error, poHelper->GetCurrentElement(oElement));
    // The element passed in stays invalid after the error, so a caller must look at the result
    // before using it.
    EXPECT_FALSE(oElement.IsValid());
}

TEST_F(TemplateHelperTest, TemplateElementsAreHandedOutOnlyWithinRange)
{
    WriteTemplates({Template(L"Four", 4)});
    auto poHelper = Helper();
    SXS::TemplateElementC oElement;
    // Both indexes count from 0 and the element's own number from 1, so index 3 is number 4. With
    // one template of four elements, element index 4 and template index 1 are the first values out
    // of range.
    EXPECT_EQ(SXS::Sxs_Ok, poHelper->GetTemplateElement(oElement, 0, 3));
    EXPECT_EQ(4, oElement.m_ucNumber);
    EXPECT_EQ(SXS::Sxs_OutOfRange, poHelper->GetTemplateElement(oElement, 0, 4));
    EXPECT_EQ(SXS::Sxs_OutOfRange, poHelper->GetTemplateElement(oElement, 1, 0));
}

TEST_F(TemplateHelperTest, WritingBeforeAnyReadIsRefused)
{
    // Made directly and not by Helper(), so that it has a database but has read nothing. A write
    // is refused in this state, which keeps the templates in the job from being replaced by an
    // empty collection.
    SXS::TemplateHelperC oHelper;
    oHelper.SetDatabase(m_poDb.get());
    EXPECT_EQ(SXS::Sxs_Error, oHelper.WriteTemplates());
    EXPECT_TRUE(HasAssertion("m_bRead"));
    EXPECT_TRUE(ReadRawFields().empty()) << "nothing reached the job";
    // 255 stands for a count that has not been read, as distinct from 0 templates.
    EXPECT_EQ(255, oHelper.GetNumOfTemplates());
    EXPECT_TRUE(HasAssertion("0xff!=m_ucNumOfTemplatesReadFromDbx"));
}

TEST_F(TemplateHelperTest, TemplatesAreFoundByTheirFirstEqualName)
{
    SXS::TemplateCollectionC oCollection;
    oCollection.m_vecTemplates = {Template(L"A", 1), Template(L"B", 2), Template(L"B", 3)};
    SXS::TemplateC oFound;
    unsigned char ucIndex = 0;
    // The index starts as 0 and comes back as 255, so a failed search overwrites it and does not
    // leave a valid position behind.
    EXPECT_EQ(SXS::Sxs_NotFound, oCollection.GetTemplate(L"", oFound, &ucIndex));
    EXPECT_EQ(255, ucIndex);
    EXPECT_EQ(SXS::Sxs_Ok, oCollection.GetTemplate(L"B", oFound, &ucIndex));
    EXPECT_EQ(1, ucIndex);
    // Two elements show that the B at index 1 was found and not the one with three at index 2. The
    // search for "b" fails because letter case counts.
    EXPECT_EQ(2u, oFound.m_vecElements.size());
    EXPECT_EQ(SXS::Sxs_NotFound, oCollection.GetTemplate(L"b", oFound, &ucIndex));
}

TEST_F(TemplateHelperTest, ANewElementAndSurveyElementHoldNothingYet)
{
    const SXS::TemplateElementC oElement;
    EXPECT_EQ(255, oElement.m_ucNumber);
    EXPECT_EQ(0, oElement.m_eCodeType);
    EXPECT_EQ(SXS::CRC_Undefined, oElement.m_eCodingRecCode);
    EXPECT_EQ(StringC(L"<None>"), oElement.m_strCodeName);
    EXPECT_FALSE(oElement.m_oAttributeValue.HasValue());
    EXPECT_FALSE(oElement.m_bAttributeFixed);
    EXPECT_EQ(0, oElement.m_ucAttributeNum);
    EXPECT_FALSE(oElement.m_bShowAttribute);

    SXS::SurveyElementC oSurvey;
    EXPECT_FALSE(oSurvey.IsValid());
    // 0 is a usable index, so setting it counts as filled in; the element becomes valid once both
    // indexes are set.
    oSurvey.m_ucTemplateIndex = 0;
    EXPECT_FALSE(oSurvey.IsValid()) << "an element index is needed too";
    oSurvey.m_ucElementIndex = 0;
    EXPECT_TRUE(oSurvey.IsValid());
    oSurvey.m_oRefMeasPoint = ODM::DbObjectC(m_poDb.get(), ODM::OK_Point, 3);
    const SXS::SurveyElementC oCopy(oSurvey);
    EXPECT_EQ(oSurvey.m_oRefMeasPoint, oCopy.m_oRefMeasPoint);
    oSurvey = SXS::SurveyElementC();
    EXPECT_TRUE(oSurvey.m_oRefMeasPoint.IsNull());
}

TEST_F(TemplateHelperTest, TheSurveyModelKeepsOneHelperAndNoDistanceAtFirst)
{
    SXS::TPS::TpsSxsSurveyModelC* poModel = new SXS::TPS::TpsSxsSurveyModelC();
    GUI::ModelHandlerC oHolder;
    oHolder.SetModel(poModel);
    // dDist starts with a value, but the result alone tells whether there is a distance.
    double dDist = 1.0;
    EXPECT_FALSE(poModel->GetDistToLast(dDist));
    poModel->SetDistToLast(2.5);
    EXPECT_TRUE(poModel->GetDistToLast(dDist));
    EXPECT_EQ(2.5, dDist);
    EXPECT_EQ(poModel->GetTemplateHelper(), poModel->GetTemplateHelper());
    EXPECT_EQ(m_poDb.get(), poModel->GetDatabase());
}

TEST_F(TemplateHelperTest, CodeTypesMapOntoTheEditingsKinds)
{
    // Types 3, 4 and 5 all become thematic codes and 2 is the free code; 0, 1 and 6 check the
    // values on either side of that range.
    const std::pair<long, SXS::SxsCodeTypeE> aCases[] = {{0, SXS::SCT_Undefined}, {1, SXS::SCT_Undefined},
                                                         {2, SXS::SCT_FreeCode},  {3, SXS::SCT_ThematicCodes},
                                                         {4, SXS::SCT_ThematicCodes}, {5, SXS::SCT_ThematicCodes},
                                                         {6, SXS::SCT_Undefined}};
    for (const auto& oCase : aCases)
    {
        EXPECT_EQ(oCase.second, SXS::UtilitiesC::GetSxsCodeType(oCase.first)) << oCase.first;
    }
}

TEST_F(TemplateHelperTest, AttachmentsAreMadeOnceAndDeletionReleasesTheReference)
{
    ODM::DbJobAttachmentC oMade = SXS::UtilitiesC::FindOrCreateJobAttachment(m_poDb.get(), L"SxsTemplate07");
    // The second call with the same name finds the attachment of the first, hence the equal
    // handles and the single entry in the job.
    ODM::DbJobAttachmentC oAgain = SXS::UtilitiesC::FindOrCreateJobAttachment(m_poDb.get(), L"SxsTemplate07");
    EXPECT_EQ(oMade.GetHandle(), oAgain.GetHandle());
    EXPECT_EQ(1u, ReadRawFields().size());
    EXPECT_TRUE(SXS::UtilitiesC::FindJobAttachment(m_poDb.get(), L"").IsNull());

    // The pointer is filled beforehand, so that a call which cleared or replaced it on failure
    // would be noticed.
    std::unique_ptr<ODM::DbJobAttachmentC> poCopy = std::make_unique<ODM::DbJobAttachmentC>();
    ODM::DbJobAttachmentC* poBefore = poCopy.get();
    EXPECT_FALSE(SXS::UtilitiesC::CreateTransientJobAttachment(ODM::DbJobAttachmentC(), poCopy));
    EXPECT_EQ(poBefore, poCopy.get()) << "the pointer stays as it was";

    // Deletion also clears the reference passed in, so oMade no longer refers to the deleted
    // attachment.
    EXPECT_TRUE(SXS::UtilitiesC::DeleteJobAttachment(oMade));
    EXPECT_TRUE(oMade.IsNull());
    EXPECT_TRUE(ReadRawFields().empty());
}
} // namespace
