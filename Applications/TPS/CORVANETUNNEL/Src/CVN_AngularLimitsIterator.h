#pragma once
#include "CVN_AngularSector.h"
#include "GUI/ListIteratorC.h"

namespace CVN
{
class AngularLimitsModelC;

// A position in the sector list of an angular-limits model; a new one stands on the first
// sector. It holds no reference to the model: the model owns one of them, and the lists
// that walk the others live no longer than the controller that holds the model.
class AngularLimitsIteratorC : public GUI::ListIteratorC
{
public:
    explicit AngularLimitsIteratorC(AngularLimitsModelC* poModel);

    bool Next() override;
    bool Previous() override;
    // To the last sector, or to the first.
    void GoToEnd(bool bLast) override;
    bool IsAtFirst() const override;
    bool IsAtLast() const override;
    // Exact: the first sector of that name. Nearest: the smallest name not below the key
    // (the first of equal ones), else the first sector.
    bool SearchName(const StringC& strKey, bool bNearest) override;
    const StringC& GetElementStr() const override;
    unsigned short GetItemCount() const override;
    ListIteratorC* Clone() const override;
    bool HasItems() const override { return true; }
    // Takes the sector out of the list (its record stays); the position moves to the one
    // before, or stays on the new first one.
    bool DeleteSelected() override;
    bool IsEmpty() const override;

    // False for an empty list.
    bool GetCurrentSector(AngularSectorC& oSector) const;
    size_t GetPosition() const { return Place(); }

private:
    AngularLimitsModelC* Model() const;
    // The position within the list as it stands: another iterator or the model may have
    // shortened it beneath this one, which then stands on the last sector.
    size_t Place() const;

    AngularLimitsModelC* m_poModel;
    size_t m_nPosition = 0;
};
} // namespace CVN
