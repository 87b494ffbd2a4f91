#include "ModelFixture.h"
#include "REP_PlanePointListCtrl.h"

#include <string>

namespace
{
using List = REP::PlanePointListCtrlC;

class PlanePointListTest : public ModelFixture
{
protected:
    // Each row as "flag|id|origin|distance|use".
    static std::vector<std::string> Rows(const List& oList)
    {
        std::vector<std::string> vecRows;
        for (const short nRow : oList.GetRowIds())
        {
            std::string strRow = oList.GetCellText(List::colErrorFlag, nRow).ToUtf8();
            for (const short nColumn : {List::colPointId, List::colOrigin, List::colDeltaDist, List::colUse})
            {
                strRow += "|" + oList.GetCellText(nColumn, nRow).ToUtf8();
            }
            vecRows.push_back(strRow);
        }
        return vecRows;
    }
};
} // namespace

TEST_F(PlanePointListTest, ResidualsFlagsOriginAndUseOfEachPoint)
{
    AddPoints({{0, 0, 0}});
    List oList(m_poModel);
    oList.Refresh(true);
    // One point defines no plane.
    EXPECT_EQ((std::vector<std::string>{"|P1|*|-----|Yes"}), Rows(oList));
    // Four points at 0 and a fifth 0.25 above: the level plane fitted through all five lies
    // 0.05 up, so the four are off it by the tolerance, not beyond it.
    AddPoints({{10, 0, 0}, {10, 10, 0}, {0, 10, 0}});
    EXPECT_EQ("|P4||0.000|Yes", Rows(oList)[3]);
    AddPoints({{5, 5, 0.25}});
    const std::vector<std::string> vecFitted = Rows(oList);
    ASSERT_EQ(5u, vecFitted.size());
    EXPECT_EQ("!|P5||0.200|Yes", vecFitted[4]);
    EXPECT_EQ("|P1|*|-0.050|Yes", vecFitted[0]);
    // Switched out, the point keeps its distance from the plane through the others.
    m_poModel->GetMultipointIterator()->GoToEntry(4);
    m_poModel->ToggleCurrentPoint();
    const std::vector<std::string> vecWithout = Rows(oList);
    EXPECT_EQ("!|P5||0.250|No", vecWithout[4]);
    EXPECT_EQ("|P1|*|0.000|Yes", vecWithout[0]);
    // Another origin: one mark, on it.
    m_poModel->GetMultipointIterator()->GoToEntry(2);
    m_poModel->SetOriginToCurrentPoint();
    const std::vector<std::string> vecOrigin = Rows(oList);
    EXPECT_EQ("|P1||0.000|Yes", vecOrigin[0]);
    EXPECT_EQ("|P3|*|0.000|Yes", vecOrigin[2]);
    // A point without a height shows no distance, plane or not.
    AddPoints({{3, 3, ODM::DB_UNDEFINED_DOUBLE}});
    EXPECT_EQ("|P6||-----|No", Rows(oList)[5]);
    EXPECT_EQ(0u, UTL::GetAssertionCount());
}
