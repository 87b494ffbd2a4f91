#pragma once
#include "Common/StringC.h"
#include "SAE_ConfigModel.h"

#include <functional>

namespace SAE
{
// A line of the eight columns by their contents, each used column's text parted from the
// one before by the separator: an unused column before a used one leaves its empty
// field, unused columns at the end leave nothing.
StringC BuildColumnLine(const short (&anColumns)[ConfigModelC::COLUMN_COUNT], const StringC& strSeparator,
                        const std::function<StringC(short nContent)>& fnText);

// A field as a delimited file holds it: one that holds the delimiter, a double quote or a
// line end in double quotes with its quotes doubled, any other as it is.
StringC QuoteField(const StringC& strField, const StringC& strDelimiter);
} // namespace SAE
