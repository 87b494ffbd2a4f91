/*
 * Fills the table of measured profiles one row at a time. The constructor registers four columns
 * and two sets of three, which differ only in showing the date or the time. FillRow writes all
 * four cells whichever set is shown, and reads them from the profile selected in the store; the
 * row index only says where they go.
 */
#include "CVN_ProfilesDynCtrl.h"

#include "CVN_ActiveProfiles.h"
#include "CVN_ProfilesIterator.h"
#include "GUI/ColumnDefsC.h"
#include "GUI/DateTime.h"
#include "ODM/DbApplicationC.h"

#include <cstdio>

namespace CVN
{
namespace
{
constexpr long TEXTS = ODM::DbApplicationC::AT_Corvane;
constexpr unsigned long TOK_Chainage = 567;
constexpr unsigned long TOK_NumPoints = 874;
constexpr unsigned long TOK_Date = 4057;
constexpr unsigned long TOK_Time = 5998;
constexpr unsigned long TOK_NoValue = 5866;
} // namespace

ProfilesDynCtrlC::ProfilesDynCtrlC()
{
    AddCol(StringC(TEXTS, TOK_Chainage), CI_Chainage);
    AddCol(StringC(TEXTS, TOK_NumPoints), CI_NumPoints);
    AddCol(StringC(0, TOK_Date), CI_Date);
    AddCol(StringC(0, TOK_Time), CI_Time);
    GUI::ListMultiColCtrlC::ColumnConfigC oDates;
    oDates.AddCol(AL_LEFT, CI_Chainage);
    oDates.AddCol(AL_RIGHT, CI_NumPoints);
    oDates.AddCol(AL_RIGHT, CI_Date);
    GUI::ListMultiColCtrlC::ColumnConfigC oTimes;
    oTimes.AddCol(AL_LEFT, CI_Chainage);
    oTimes.AddCol(AL_RIGHT, CI_NumPoints);
    oTimes.AddCol(AL_RIGHT, CI_Time);
    AddConfig(oDates);
    AddConfig(oTimes);
    // Sets are numbered in the order they were added, so the table starts with the dates.
    SetConfig(0);
}

GUI::ListIteratorC* ProfilesDynCtrlC::CreateIterator()
{
    return new ProfilesIteratorC();
}

bool ProfilesDynCtrlC::FillRow(short nRowIndex, GUI::ListMultiColCtrlC& oRow)
{
    const auto spProfiles = ActiveProfiles();
    const auto spProfile = spProfiles ? spProfiles->GetSelectedProfile() : ProfilesContainerC::ProfilePtrT();
    if (!spProfile)
    {
        return false;
    }
    // A profile without a valid chainage still gets its row, with a placeholder text in this cell.
    oRow.SetCellText(CI_Chainage, nRowIndex,
                     spProfile->GetChainage().IsValid() ? spProfile->GetChainageText() : StringC(0, TOK_NoValue));
    const auto llTime = static_cast<int64_t>(spProfile->GetDateTime());
    oRow.SetCellText(CI_Date, nRowIndex, GUI::DateText(llTime, 0));
    oRow.SetCellText(CI_Time, nRowIndex, GUI::TimeText(llTime, 0));
    // A short prints as at most six characters, as in -32768, so 16 bytes also hold the
    // terminator.
    char szCount[16];
    std::snprintf(szCount, sizeof szCount, "%hd", static_cast<short>(spProfile->GetPointCount()));
    oRow.SetCellText(CI_NumPoints, nRowIndex, StringC::FromUtf8(szCount));
    return true;
}
} // namespace CVN
