#pragma once
#include "CV_PanelInfo.h"

namespace CVN
{
// The page titles that read otherwise in the tunnel applications; the rest are the road's.
class PanelInfoC : public CV::PanelInfoC
{
public:
    PanelInfoC() = default;

    // Empty (and reported) for a measuring or task page of a method without a title.
    const StringC& GetTitle(unsigned long ulPanelId) override;

private:
    StringC m_strTitle;
};
} // namespace CVN
