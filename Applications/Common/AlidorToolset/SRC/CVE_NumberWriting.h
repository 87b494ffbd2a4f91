#pragma once
#include "Common/StringC.h"
#include <string>

namespace CVE
{
// Numbers of a design file as the editor writes them: fixed with the given decimals in the
// C form whatever the process locale, as printf's "%.*f" gives them (negative zero kept),
// as the LandXML writers write them, in the wide text of the document objects.
StringC FormatNumber(double dValue, int nDecimals = 6);
// The number appended to a text that collects many.
void AppendNumber(std::wstring& strText, double dValue, int nDecimals = 6);
// Two numbers blank separated, as points are written.
StringC FormatNumberPair(double dFirst, double dSecond, int nDecimals = 6);
} // namespace CVE
