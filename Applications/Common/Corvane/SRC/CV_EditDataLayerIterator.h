#pragma once
#include "CV_EditDataModel.h"
#include "GUI/ListIteratorC.h"
#include "GUI/ModelHandlerC.h"

#include <cstdint>

namespace CV
{
// Walks the stringline items of the edit-data model in list order; a row's key is the
// stringline's unique id in decimal.
class EditDataLayerIteratorC : public GUI::ListIteratorC, public GUI::ModelHandlerC
{
public:
    explicit EditDataLayerIteratorC(EditDataModelC* poModel);
    ~EditDataLayerIteratorC() override;

    bool Next() override;
    bool Previous() override;
    void GoToEnd(bool bLast) override;
    bool IsAtFirst() const override { return m_unPosition == 0; }
    bool IsAtLast() const override { return IsEmpty() || GetItemCount() == m_unPosition + 1; }
    // An exact prefix match wins at once; else, when nearest, the smallest name above the
    // text, or without one the largest below it.
    bool SearchName(const StringC& strText, bool bNearest) override;
    // False when the flag is set.
    bool SearchDateTime(const StringC& strKey, bool bFlag) override;
    const StringC& GetElementStr() const override;
    const StringC& GetDateTimeStr() const override;
    unsigned short GetItemCount() const override;
    bool IsEmpty() const override { return GetItemCount() == 0; }

    std::uint16_t GetPosition() const { return m_unPosition; }
    // False past the end, and (reported) without a model.
    bool GetCurrentItem(EditDataModelC::StringlineItemC& oItem) const;

private:
    EditDataModelC* Model() const { return dynamic_cast<EditDataModelC*>(GetModel()); }

    std::uint16_t m_unPosition = 0;
    mutable StringC m_strName;
};
} // namespace CV
