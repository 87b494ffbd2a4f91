/*
 * Keeps three error texts in an array whose slot is the distance of the id from MVI_ErrTxt1.
 * FindText gives null for other ids, which Read and Write turn into false.
 */
#include "CV_SetoutErrorData.h"

#include "CV_SetoutValueItems.h"

namespace CV
{
StringC* SetoutErrorDataC::FindText(int nId)
{
    const bool bHeld = nId >= MVI_ErrTxt1 && nId <= MVI_ErrTxt3;
    return bHeld ? &m_astrTexts[static_cast<size_t>(nId - MVI_ErrTxt1)] : nullptr;
}

bool SetoutErrorDataC::GetStr(int nId, StringC& strValue) const
{
    return Read(const_cast<SetoutErrorDataC*>(this)->FindText(nId), strValue);
}

bool SetoutErrorDataC::SetStr(int nId, const StringC& strValue)
{
    return Write(FindText(nId), strValue);
}

bool SetoutErrorDataC::ResetItem(int nId)
{
    // Writing an empty string clears the text and still gives false for an id that is not held.
    return Write(FindText(nId), StringC());
}

void SetoutErrorDataC::ResetAll()
{
    for (StringC& strText : m_astrTexts)
    {
        strText.Empty();
    }
}
} // namespace CV
