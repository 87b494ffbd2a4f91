#pragma once
#include "GUI/BaseCtrlC.h"

#include <vector>

namespace GUI
{
// A line of several captioned values side by side (a map's distance and cut/fill line):
// each item has its id, the kind of its value and its place in percent of the width.
// Values are given in standard units (metres) and shown in the surveyor's unit.
class MultiTextValueCtrlC : public BaseCtrlC
{
public:
    enum ValueTypeE : short
    {
        VT_Distance = 1,
        VT_ChainageDistance = 2,
        // A name or another text, given with SetString.
        VT_String = 4,
        // A slope held as its angle from the vertical (0 to pi, pi/2 level), shown as a
        // grade in the surveyor's grade form.
        VT_SlopeAngle = 11
    };
    enum AlignmentE : short
    {
        AL_LEFT = 0,
        AL_CENTER = 1,
        AL_RIGHT = 2
    };
    struct ItemS
    {
        short nId;
        ValueTypeE eType;
        short nPosition;
        AlignmentE eCaptionAlignment;
        short nWidth;
        AlignmentE eValueAlignment;
        // The caption goes above the value instead of before it.
        bool bAlternativeTopString;
        StringC strText;
        // A value with its sign ("+1.250"); without (at first), the value as it comes.
        bool bSigned;
        // A value in standard units, else the text given for it (empty for none).
        bool bNumber;
        double dValue;
        StringC strValue;
        // A bitmap of the framework's set shown with the text (RSC::BitmapManagerC);
        // NO_BITMAP for none.
        long lBitmap;
    };

    explicit MultiTextValueCtrlC(long lId = 0);

    // False for an id taken already, a kind not known or a place outside 0 to 100.
    bool AddItem(short nId, ValueTypeE eType, short nPosition, AlignmentE eCaptionAlignment = AL_LEFT,
                 short nWidth = -1, AlignmentE eValueAlignment = AL_LEFT, bool bAlternativeTopString = true);
    // Each answers false for an id that no item has.
    bool ChangeValueType(short nId, ValueTypeE eType);
    using BaseCtrlC::SetText;
    bool SetText(short nId, const StringC& strText);
    bool SetSigned(short nId, bool bSigned);
    bool SetValueStd(short nId, double dValue);
    bool SetValueEmpty(short nId);
    // A value given as its text.
    bool SetString(short nId, const StringC& strValue);
    // The bitmap shown with the item's text; RSC::BitmapManagerC::NO_BITMAP takes it away.
    bool SetTextBitmap(short nId, long lBitmap);

    const std::vector<ItemS>& GetItems() const { return m_vItems; }
    // Null for an id that no item has.
    const ItemS* GetItem(short nId) const;
    // The value of an item as it is shown: in the surveyor's unit, or its text.
    static StringC GetValueText(const ItemS& oItem);

    // The items in order, each caption with its value.
    StringC GetShownText() const override;
    const char* GetKind() const override { return "multivalue"; }
    bool OnTextEntered(const StringC&) override { return false; }

private:
    ItemS* FindItem(short nId);

    std::vector<ItemS> m_vItems;
};
} // namespace GUI
