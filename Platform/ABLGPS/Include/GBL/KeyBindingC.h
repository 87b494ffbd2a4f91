#pragma once
#include "Common/StringC.h"
#include "GUI/FunctionKeyI.h"

namespace GBL
{
// One key of an owner's key bar that a measurement's switch keeps captioned with its state:
// the owner's keys, the receiver of the press and the key's index.
class KeyBindingC
{
public:
    void Bind(GUI::FunctionKeyI* poKeys, GUI::FunctionKeyEventI* poReceiver, unsigned short unIndex)
    {
        m_poKeys = poKeys;
        m_poReceiver = poReceiver;
        m_unIndex = unIndex;
    }
    bool IsBound() const { return m_poKeys != nullptr; }

protected:
    GUI::FunctionKeyI* GetKeys() const { return m_poKeys; }
    // Nothing before the binding: the key has no bar to go on.
    void ShowCaption(unsigned long ulToken) const
    {
        if (m_poKeys == nullptr)
        {
            return;
        }
        GUI::FKeyDef oKey;
        oKey.strLable = StringC(0, ulToken);
        oKey.poReceiver = m_poReceiver;
        m_poKeys->SetFunctionKey(m_unIndex, oKey);
    }

private:
    GUI::FunctionKeyI* m_poKeys = nullptr;
    GUI::FunctionKeyEventI* m_poReceiver = nullptr;
    unsigned short m_unIndex = 0;
};
} // namespace GBL
