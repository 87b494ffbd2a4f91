#include "GUI/ProgressDialogC.h"

#include "GUI/ScreenC.h"
#include "UTL/JsonText.h"

#include <algorithm>

namespace GUI
{
namespace
{
constexpr const char* SECTION_Progress = "progress";
} // namespace

ProgressDialogC::~ProgressDialogC()
{
    // A window deleted while shown must not leave its part on the screen.
    if (m_bShown)
    {
        ScreenC::SetSection(SECTION_Progress, nullptr);
    }
}

void ProgressDialogC::SetPosition(unsigned short unPosition)
{
    m_unPosition = std::min(unPosition, POSITION_MAX);
}

void ProgressDialogC::ShowCtrls(bool bShown)
{
    if (bShown)
    {
        m_bCancelPressed = false;
        ScreenC::SetSection(SECTION_Progress, [this](bool bJson) { return Describe(bJson); });
    }
    else if (m_bShown)
    {
        ScreenC::SetSection(SECTION_Progress, nullptr);
    }
    m_bShown = bShown;
}

std::string ProgressDialogC::Describe(bool bJson) const
{
    if (bJson)
    {
        return "{\"text\":" + UTL::JsonQuote(m_strText.ToUtf8()) + ",\"position\":" + std::to_string(m_unPosition) +
               (m_bCancelOffered ? ",\"cancel\":true}" : "}");
    }
    return m_strText.ToUtf8() + " " + std::to_string(m_unPosition) + " %" + (m_bCancelOffered ? " [CANCEL]" : "");
}
} // namespace GUI
