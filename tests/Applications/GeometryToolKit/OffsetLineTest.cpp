// Offset lines of job lines: the question before a long computation, the refusals.
#include "GtkTestSupport.h"

#include "GTK_Model.h"

#include "GMP/Polyline2DC.h"
#include "GMP/TransitionCurveC.h"
#include "GUI/BusyIndicatorC.h"
#include "GUI/KeyC.h"
#include "GUI/MessageDialogC.h"

using namespace GtkTest;

namespace
{
// Runs the offset computation without a user. StoreLine writes a line to the job through the
// model, Offset has the model fetch it by name and shift it, and the installed modal answer
// records the number of each question and replies with the key the test has set.
class OffsetLineTest : public JobFixture
{
protected:
    void SetUp() override
    {
        JobFixture::SetUp();
        m_poTransaction.reset();
        // The lambda reads the members when a question comes up, so a test can change the answer
        // without installing it again.
        GUI::AppManagerC::Instance().SetModalAnswer([this](const GUI::MessageDialogC& oBox) {
            m_vecNumbers.push_back(oBox.GetMessageNumber());
            // Function keys count from zero here: 3 is F4, and the default 5 is F6.
            return std::optional<GUI::KeyC>(m_bEscape ? GUI::KeyC::Plain(GUI::KeyC::KEY_Esc)
                                                      : GUI::KeyC::Function(m_unAnswer));
        });
    }
    void TearDown() override
    {
        // The model outlives TearDown as a member, so its reference is deleted before the base
        // takes the job down.
        m_oModel.DeleteReferenceGeometry();
        JobFixture::TearDown();
    }
    // A line of n straights northwards, zig-zagging a little.
    void StoreLine(const wchar_t* pszName, int nElements)
    {
        auto* poReference = new GTK::GtkReference2DC(GTK::RT_Line2D, false);
        for (int i = 0; i < nElements; ++i)
        {
            // Each straight starts where the last one ended: i = 0 runs from (0, 0) to (0.5, 10),
            // i = 1 from there to (0, 20).
            const GMP::LineC oLine = Line(0.5 * (i % 2), i * 10.0, 0.5 * ((i + 1) % 2), (i + 1) * 10.0);
            ASSERT_EQ(GTK::RES_OK, poReference->AppendSegment(&oLine));
        }
        poReference->SetName(StringC(pszName));
        m_oModel.DeleteReferenceGeometry();
        m_oModel.m_poReference = poReference;
        ASSERT_FALSE(m_oModel.StoreReferenceGeometry(&m_oJob, false, false).IsNull());
        // With the reference gone, Offset has to get the line from the job.
        m_oModel.DeleteReferenceGeometry();
    }
    bool Offset(const wchar_t* pszName, double dOffset)
    {
        m_oModel.SetDatabase(&m_oJob);
        m_oModel.m_strLineName = StringC(pszName);
        return m_oModel.CreateOffsetReferenceGeometry(dOffset);
    }

    GTK::GtkModelC m_oModel;
    std::vector<long> m_vecNumbers;
    unsigned short m_unAnswer = 5;
    bool m_bEscape = false;
};

TEST_F(OffsetLineTest, LongLinesAskFirstAndTheOffsetIsThePlanShifted)
{
    // The two lengths sit on either side of the limit: 100 elements are computed at once, 101
    // bring up the question.
    StoreLine(L"L100", 100);
    StoreLine(L"L101", 101);
    ASSERT_TRUE(Offset(L"L100", 2.0));
    EXPECT_TRUE(m_vecNumbers.empty());
    EXPECT_EQ(GTK::RT_Line2D, m_oModel.m_poReference->GetReferenceType());
    EXPECT_EQ(StringC(L"L100"), m_oModel.m_poReference->GetName());
    m_unAnswer = 3; // F4 stops
    EXPECT_FALSE(Offset(L"L101", 2.0));
    EXPECT_EQ(std::vector<long>{8056}, m_vecNumbers);
    // A stopped computation also leaves no result of the earlier offset behind.
    EXPECT_EQ(nullptr, m_oModel.m_poReference);
    m_unAnswer = 5;
    ASSERT_TRUE(Offset(L"L101", 2.0));
    EXPECT_EQ(101, m_oModel.m_poReference->GetSegmentCount());
    m_bEscape = true; // leaving the question another way goes on
    ASSERT_TRUE(Offset(L"L101", 2.0));
    EXPECT_EQ(101, m_oModel.m_poReference->GetSegmentCount());
    m_bEscape = false;

    // A straight north shifted right lies to the east of it.
    StoreLine(L"One", 1);
    ASSERT_TRUE(Offset(L"One", 3.0));
    // The line runs from (0, 0) to (0.5, 10), so a shift of 3 to the right puts its start at about
    // x = 2.996.
    const GMP::Point3DC oStart = m_oModel.m_poReference->GetStartPoint();
    EXPECT_GT(oStart.GetX(), 2.0);
    // The flag for lines and arcs is required.
    m_oModel.m_bLinesArcsOnly = false;
    GtkTest::AssertionCounter oAssertions;
    EXPECT_FALSE(Offset(L"One", 3.0));
    EXPECT_EQ(1U, oAssertions.Count());
}
} // namespace
