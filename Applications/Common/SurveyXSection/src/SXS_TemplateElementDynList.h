/*
 * Declares the list control that shows template elements through an iterator it shares with its
 * base class and hands out to callers.
 */
#pragma once
#include "GUI/ListDynCtrlC.h"

namespace SXS
{
class TemplateElementC;
class TemplateElementListIteratorC;

// The table of a template's elements: number, code and code type.
class TemplateElementDynListC : public GUI::ListDynCtrlC
{
public:
    // These ids name a column both in the configuration and when a cell text is set.
    enum ColumnE : short
    {
        TEC_No = 0,
        TEC_Code = 1,
        TEC_CodeType = 2
    };

    explicit TemplateElementDynListC(TemplateElementListIteratorC* poIterator);

    bool FillRow(short nRowIndex, GUI::ListMultiColCtrlC& oRow) override;
    // Copies the iterator's current element; false without an iterator or elements.
    bool GetTemplateElement(TemplateElementC& oTemplateElement);
    TemplateElementListIteratorC* GetElementListIterator() const { return m_poTemplateElementListIterator; }

private:
    TemplateElementListIteratorC* m_poTemplateElementListIterator;
};
} // namespace SXS
