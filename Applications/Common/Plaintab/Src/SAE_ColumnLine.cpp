/*
 * Builds one delimited line from the column contents and quotes single fields; the line builder
 * does not quote, so its text callback has to deliver finished fields.
 */
#include "SAE_ColumnLine.h"

namespace SAE
{
StringC BuildColumnLine(const short (&anColumns)[ConfigModelC::COLUMN_COUNT], const StringC& strSeparator,
                        const std::function<StringC(short nContent)>& fnText)
{
    StringC strLine;
    StringC strPending;
    for (int n = 0; n < ConfigModelC::COLUMN_COUNT; ++n)
    {
        if (anColumns[n] == PTD_None)
        {
            strPending += strSeparator;
            continue;
        }
        // Separators wait in strPending until a used column follows: with a comma, ID, None,
        // Easting gives "ID,,Easting", and trailing ones are dropped.
        strLine += (n == 0 ? StringC() : strPending) + fnText(anColumns[n]);
        strPending = strSeparator;
    }
    return strLine;
}

StringC QuoteField(const StringC& strField, const StringC& strDelimiter)
{
    const std::wstring& str = strField.Std();
    // The empty test matters because find reports an empty string in any text, which would quote
    // every field.
    const bool bQuoted = (!strDelimiter.IsEmpty() && str.find(strDelimiter.Std()) != std::wstring::npos) ||
                         str.find_first_of(L"\"\r\n") != std::wstring::npos;
    if (!bQuoted)
    {
        return strField;
    }
    std::wstring strOut = L"\"";
    for (const wchar_t c : str)
    {
        strOut += c;
        if (c == L'"')
        {
            strOut += c;
        }
    }
    strOut += L'"';
    return StringC(strOut);
}
} // namespace SAE
