#pragma once
#include <string>

namespace UTL
{
// A JSON string literal of the text: quotes, backslashes and control characters are
// escaped, and every sequence that is not well-formed UTF-8 becomes U+FFFD, so that
// what a reader gets is always valid JSON whatever bytes the text held.
std::string JsonQuote(const std::string& strText);
// The same literal appended to the text.
void AppendJsonQuoted(std::string& strOut, const std::string& strText);
// A JSON number that reads back as the same double; null for a value that is not finite,
// which JSON cannot write.
std::string JsonNumber(double dValue);
} // namespace UTL
