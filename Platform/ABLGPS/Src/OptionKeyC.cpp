#include "GBL/OptionKeyC.h"

#include "GUI/AppC.h"
#include "Kesta/ReceiverC.h"

namespace GBL
{
void OptionKeyC::Bind(GUI::FunctionKeyI* poKeys, GUI::FunctionKeyEventI* poReceiver, unsigned short unIndex)
{
    m_poKeys = poKeys;
    m_poReceiver = poReceiver;
    m_unIndex = unIndex;
}

void OptionKeyC::Setup(bool bShow)
{
    if (bShow)
    {
        ShowKey();
    }
}

bool OptionKeyC::IsOn() const
{
    return Kesta::ReceiverC::Instance().IsOptionOn();
}

void OptionKeyC::Switch(bool bOn)
{
    if (bOn != IsOn())
    {
        Kesta::ReceiverC::Instance().ToggleOption();
    }
    ShowKey();
    GUI::AppC::UpdateFunctionKeys();
}

void OptionKeyC::ShowKey() const
{
    if (m_poKeys == nullptr)
    {
        return;
    }
    GUI::FKeyDef oKey;
    oKey.strLable = StringC(0, IsOn() ? TXT_OptionOn : TXT_OptionOff);
    oKey.poReceiver = m_poReceiver;
    m_poKeys->SetFunctionKey(m_unIndex, oKey);
}
} // namespace GBL
