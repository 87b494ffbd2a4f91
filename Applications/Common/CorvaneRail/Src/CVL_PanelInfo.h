#pragma once
#include "CV_PanelInfo.h"

namespace CVL
{
// The titles of the rail applications' pages; the road's for every other page.
class RailPanelInfoC : public CV::PanelInfoC
{
public:
    const StringC& GetTitle(unsigned long ulPanelId) override;

private:
    StringC m_strTitle;
};
} // namespace CVL
