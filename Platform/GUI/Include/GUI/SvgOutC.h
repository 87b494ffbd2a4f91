#pragma once
#include <charconv>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace GUI
{
// The text of a picture as it grows: what a string stream would write of texts, characters,
// whole numbers and numbers (six significant digits), without the stream's cost per piece,
// which a picture of 10^5 points pays a million times.
class SvgOutC
{
public:
    SvgOutC& operator<<(std::string_view strText)
    {
        if (!m_bDiscarding)
            m_strText.append(strText);
        return *this;
    }
    SvgOutC& operator<<(char c)
    {
        if (!m_bDiscarding)
            m_strText.push_back(c);
        return *this;
    }
    template <class IntT, std::enable_if_t<std::is_integral_v<IntT> && !std::is_same_v<IntT, char> &&
                                               !std::is_same_v<IntT, bool>, int> = 0>
    SvgOutC& operator<<(IntT nValue)
    {
        if (m_bDiscarding)
            return *this;
        char szText[24];
        const char* pEnd = std::to_chars(szText, szText + sizeof szText, nValue).ptr;
        m_strText.append(szText, static_cast<size_t>(pEnd - szText));
        return *this;
    }
    SvgOutC& operator<<(double dValue);
    // The places as a list of points, each "x,y", a space between them: a line's thousands of
    // corners written through a buffer of their own, not number by number into the text.
    void WritePlaces(const std::vector<std::pair<double, double>>& vecPlaces);

    // Room for that many bytes at once, so that a large picture is not copied as it grows.
    void Reserve(size_t nBytes)
    {
        if (!m_bDiscarding)
            m_strText.reserve(nBytes);
    }
    std::string Take() { return std::move(m_strText); }
    // Whether what is written is thrown away: a picture laid out only for its furniture's places.
    void SetDiscarding(bool bDiscarding) { m_bDiscarding = bDiscarding; }

private:
    std::string m_strText;
    bool m_bDiscarding = false;
};
} // namespace GUI
