#pragma once
#include "GUI/ListIteratorC.h"

namespace SXS
{
class TemplateC;
class TemplateElementC;

// The rows of the element list: the elements of the template being edited, keyed by
// their numbers.
class TemplateElementListIteratorC : public GUI::ListIteratorC
{
public:
    explicit TemplateElementListIteratorC(TemplateC* poTemplate) : m_poTemplate(poTemplate) {}

    bool Next() override;
    bool Previous() override;
    void GoToEnd(bool bLast) override;
    bool IsAtFirst() const override { return m_ucIndex == 0; }
    bool IsAtLast() const override { return GetItemCount() == m_ucIndex + 1; }
    // The number text compared, letter case ignored; with bPrefix its start only.
    bool SearchName(const StringC& strText, bool bPrefix) override;
    const StringC& GetElementStr() const override;
    unsigned short GetItemCount() const override;
    bool DeleteSelected() override;
    bool IsEmpty() const override { return GetItemCount() == 0; }

    bool GetTemplateElement(TemplateElementC& oTemplateElement);

private:
    TemplateC* m_poTemplate;
    unsigned char m_ucIndex = 0;
    mutable StringC m_strKey;
};
} // namespace SXS
