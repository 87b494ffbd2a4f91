#pragma once
#include "GUI/ListIteratorC.h"
#include "SXS_Definitions.h"

namespace SXS
{
class TemplateC;
class TemplateCollectionC;

// The rows of the template list: the templates of the collection in their order. It
// starts on the template used last, else on the first.
class TemplateListIteratorC : public GUI::ListIteratorC
{
public:
    explicit TemplateListIteratorC(TemplateCollectionC* poTemplateCollection);

    bool Next() override;
    bool Previous() override;
    void GoToEnd(bool bLast) override;
    bool IsAtFirst() const override { return m_ucIndex == 0; }
    bool IsAtLast() const override { return GetItemCount() == m_ucIndex + 1; }
    // Letter case is ignored; with bPrefix the text only has to begin a name.
    bool SearchName(const StringC& strText, bool bPrefix) override;
    const StringC& GetElementStr() const override;
    unsigned short GetItemCount() const override;
    bool DeleteSelected() override;
    bool IsEmpty() const override { return GetItemCount() == 0; }

    bool GetTemplate(TemplateC& oTemplate);
    TemplateCollectionC* GetTemplateCollection() const { return m_poTemplateCollection; }
    // Back on the template used last, else on the first.
    void Reset();

private:
    TemplateCollectionC* m_poTemplateCollection;
    unsigned char m_ucIndex = 0;
    mutable StringC m_strKey;
};
} // namespace SXS
