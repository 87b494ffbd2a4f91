#include "GUI/RadioButtonCtrlC.h"

#include "GUI/StandardDialogC.h"

namespace GUI
{
RadioButtonCtrlC::RadioButtonCtrlC(short nX, short nY, unsigned short unWidth, const StringC& strText,
                                   long lCtorValue)
    : BaseCtrlC(lCtorValue, strText), m_unWidth(unWidth)
{
    (void)nX;
    (void)nY;
}

template <typename FnT> void RadioButtonCtrlC::ForEachInGroup(FnT fnVisit) const
{
    const StandardDialogC* poDialog = GetParent();
    if (poDialog == nullptr)
    {
        fnVisit(const_cast<RadioButtonCtrlC&>(*this));
        return;
    }
    for (size_t n = 0; n < poDialog->GetCtrlCount(); ++n)
    {
        if (auto* poEntry = dynamic_cast<RadioButtonCtrlC*>(poDialog->GetCtrlAt(n)); poEntry != nullptr)
        {
            fnVisit(*poEntry);
        }
    }
}

long RadioButtonCtrlC::GetGroupValue() const
{
    long lValue = -1;
    ForEachInGroup([&lValue](const RadioButtonCtrlC& oEntry) {
        if (oEntry.m_bSelected)
        {
            lValue = oEntry.m_lValue;
        }
    });
    return lValue;
}

void RadioButtonCtrlC::SetGroupValue(long lValue)
{
    ForEachInGroup([lValue](RadioButtonCtrlC& oEntry) { oEntry.m_bSelected = oEntry.m_lValue == lValue; });
}

void RadioButtonCtrlC::Select()
{
    ForEachInGroup([this](RadioButtonCtrlC& oEntry) { oEntry.m_bSelected = &oEntry == this; });
}

std::vector<const RadioButtonCtrlC*> RadioButtonCtrlC::GetGroup() const
{
    std::vector<const RadioButtonCtrlC*> vpoEntries;
    ForEachInGroup([&vpoEntries](const RadioButtonCtrlC& oEntry) { vpoEntries.push_back(&oEntry); });
    return vpoEntries;
}

StringC RadioButtonCtrlC::GetShownText() const
{
    return StringC(m_bSelected ? L"(*)" : L"( )");
}

bool RadioButtonCtrlC::OnEnter()
{
    if (GetCtrlState() != CS_ReadWrite)
    {
        return false;
    }
    Choose();
    return true;
}

bool RadioButtonCtrlC::OnSelect(long lEntryId)
{
    RadioButtonCtrlC* poChosen = nullptr;
    ForEachInGroup([&poChosen, lEntryId](RadioButtonCtrlC& oEntry) {
        if (oEntry.m_lValue == lEntryId && oEntry.GetCtrlState() == CS_ReadWrite)
        {
            poChosen = &oEntry;
        }
    });
    if (poChosen == nullptr)
    {
        return false;
    }
    poChosen->Choose();
    poChosen->SetFocus();
    return true;
}

void RadioButtonCtrlC::Choose()
{
    Select();
    long lGroupId = GetId();
    bool bFirst = true;
    ForEachInGroup([&lGroupId, &bFirst](const RadioButtonCtrlC& oEntry) {
        if (bFirst)
        {
            lGroupId = oEntry.GetId();
            bFirst = false;
        }
    });
    GetSubject().Notify(EVT_Selected, lGroupId);
}
} // namespace GUI
