#pragma once
#include "ABL/AttributeCtrlInterfaceC.h"
#include "ABL/SurveyModelLineC.h"

namespace ABL
{
// The framework's lines 127 to 146, the value of attribute 0 to 19 of the next point's
// code, as text; an empty text is no value.
class AttributeLineC : public SurveyModelLineC, public AttributeCtrlInterfaceC
{
public:
    static constexpr unsigned long LABEL_TOK = 6163;
    static constexpr unsigned short FIRST_LINE_ID = 127;
    static constexpr unsigned short LINE_COUNT = 20;

    AttributeLineC();
    void Refresh() override;
    ODM::DbVariantC GetAttributeValue() const override;
    bool IsAttributeFixed() const override { return m_bFixed; }
    void SetAttributeFixed(bool bFixed) override { m_bFixed = bFixed; }
    // The attribute the line's id stands for, or the one kept before the line got an id of
    // a dialog's own.
    unsigned char GetAttributeNum() const;
    void KeepAttributeNum() { m_ucAttributeNum = GetAttributeNum(); }

protected:
    void OnEntered() override;

private:
    static constexpr unsigned char NUM_None = 0xff;
    bool m_bFixed = true;
    unsigned char m_ucAttributeNum = NUM_None;
};
} // namespace ABL
