#pragma once
#include <optional>
#include <string_view>
#include <vector>

namespace LandXml
{
// The blank-separated numbers of an element text or attribute, such as "1234.5 678.9 12.3",
// read one by one without the locale: a decimal point, an optional sign and exponent.
template <class CharT>
class NumberListC
{
public:
    explicit NumberListC(std::basic_string_view<CharT> strText) : m_strText(strText) {}

    // The next number; false after the last one, and at the first word that is not a finite
    // number, which Failed then tells.
    bool Next(double& dValue);
    bool Failed() const { return m_bFailed; }
    // The word that is not a number, once the list failed.
    std::basic_string_view<CharT> FailedWord() const { return m_strFailed; }

private:
    std::basic_string_view<CharT> m_strText;
    std::basic_string_view<CharT> m_strFailed;
    size_t m_nPos = 0;
    bool m_bFailed = false;
};

// All numbers of a text; none when a word of it is not a number.
std::optional<std::vector<double>> ReadNumbers(std::string_view strText);
std::optional<std::vector<double>> ReadNumbers(std::wstring_view strText);
// The text's one number; none for a text of no number or of more than one.
std::optional<double> ReadNumber(std::string_view strText);
std::optional<double> ReadNumber(std::wstring_view strText);

// A point as LandXML writes it: "northing easting" with an elevation or without.
struct PointS
{
    double dNorth;
    double dEast;
    std::optional<double> oHeight;
};

// The point of such a list of numbers; none unless it holds two or three.
std::optional<PointS> PointOf(const std::vector<double>& vecNumbers);
// The point of a text; none unless it holds two or three numbers.
std::optional<PointS> ReadPoint(std::wstring_view strText);

// An element's text or attribute as the XML document objects give it, null where there is
// none: an empty text then.
std::wstring_view TextOf(const wchar_t* pszText);
} // namespace LandXml
