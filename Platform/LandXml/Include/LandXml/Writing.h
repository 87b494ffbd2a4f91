#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace LandXml
{
// What every LandXML file we write says the same way, whichever writer writes it: its head,
// its numbers and its texts, all as the readers read them back.

// The declaration of a document written as UTF-8.
inline constexpr const char* XML_DECLARATION = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
// "1.nMinor", the version attribute of the root.
std::string VersionOf(int nMinor);
// The published namespace of LandXML 1.nMinor.
std::string NamespaceOf(int nMinor);
// The namespace, a blank and the place of its published schema file: "xsi:schemaLocation".
std::string SchemaLocationOf(int nMinor);

// Numbers in the C form whatever the process locale. Fixed with the given decimals as
// printf's "%.*f" writes it, a negative zero and "inf" or "nan" included.
void AppendFixed(std::string& strOut, double dValue, int nDecimals);
// Fixed for a finite value, a negative zero written as zero; none for any other value.
std::optional<std::string> FormatFixed(double dValue, int nDecimals);
// Fixed with at least the given decimals and as many more as reading it back needs to give
// the same value; none for a value that is not finite.
std::optional<std::string> FormatExact(double dValue, int nMinDecimals);
// The shortest text that reads back to the same value; "0" for a negative zero and for a
// value that is not finite.
std::string FormatShortest(double dValue);
// The same appended, for writers of many numbers into one text.
void AppendShortest(std::string& strOut, double dValue);

// What becomes of a character XML 1.0 cannot hold, not even as a reference.
enum class ForbiddenE
{
    Dropped,
    Replaced // by U+FFFD, which shows where it stood
};

// Text as UTF-8 with the markup characters as entities. In an attribute tabs and line ends
// are references too, which keeps them from being read as blanks; a carriage return is one
// everywhere, which keeps it from being read as a line end. Surrogate pairs are joined.
void AppendEscaped(std::string& strOut, std::wstring_view strText, bool bAttribute, ForbiddenE eForbidden);
std::string Escaped(std::wstring_view strText, bool bAttribute, ForbiddenE eForbidden);
// The same of UTF-8 text.
std::string Escaped(std::string_view strUtf8, bool bAttribute, ForbiddenE eForbidden);
} // namespace LandXml
