/*
 * Joins several captioned values into one text. An item holds either a number or a string, told
 * apart by bNumber, and a number is formatted only when its text is asked for, so a changed grade
 * form shows without setting the value again. The setters find the item by its id and return false
 * for an unknown one.
 */
#include "GUI/MultiTextValueCtrlC.h"

#include "GUI/DistanceUnit.h"
#include "GUI/FormatValue.h"
#include "RSC/BitmapManagerC.h"

#include <cmath>

namespace GUI
{
namespace
{
constexpr short MAX_POSITION = 100;
constexpr int GRADE_DECIMALS = 2;

bool IsKnownType(MultiTextValueCtrlC::ValueTypeE eType)
{
    return eType == MultiTextValueCtrlC::VT_Distance || eType == MultiTextValueCtrlC::VT_ChainageDistance ||
           eType == MultiTextValueCtrlC::VT_String || eType == MultiTextValueCtrlC::VT_SlopeAngle;
}

} // namespace

StringC MultiTextValueCtrlC::GetValueText(const ItemS& oItem)
{
    // The type matters for numbers only: a string is returned as it stands, even in a distance
    // item.
    if (!oItem.bNumber)
    {
        return oItem.strValue;
    }
    if (oItem.eType == VT_ChainageDistance)
    {
        return FormatChainage(oItem.dValue, 0);
    }
    if (oItem.eType == VT_SlopeAngle)
    {
        return FormatGradient(oItem.dValue, ConfigC::Instance()->GetGradeForm(), GRADE_DECIMALS);
    }
    const StringC strValue = FormatValue(ConvertDistance(oItem.dValue), VK_Distance);
    // Only a value that shows a digit gets its plus: 0.000 has no side.
    const bool bPlus = oItem.bSigned && oItem.dValue > 0.0 && strValue.Std().find_first_of(L"123456789") != std::wstring::npos;
    return bPlus ? StringC(L"+") + strValue : strValue;
}

MultiTextValueCtrlC::MultiTextValueCtrlC(long lId) : BaseCtrlC(lId)
{
    BaseCtrlC::SetCtrlState(CS_FocusUnable);
}

bool MultiTextValueCtrlC::AddItem(short nId, ValueTypeE eType, short nPosition, AlignmentE eCaptionAlignment,
                                  short nWidth, AlignmentE eValueAlignment, bool bAlternativeTopString)
{
    // FindItem returns the first match, so a second item of the same id could never be reached.
    // Positions 0 and 100 are both allowed.
    if (FindItem(nId) != nullptr || !IsKnownType(eType) || nPosition < 0 || nPosition > MAX_POSITION)
    {
        return false;
    }
    // The item starts as an empty string, without caption, sign or bitmap. The vector may move its
    // items here, which ends the life of pointers got from GetItem or FindItem.
    m_vItems.push_back({nId, eType, nPosition, eCaptionAlignment, nWidth, eValueAlignment, bAlternativeTopString,
                        StringC(), false, false, 0.0, StringC(), RSC::BitmapManagerC::NO_BITMAP});
    return true;
}

MultiTextValueCtrlC::ItemS* MultiTextValueCtrlC::FindItem(short nId)
{
    for (ItemS& oItem : m_vItems)
    {
        if (oItem.nId == nId)
        {
            return &oItem;
        }
    }
    return nullptr;
}

const MultiTextValueCtrlC::ItemS* MultiTextValueCtrlC::GetItem(short nId) const
{
    return const_cast<MultiTextValueCtrlC*>(this)->FindItem(nId);
}

bool MultiTextValueCtrlC::ChangeValueType(short nId, ValueTypeE eType)
{
    ItemS* poItem = FindItem(nId);
    if (poItem == nullptr || !IsKnownType(eType))
    {
        return false;
    }
    poItem->eType = eType;
    // A number kept over the change would be formatted as the new type: 12.5 set as a distance
    // would come out as a gradient. Caption, sign and bitmap stay.
    return SetValueEmpty(nId);
}

bool MultiTextValueCtrlC::SetText(short nId, const StringC& strText)
{
    ItemS* poItem = FindItem(nId);
    if (poItem == nullptr)
    {
        return false;
    }
    poItem->strText = strText;
    return true;
}

bool MultiTextValueCtrlC::SetSigned(short nId, bool bSigned)
{
    ItemS* poItem = FindItem(nId);
    if (poItem == nullptr)
    {
        return false;
    }
    poItem->bSigned = bSigned;
    return true;
}

bool MultiTextValueCtrlC::SetValueStd(short nId, double dValue)
{
    ItemS* poItem = FindItem(nId);
    if (poItem == nullptr)
    {
        return false;
    }
    // NaN and infinity empty the item and still return true, since the result only tells whether
    // the id was found.
    if (!std::isfinite(dValue))
    {
        return SetValueEmpty(nId);
    }
    // The string set before stays in strValue, but is not shown while bNumber is set.
    poItem->bNumber = true;
    poItem->dValue = dValue;
    return true;
}

bool MultiTextValueCtrlC::SetValueEmpty(short nId)
{
    return SetString(nId, StringC());
}

bool MultiTextValueCtrlC::SetString(short nId, const StringC& strValue)
{
    ItemS* poItem = FindItem(nId);
    if (poItem == nullptr)
    {
        return false;
    }
    poItem->bNumber = false;
    poItem->strValue = strValue;
    return true;
}

bool MultiTextValueCtrlC::SetTextBitmap(short nId, long lBitmap)
{
    ItemS* poItem = FindItem(nId);
    if (poItem == nullptr)
    {
        return false;
    }
    poItem->lBitmap = lBitmap;
    return true;
}

StringC MultiTextValueCtrlC::GetShownText() const
{
    StringC strShown;
    for (const ItemS& oItem : m_vItems)
    {
        // Items with neither caption nor value at the start leave no gap. The strings 1 and 2
        // captioned A and B give "A 1", two spaces, "B 2"; a captioned item without a value still
        // ends in the space after its caption.
        if (!strShown.IsEmpty())
        {
            strShown += StringC(L"  ");
        }
        const StringC strValue = GetValueText(oItem);
        strShown += oItem.strText.IsEmpty() ? strValue : oItem.strText + StringC(L" ") + strValue;
    }
    return strShown;
}
} // namespace GUI
