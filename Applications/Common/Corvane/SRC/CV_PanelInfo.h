#pragma once
#include "Common/StringC.h"

namespace CV
{
// The titles of the road application's pages by panel id (the page's dialog id). The
// add-ons derive from it to show their own words and ask it for the rest.
class PanelInfoC
{
public:
    PanelInfoC() = default;
    virtual ~PanelInfoC() = default;

    // The title of the page for the running application and the active set-out method;
    // empty (and reported) for a page without a title. The answer is overwritten by the
    // next call: copy it before asking again.
    virtual const StringC& GetTitle(unsigned long ulPanelId);

    PanelInfoC(const PanelInfoC&) = delete;
    PanelInfoC& operator=(const PanelInfoC&) = delete;

private:
    StringC m_strTitle;
};
} // namespace CV
