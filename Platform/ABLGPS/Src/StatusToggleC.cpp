/*
 * Shows or hides a status text about the receiver's position in one shared section of the screen.
 * Switching a toggle on enters it in a process-wide list and registers one callback for the
 * section; the callback asks the listed toggles in turn and takes the first real answer. A toggle
 * answers just while its owner is active with no controller open above it.
 */
#include "GBL/StatusToggleC.h"

#include "GUI/AppC.h"
#include "GUI/ControllerC.h"
#include "GUI/FormatValue.h"
#include "GUI/ScreenC.h"
#include "Kesta/ReceiverC.h"
#include "UTL/JsonText.h"

#include <algorithm>
#include <vector>

namespace GBL
{
namespace
{
// The toggles switched on; the screen shows the status of the one whose owner it shows.
std::vector<const StatusToggleC*>& ShownToggles()
{
    static std::vector<const StatusToggleC*> s_vpoShown;
    return s_vpoShown;
}

std::string StatusSection(bool bJson)
{
    for (const StatusToggleC* poToggle : ShownToggles())
    {
        // The values compared with must stay the ones GetText returns when it has nothing to show,
        // or a hidden toggle would hide those after it.
        if (std::string strText = poToggle->GetText(bJson); strText != (bJson ? "null" : ""))
        {
            return strText;
        }
    }
    return bJson ? "null" : "";
}

void PutOnScreen(const StatusToggleC* poToggle)
{
    std::vector<const StatusToggleC*>& vpoShown = ShownToggles();
    // Switching on twice leaves one entry, in its first place in the asking order.
    if (std::find(vpoShown.begin(), vpoShown.end(), poToggle) == vpoShown.end())
    {
        vpoShown.push_back(poToggle);
    }
    GUI::ScreenC::SetSection(StatusToggleC::SECTION, StatusSection);
}

void TakeOffScreen(const StatusToggleC* poToggle)
{
    std::vector<const StatusToggleC*>& vpoShown = ShownToggles();
    vpoShown.erase(std::remove(vpoShown.begin(), vpoShown.end(), poToggle), vpoShown.end());
    // The section is shared, so its callback stays until the last toggle has left the list.
    if (vpoShown.empty())
    {
        GUI::ScreenC::SetSection(StatusToggleC::SECTION, nullptr);
    }
}
} // namespace

StatusToggleC::~StatusToggleC()
{
    // The list holds plain pointers, so a toggle must leave it before it is gone.
    TakeOffScreen(this);
}

void StatusToggleC::Init()
{
    ShowKey();
}

void StatusToggleC::Switch(bool bShow)
{
    m_bShown = bShow;
    if (bShow)
    {
        PutOnScreen(this);
    }
    else
    {
        TakeOffScreen(this);
    }
    ShowKey();
    GUI::AppC::UpdateFunctionKeys();
}

void StatusToggleC::ShowKey() const
{
    ShowCaption(m_bShown ? TXT_Hide : TXT_Show);
}

bool StatusToggleC::IsOwnerShown() const
{
    // Under a screen of its own (the settings, a check) the owner's status is not seen.
    const auto* poOwner = dynamic_cast<const GUI::ControllerC*>(GetKeys());
    return poOwner != nullptr && poOwner->IsActive() && poOwner->GetActiveController() == nullptr;
}

std::string StatusToggleC::GetText(bool bJson) const
{
    if (!m_bShown || !IsOwnerShown())
    {
        return bJson ? "null" : "";
    }
    const Kesta::ReceiverC& oReceiver = Kesta::ReceiverC::Instance();
    Kesta::ReceiverC::EpochS oEpoch;
    const bool bPosition =
        oReceiver.GetPosition(oReceiver.GetCurrentPositionId(), oEpoch) && oEpoch.oPhaseCentre.HasPlan();
    // Without an epoch that had a position there is no solution and no quality to show.
    const Kesta::ReceiverC::FixKindE eFix = bPosition ? oEpoch.eFix : Kesta::ReceiverC::FIX_None;
    // The solution texts must follow one another in the order of the FixKindE values: a fix of
    // value 2 takes the text two after TXT_FirstSolution.
    const StringC strSolution(0, TXT_FirstSolution + static_cast<unsigned long>(eFix));
    const StringC strQuality = bPosition ? GUI::FormatLength(oEpoch.d3DQuality, 0) : StringC(L"-----");
    if (bJson)
    {
        return "{\"solution\":" + UTL::JsonQuote(strSolution.ToUtf8()) +
               ",\"cq3d\":" + (bPosition ? GUI::FormatFixed(oEpoch.d3DQuality, 4).ToUtf8() : std::string("null")) + "}";
    }
    return StringC::InsertArguments(StringC(0, TXT_Status), {strSolution, strQuality}).ToUtf8();
}
} // namespace GBL
