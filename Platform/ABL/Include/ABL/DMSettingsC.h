#pragma once
#include <optional>
#include "ABL/PointFilterC.h"

namespace ABL
{
// What a data-management view shows and lets the user do: the framework's two option
// words (kept as set), the point filter, and whether one point is picked or several.
class DMSettingsC
{
public:
    enum SelectionE
    {
        SEL_OnePoint,
        SEL_SeveralPoints
    };

    void SetFirstOptionWord(unsigned long ulWord) { m_ulFirstWord = ulWord; }
    void SetSecondOptionWord(unsigned long ulWord) { m_ulSecondWord = ulWord; }
    unsigned long GetFirstOptionWord() const { return m_ulFirstWord; }
    unsigned long GetSecondOptionWord() const { return m_ulSecondWord; }
    void SetPointFilter(const PointFilterC& oFilter) { m_oFilter = oFilter; }
    const std::optional<PointFilterC>& GetPointFilter() const { return m_oFilter; }
    void SetSelection(SelectionE eSelection) { m_eSelection = eSelection; }
    SelectionE GetSelection() const { return m_eSelection; }

private:
    unsigned long m_ulFirstWord = 0;
    unsigned long m_ulSecondWord = 0;
    std::optional<PointFilterC> m_oFilter;
    SelectionE m_eSelection = SEL_OnePoint;
};
} // namespace ABL
