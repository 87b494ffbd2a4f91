/*
 * Builds the version page once, in its constructor, as a column of text lines whose words come
 * from the application's text module.
 */
#include "THP_VersionDialog.h"

#include "GUI/TextCtrlC.h"
#include "THP_ConfigModel.h"

namespace THP
{
namespace
{
constexpr long MODULE = ConfigModelC::APP_ID;
constexpr unsigned long TOK_Title = 70;
constexpr unsigned long TOK_Name = 64;
constexpr unsigned long TOK_Version = 72;
constexpr unsigned short LINE_SPACE = 16;

struct LineS
{
    long lId;
    // Must hold exactly one %ls, as the format is filled with a single wide string.
    const wchar_t* pszFormat;
    unsigned long ulToken;
};
// The blanks in front belong to the text shown.
constexpr LineS ABOUT_LINES[] = {
    {3, L"        %ls", 73}, {4, L"            %ls", 74}, {5, L"         %ls", 75}, {6, L"                %ls", 76}};
} // namespace

VersionGuiDialogC::VersionGuiDialogC()
{
    SetTitle(StringC(MODULE, TOK_Title));
    // The minor number fills the two decimals, so 3 and 7 show as 3.07; it has to stay below 100.
    const double dVersion = ConfigModelC::VERSION_Major + ConfigModelC::VERSION_Minor / 100.0;
    const auto Add = [this](long lId, const StringC& strText) {
        auto* poLine = new GUI::TextCtrlC(0, 0, LINE_WIDTH, strText);
        poLine->SetId(lId);
        AddCtrl(poLine);
    };
    InsertEmptyLine(LINE_SPACE);
    Add(1, StringC::Format(L"          %ls", StringC(MODULE, TOK_Name).GetWStr()));
    Add(2, StringC::Format(L"        %ls %.2f / %ls", StringC(MODULE, TOK_Version).GetWStr(), dVersion,
                           ConfigModelC::VERSION_Date));
    InsertEmptyLine(LINE_SPACE);
    for (const LineS& oLine : ABOUT_LINES)
    {
        Add(oLine.lId, StringC::Format(oLine.pszFormat, StringC(MODULE, oLine.ulToken).GetWStr()));
    }
}
} // namespace THP
