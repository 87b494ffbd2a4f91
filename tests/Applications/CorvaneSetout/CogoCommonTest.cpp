// The COGO tools' result lines, start warning and point name list.
#include "CV_CogoDumbController.h"
#include "CV_CogoPointNameList.h"
#include "CV_CogoUtils.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/ModelC.h"
#include "GUI/StandardDialogC.h"
#include "../Corvane/VirtualSlot.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// An add-on's utilities: its own line after the road's, and a warning.
class AddOnUtilsC : public CV::CogoUtilsC
{
public:
    // The counter belongs to the test and is held by reference, so it can still be read after the
    // object is gone.
    explicit AddOnUtilsC(int& nDeleted) : m_nDeleted(nDeleted) {}
    ~AddOnUtilsC() override { ++m_nDeleted; }
    GUI::ComboLineCtrlC* CreateCtrl(long lLineId) override
    {
        // The road's class is asked first, so the add-on supplies a line only for an id the road
        // does not know.
        GUI::ComboLineCtrlC* poLine = CogoUtilsC::CreateCtrl(lLineId);
        return poLine != nullptr || lLineId != 9000 ? poLine : new GUI::ComboLineCtrlC(GUI::ComboLineCtrlC::IC_Float);
    }
    bool IsCogoWarningNeeded() override { return true; }

private:
    int& m_nDeleted;
};

TEST(CogoUtilsTest, ResultLinesAreDisplayOnlyWithTheirKindAndPrompt)
{
    const struct
    {
        long lId;
        short nType;  // 0: no line
        unsigned long ulPrompt;
    } aCases[] = {{26, 0, 0},      {0, 0, 0},      {9000, 0, 0},   {191, 11, 526}, {251, 1, 5942}, {20, 1, 64},
                  {150, 3, 59},    {49, 10, 567},  {45, 10, 864},  {46, 10, 864},  {182, 9, 174},  {56, 15, 40},
                  {153, 27, 62},   {62, 28, 284},  {268, 9, 551},  {265, 1, 548}};
    CV::CogoUtilsC oUtils;
    int nDeleted = 0;
    AddOnUtilsC oAddOn(nDeleted);
    for (const auto& o : aCases)
    {
        SCOPED_TRACE(o.lId);
        // The same ids go through the plain class and the add-on, which shows that an add-on
        // leaves the road's own lines as they are.
        for (CV::CogoUtilsC* poUtils : {&oUtils, static_cast<CV::CogoUtilsC*>(&oAddOn)})
        {
            // The caller owns the line. The unique_ptr frees it on the skipped path too, where the
            // add-on returns a line for 9000.
            std::unique_ptr<GUI::ComboLineCtrlC> upLine(poUtils->CreateCtrl(o.lId));
            if (o.nType == 0)
            {
                // A missing line is required of the road's class alone, because the add-on does
                // answer 9000.
                if (poUtils == &oUtils)
                {
                    EXPECT_EQ(nullptr, upLine);
                }
                continue;
            }
            ASSERT_NE(nullptr, upLine);
            EXPECT_EQ(o.nType, upLine->GetInputType());
            long lModule = 0;
            unsigned long ulToken = 0;
            ASSERT_TRUE(upLine->GetLabel(lModule, ulToken));
            EXPECT_EQ(10040, lModule);
            EXPECT_EQ(o.ulPrompt, ulToken);
            EXPECT_EQ(GUI::BaseCtrlC::CS_FocusUnable, upLine->GetCtrlState());
        }
    }
    EXPECT_FALSE(oUtils.IsCogoWarningNeeded());
}

TEST(CogoUtilsTest, AddOnsKeepTheFirstTwoSlotsAndAreDeletedThroughTheRoadsClass)
{
    // An override is reached through its place in the virtual table. Moving these two functions,
    // or putting a virtual one before them, would send separately built add-ons to the wrong
    // function.
    EXPECT_EQ(0, CorvaneTest::Slot(&CV::CogoUtilsC::CreateCtrl));
    EXPECT_EQ(1, CorvaneTest::Slot(&CV::CogoUtilsC::IsCogoWarningNeeded));
    int nDeleted = 0;
    CV::CogoUtilsC* poUtils = new AddOnUtilsC(nDeleted);
    EXPECT_TRUE(poUtils->IsCogoWarningNeeded());
    // Deleting through the base pointer needs the virtual destructor; the counter shows that the
    // add-on's destructor ran.
    delete poUtils;
    EXPECT_EQ(1, nDeleted);
}

TEST(CogoPointNameListTest, MarksTheFirstItemOfANameAndAnswersEmptyOutOfRange)
{
    CV::CogoPointNameListC oList;
    EXPECT_FALSE(oList.MarkFound(L"A")) << "an empty list";
    oList.Add(L"A");
    oList.Add(L"B");
    oList.Add(L"A");
    EXPECT_EQ(3, oList.GetCount());
    EXPECT_TRUE(oList.MarkFound(L"A"));
    // Marking a name again still reports success, but does not go on to the second "A": the flags
    // below stay true, false, false.
    EXPECT_TRUE(oList.MarkFound(L"A")) << "marked before";
    EXPECT_FALSE(oList.MarkFound(L"a")) << "names are case-sensitive";
    const bool abFound[] = {true, false, false};
    for (long l = 0; l < 3; ++l)
    {
        EXPECT_EQ(abFound[l], oList.IsFound(l)) << l;
    }
    // One below the range, the first index past the three items, and one further on.
    for (const long l : {-1L, 3L, 5L})
    {
        EXPECT_FALSE(oList.IsFound(l)) << l;
        EXPECT_TRUE(oList.GetName(l).IsEmpty()) << l;
    }
    EXPECT_EQ(StringC(L"B"), oList.GetName(1));
}
} // namespace

namespace
{
TEST(CogoDumbControllerTest, HostsItsOneDialogOnItsModelAndIsAPageOnly)
{
    // The page is given both as raw pointers and the test does not delete them. Both must be the
    // very objects the page hands back.
    auto* poModel = new GUI::ModelC();
    auto* poDialog = new GUI::StandardDialogC();
    CV::CogoDumbControllerC oPage(poModel, 65, poDialog);
    EXPECT_EQ(poModel, oPage.GetModel());
    EXPECT_EQ(poDialog, oPage.GetDialog(65));
    EXPECT_EQ(65, oPage.GetActiveDialogId());
    EXPECT_EQ(10040, oPage.GetApplType());
    // The index is the flag number: of the flags 0 to 3 just flag 2 is answered with yes.
    const bool abAnswers[] = {false, false, true, false};
    for (unsigned long ul = 0; ul < 4; ++ul)
    {
        EXPECT_EQ(abAnswers[ul], oPage.TestControllerFlags(ul)) << ul;
    }
}
} // namespace
