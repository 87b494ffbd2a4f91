// The positional rule of the columns, shared by the file's lines and the example line,
// and the quoting of fields that would shift the columns after them.
#include "SAE_ColumnLine.h"

#include <gtest/gtest.h>

namespace
{
using SAE::PTD_None;

// Builds a line in which each content shows as "v" and its number, so the expected text tells
// which content landed in which field; the code gives an empty text instead. Places not listed
// stay 0 and count as unused. The list may hold at most COLUMN_COUNT entries, as the copy does not
// check.
std::wstring Line(std::initializer_list<short> lColumns, const wchar_t* pszSeparator = L",")
{
    short anColumns[SAE::ConfigModelC::COLUMN_COUNT] = {};
    int n = 0;
    for (const short nColumn : lColumns)
    {
        anColumns[n++] = nColumn;
    }
    return SAE::BuildColumnLine(anColumns, StringC(pszSeparator), [](short nContent) {
               return StringC(nContent == SAE::PTD_Code ? L"" : (L"v" + std::to_wstring(nContent)).c_str());
           })
        .Std();
}

// A used column has as many delimiters before it as its index: Linework in the eighth place gives
// seven commas and then v11. Unused places after the last used one add nothing, so eight unused
// ones give an empty line.
TEST(ColumnLineTest, UnusedColumnsLeaveEmptyFieldsBeforeAUsedOneAndNothingAtTheEnd)
{
    struct CaseS
    {
        std::initializer_list<short> lColumns;
        const wchar_t* pszExpected;
    };
    const CaseS aCases[] = {
        {{SAE::PTD_PointID, SAE::PTD_Easting, SAE::PTD_Northing, SAE::PTD_Elevation}, L"v1,v2,v3,v4"},
        {{PTD_None, SAE::PTD_PointID}, L",v1"},
        {{SAE::PTD_PointID, PTD_None, SAE::PTD_Northing}, L"v1,,v3"},
        {{PTD_None, PTD_None, PTD_None, PTD_None, PTD_None, PTD_None, PTD_None, PTD_None}, L""},
        // A used column whose text is empty keeps its field.
        {{SAE::PTD_PointID, SAE::PTD_Code}, L"v1,"},
        {{PTD_None, PTD_None, PTD_None, PTD_None, PTD_None, PTD_None, PTD_None, SAE::PTD_Linework}, L",,,,,,,v11"},
        {{SAE::PTD_Linework, PTD_None, PTD_None, PTD_None, PTD_None, PTD_None, PTD_None, SAE::PTD_PointID},
         L"v11,,,,,,,v1"},
    };
    for (const CaseS& oCase : aCases)
    {
        EXPECT_EQ(oCase.pszExpected, Line(oCase.lColumns));
    }
    EXPECT_EQ(L"v1/v2", Line({SAE::PTD_PointID, SAE::PTD_Easting}, L"/"));
}

// Whether a field is quoted depends on the delimiter in use: a,b is quoted between commas but left
// alone between semicolons. A quote inside the field is doubled, so 6" pipe becomes "6"" pipe".
TEST(ColumnLineTest, AFieldThatHoldsTheDelimiterAQuoteOrALineEndIsQuoted)
{
    struct CaseS
    {
        const wchar_t* pszField;
        const wchar_t* pszDelimiter;
        const wchar_t* pszExpected;
    };
    const CaseS aCases[] = {
        {L"TREE", L",", L"TREE"},
        {L"", L",", L""},
        {L"a,b", L",", L"\"a,b\""},
        {L"a,b", L";", L"a,b"},
        {L"a;b", L";", L"\"a;b\""},
        {L"big tree", L" ", L"\"big tree\""},
        {L"a\tb", L"\t", L"\"a\tb\""},
        {L"6\" pipe", L",", L"\"6\"\" pipe\""},
        {L"one\ntwo", L",", L"\"one\ntwo\""},
        {L"one\rtwo", L";", L"\"one\rtwo\""},
    };
    for (const CaseS& oCase : aCases)
    {
        EXPECT_EQ(oCase.pszExpected, SAE::QuoteField(StringC(oCase.pszField), StringC(oCase.pszDelimiter)).Std())
            << oCase.pszField;
    }
}
} // namespace
