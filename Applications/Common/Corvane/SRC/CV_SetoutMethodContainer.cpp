/*
 * Owns the registered set-out methods in a fixed table of slots and remembers the active one by
 * id, not by pointer. Methods are added first, then selected by id; each lookup of the active
 * method searches the table again. Slots fill from the front and are not emptied before
 * destruction, which keeps index access free of gaps.
 */
#include "CV_SetoutMethodContainer.h"

#include "CV_ConfigContainer.h"
#include "CV_SetoutMethod.h"
#include "UTL/Report.h"

namespace CV
{
struct SetoutMethodContainerDataC
{
    SetoutMethodI* apoMethods[SetoutMethodContainerC::MAX_METHODS] = {};
    long lActiveId = 0;
};

SetoutMethodContainerC::SetoutMethodContainerC() : m_poData(new SetoutMethodContainerDataC())
{
}

SetoutMethodContainerC::~SetoutMethodContainerC()
{
    for (SetoutMethodI* poMethod : m_poData->apoMethods)
    {
        delete poMethod;
    }
    delete m_poData;
    ConfigContainerC::NoteChange();
}

// Takes ownership only when it returns true; after a refusal the caller still owns the method. The
// id comes from the information-page configuration, so that must be set beforehand: without it the
// id is 0, and a second such method counts as a duplicate.
bool SetoutMethodContainerC::AddSetoutMethod(SetoutMethodI* poMethod)
{
    if (poMethod == nullptr || FindMethod(poMethod->GetSetoutMethodId()) != nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    for (SetoutMethodI*& poSlot : m_poData->apoMethods)
    {
        if (poSlot == nullptr)
        {
            poSlot = poMethod;
            return true;
        }
    }
    UTL_ASSERT_TEXT("false");
    return false;
}

// Compares addresses, not ids; null matches a method that has no configuration.
SetoutMethodI* SetoutMethodContainerC::FindSetoutMethod(const InfoPageConfigC* poInfoPageConfig) const
{
    for (SetoutMethodI* poMethod : m_poData->apoMethods)
    {
        if (poMethod != nullptr && poMethod->GetInfoPageConfig() == poInfoPageConfig)
        {
            return poMethod;
        }
    }
    return nullptr;
}

SetoutMethodI* SetoutMethodContainerC::FindMethod(long lMethodId) const
{
    for (SetoutMethodI* poMethod : m_poData->apoMethods)
    {
        if (poMethod != nullptr && poMethod->GetSetoutMethodId() == lMethodId)
        {
            return poMethod;
        }
    }
    return nullptr;
}

// Deactivates the old method but does not call Activate on the new one. With 7 active, an
// unregistered 9 deactivates 7, leaves 0 active and returns false.
bool SetoutMethodContainerC::SetActiveSetoutMethod(long lMethodId)
{
    if (lMethodId == m_poData->lActiveId)
    {
        return true;
    }
    ConfigContainerC::NoteChange();
    if (m_poData->lActiveId != 0)
    {
        SetoutMethodI* poSetoutMethod = FindMethod(m_poData->lActiveId);
        if (UTL_VERIFY(0 != poSetoutMethod))
        {
            // The old id is still the active one during this call.
            poSetoutMethod->Deactivate();
        }
    }
    m_poData->lActiveId = 0;
    // Id 0 asks for no method at all: deactivating the active one is all there is to do.
    const bool bFound = lMethodId == 0 || FindMethod(lMethodId) != nullptr;
    m_poData->lActiveId = bFound ? lMethodId : 0;
    // Counted again once the id is the new one: whoever looked it up while the old method
    // was deactivated keeps no stale id.
    ConfigContainerC::NoteChange();
    return bFound;
}

SetoutMethodI* SetoutMethodContainerC::GetActiveSetoutMethod() const
{
    return m_poData->lActiveId == 0 ? nullptr : FindMethod(m_poData->lActiveId);
}

long SetoutMethodContainerC::GetActiveSetoutMethodId() const
{
    return m_poData->lActiveId;
}

unsigned short SetoutMethodContainerC::GetSetoutMethodCount() const
{
    unsigned short unCount = 0;
    for (const SetoutMethodI* poMethod : m_poData->apoMethods)
    {
        unCount += poMethod != nullptr ? 1 : 0;
    }
    return unCount;
}

SetoutMethodI* SetoutMethodContainerC::GetSetoutMethod(unsigned short unIndex) const
{
    // Used slots are contiguous, so the count bounds the index.
    return unIndex < GetSetoutMethodCount() ? m_poData->apoMethods[unIndex] : nullptr;
}
} // namespace CV
