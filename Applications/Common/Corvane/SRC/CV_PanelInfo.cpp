/*
 * Finds the text token for a page's title and loads its text. TitleToken picks the token by panel
 * id: some pages depend on the active set-out method, page 50 on whether a set-out check is
 * active, page 62 on the application type, and the rest come from a fixed table. GetTitle loads
 * the result into one member string that all calls share. The tables are built on first use and
 * stay constant.
 */
#include "CV_PanelInfo.h"

#include "CV_ConfigContainer.h"
#include "CV_ConfigI.h"
#include "ODM/DbApplicationC.h"
#include "UTL/Report.h"

#include <map>
#include <utility>

namespace CV
{
namespace
{
// Stands for "no title" and is passed on to LoadTxt like any other token, so no table may use it
// for a real text.
constexpr unsigned short TOK_NONE = 0xFFFF;
using MethodTitlesT = std::map<long, unsigned short>;

// Titles that do not depend on the running application or the set-out method. The
// offsets page (20) and the design shift's Horizontal and Vertical pages (57, 58) are tabs
// that show their title like every page: without one each opening of them would show an
// empty tab and report the missing text.
const std::map<unsigned long, unsigned short>& FixedTitles()
{
    // Only ids that TitleToken's switch does not name get here; an entry for 12 or 50, say, would
    // have no effect. A std::map keeps one entry per key, so a repeated id does not replace the
    // first.
    static const std::map<unsigned long, unsigned short> s_oTitles = {
        {1, 126},   {2, 126},   {3, 126},   {4, 126},   {5, 126},   {6, 126},   {7, 126},  {8, 126},
        {10, 6467}, {15, 6467}, {11, 11},   {13, 528},  {14, 636},  {16, 78},   {17, 285}, {18, 534},
        {20, 641},  {25, 374},  {26, 390},  {30, 390},  {27, 420},  {28, 576},  {29, 415}, {31, 441},
        {45, 270},  {46, 270},  {47, 270},  {48, 270},  {49, 530},  {51, 478},  {52, 578}, {54, 579},
        {55, 970},  {56, 580},  {57, 619},  {58, 620},  {59, 582},  {60, 583},  {61, 881}, {63, 997}};
    return s_oTitles;
}

// The measuring pages: one title per set-out method.
const MethodTitlesT& MeasureTitles()
{
    // Here a method and its 5xx counterpart differ: 1 gives 263, 501 gives 316.
    static const MethodTitlesT s_oTitles = {
        {1, 263},   {2, 267},   {3, 268},   {4, 654},   {5, 264},   {6, 266},   {7, 370},   {8, 955},  {501, 316},
        {502, 314}, {503, 315}, {504, 655}, {505, 317}, {506, 318}, {507, 313}, {508, 371}, {509, 956}};
    return s_oTitles;
}

const MethodTitlesT& TaskTitles()
{
    // Counterparts share a title here, but they are not always 500 apart: 7 goes with 508 and 8
    // with 509, while 507 stands alone.
    static const MethodTitlesT s_oTitles = {
        {1, 242},   {501, 242}, {2, 244},   {4, 244},   {8, 244}, {502, 244}, {504, 244}, {509, 244},
        {3, 243},   {503, 243}, {5, 247},   {505, 247}, {6, 246}, {506, 246}, {7, 372},   {508, 372},
        {507, 245}};
    return s_oTitles;
}

const MethodTitlesT& DefineTitles()
{
    static const MethodTitlesT s_oTitles = {
        {1, 629},   {501, 629}, {2, 632},   {502, 632}, {3, 631}, {503, 631}, {4, 581},   {504, 581},
        {5, 633},   {505, 633}, {6, 634},   {506, 634}, {7, 630}, {508, 630}, {8, 957},   {509, 957},
        {507, 635}};
    return s_oTitles;
}

const MethodTitlesT& DefinePartTitles()
{
    // Methods 6, 506 and 507 have no entry, so pages 33 to 37 get TOK_NONE for them.
    static const MethodTitlesT s_oTitles = {
        {1, 442},   {501, 442}, {2, 445}, {502, 445}, {3, 443}, {503, 443}, {4, 444},
        {8, 444},   {504, 444}, {509, 444}, {5, 446}, {505, 446}, {7, 967}, {508, 967}};
    return s_oTitles;
}

unsigned short ByMethod(const MethodTitlesT& oTitles, long lMethodId, unsigned short unOther)
{
    const auto it = oTitles.find(lMethodId);
    return it == oTitles.end() ? unOther : it->second;
}

unsigned short TitleToken(unsigned long ulPanelId)
{
    ConfigContainerC* poContainer = ConfigContainerC::Instance();
    const long lMethodId = poContainer->GetActiveSetoutMethodId();
    switch (ulPanelId)
    {
    case 9: case 19: case 21: case 22: case 23: case 24:
        return ByMethod(MeasureTitles(), lMethodId, TOK_NONE);
    case 12:
    {
        // A method without an entry is reported here, ahead of the load in GetTitle.
        const unsigned short unTok = ByMethod(TaskTitles(), lMethodId, TOK_NONE);
        if (unTok == TOK_NONE)
        {
            UTL_ASSERT_TEXT("false");
        }
        return unTok;
    }
    case 32:
        // The fallback 464 gives this page a token even for a method that the table lacks.
        return ByMethod(DefineTitles(), lMethodId, 464);
    case 33: case 34: case 35: case 36: case 37:
        return ByMethod(DefinePartTitles(), lMethodId, TOK_NONE);
    case 50:
        return poContainer->IsCheckSetoutActive() ? 1030 : 577;
    case 62:
    {
        const ConfigI* poConfig = poContainer->GetActiveConfig();
        // Without an active configuration the page takes 1035, the same as for an application
        // other than rail.
        return poConfig != nullptr && poConfig->GetApplType() == ODM::DbApplicationC::AT_Rail ? 1036 : 1035;
    }
    default:
    {
        const auto it = FixedTitles().find(ulPanelId);
        return it == FixedTitles().end() ? TOK_NONE : it->second;
    }
    }
}
} // namespace

// The string is emptied before the load and again after a failed one, so the previous page's title
// never shows through.
const StringC& PanelInfoC::GetTitle(unsigned long ulPanelId)
{
    m_strTitle.Empty();
    const unsigned short tokTitle = TitleToken(ulPanelId);
    // A page without a title (token none) is reported here as well.
    if (!m_strTitle.LoadTxt(ODM::DbApplicationC::AT_Corvane, tokTitle))
    {
        m_strTitle.Empty();
        UTL_ASSERT_TEXT("m_strTitle.LoadTxt(ODM::DbApplicationC::AT_Corvane, tokTitle)");
    }
    return m_strTitle;
}
} // namespace CV
