/*
 * Keeps a dialog's lines as an ordered list of controls it owns, and remembers the focus as an id,
 * with -1 for none. Lines enter through InsertBeforeCtrl, which refuses an id already present, so
 * that a lookup by id finds one line. Inserting, replacing and releasing a line also keep its
 * parent and the focus in step, and TakeFocus passes a changed focus on as the current line.
 */
#include "GUI/StandardDialogC.h"

#include <algorithm>

#include "GUI/BaseCtrlC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/SeparatorCtrlC.h"

namespace GUI
{
StandardDialogC::~StandardDialogC() = default;

bool StandardDialogC::AddCtrl(BaseCtrlC* poCtrl)
{
    // The control's own id serves as the one to insert before: no line can have it yet, so the
    // search ends at the end and the control is appended.
    return InsertBeforeCtrl(poCtrl, poCtrl == nullptr ? 0 : poCtrl->GetId());
}

bool StandardDialogC::InsertBeforeCtrl(BaseCtrlC* poCtrl, long lBeforeId)
{
    // Ownership is taken before the checks, so a control refused for a duplicate id is deleted
    // here and the caller must not use it after false.
    std::unique_ptr<BaseCtrlC> poOwned(poCtrl);
    if (poCtrl == nullptr || GetCtrl(poCtrl->GetId()) != nullptr)
    {
        return false;
    }
    auto itBefore = std::find_if(m_vpoCtrls.begin(), m_vpoCtrls.end(),
                                 [lBeforeId](const std::unique_ptr<BaseCtrlC>& poLine) { return poLine->GetId() == lBeforeId; });
    m_vpoCtrls.insert(itBefore, std::move(poOwned));
    poCtrl->SetParent(this);
    if (GetFocusCtrl() == nullptr && poCtrl->CanFocus())
    {
        TakeFocus(poCtrl->GetId());
    }
    if (IsActive())
    {
        poCtrl->OnShow();
    }
    return true;
}

bool StandardDialogC::ReplaceCtrl(BaseCtrlC* poOld, BaseCtrlC* poNew)
{
    auto itOld = std::find_if(m_vpoCtrls.begin(), m_vpoCtrls.end(),
                              [poOld](const std::unique_ptr<BaseCtrlC>& poLine) { return poLine.get() == poOld; });
    if (poNew == nullptr || itOld == m_vpoCtrls.end())
    {
        return false;
    }
    const bool bFocused = m_lFocusId == poOld->GetId();
    if (IsActive())
    {
        poOld->OnHide();
    }
    // The old control is let go, not deleted: after true it belongs to the caller. After false,
    // both controls stay with whoever held them.
    itOld->release();
    poOld->SetParent(nullptr);
    // The new control takes over the id, so a focus held by the old one stays valid without being
    // moved.
    poNew->SetId(poOld->GetId());
    itOld->reset(poNew);
    poNew->SetParent(this);
    if (IsActive())
    {
        poNew->OnShow();
    }
    if (bFocused && !poNew->CanFocus())
    {
        // Cleared first, so that the search starts at the top line and no stale id remains if
        // nothing can take the focus.
        m_lFocusId = -1;
        MoveFocus(true);
    }
    return true;
}

void StandardDialogC::TakeFocus(long lId)
{
    if (m_lFocusId != lId)
    {
        m_lFocusId = lId;
        SetCurrentLine(lId);
    }
}

void StandardDialogC::ShowCtrls(bool bShown)
{
    for (const auto& poCtrl : m_vpoCtrls)
    {
        if (bShown)
        {
            poCtrl->OnShow();
        }
        else
        {
            poCtrl->OnHide();
        }
    }
}

void StandardDialogC::AddSpacer()
{
    // Spacer ids count down from -2 after a clear (-2, -3, ...), which keeps them apart from the
    // -1 that means no focus.
    AddCtrl(new SeparatorCtrlC(m_lNextSpacerId--));
}

BaseCtrlC* StandardDialogC::InsertEmptyLine(unsigned short unSpace)
{
    auto* poLine = new SeparatorCtrlC(m_lNextSpacerId--, unSpace);
    return AddCtrl(poLine) ? poLine : nullptr;
}

void StandardDialogC::RemoveAllCtrls()
{
    m_vpoCtrls.clear();
    m_lFocusId = -1;
    m_lNextSpacerId = -2;
}

BaseCtrlC* StandardDialogC::ReleaseCtrl(long lId)
{
    for (auto it = m_vpoCtrls.begin(); it != m_vpoCtrls.end(); ++it)
    {
        if ((*it)->GetId() == lId)
        {
            BaseCtrlC* poCtrl = it->release();
            m_vpoCtrls.erase(it);
            poCtrl->SetParent(nullptr);
            if (m_lFocusId == lId)
            {
                m_lFocusId = -1;
                MoveFocus(true);
            }
            return poCtrl;
        }
    }
    return nullptr;
}

bool StandardDialogC::RemoveCtrl(long lId)
{
    // The released control is deleted when this pointer goes out of scope.
    const std::unique_ptr<BaseCtrlC> poCtrl(ReleaseCtrl(lId));
    return poCtrl != nullptr;
}

BaseCtrlC* StandardDialogC::GetCtrl(long lId) const
{
    for (const auto& poCtrl : m_vpoCtrls)
    {
        if (poCtrl->GetId() == lId)
        {
            return poCtrl.get();
        }
    }
    return nullptr;
}

BaseCtrlC* StandardDialogC::GetCtrlAt(size_t nIndex) const
{
    return nIndex < m_vpoCtrls.size() ? m_vpoCtrls[nIndex].get() : nullptr;
}

bool StandardDialogC::ActivateComboBoxDynCtrls()
{
    bool bAll = true;
    for (const auto& poCtrl : m_vpoCtrls)
    {
        const auto* poLine = dynamic_cast<const ComboLineCtrlC*>(poCtrl.get());
        // CommitSelection stands left of the && so that the remaining boxes still commit after one
        // has failed.
        if (ComboBoxDynCtrlC* poBox = poLine == nullptr ? nullptr : poLine->GetComboBoxInputCtrl())
            bAll = poBox->CommitSelection() && bAll;
    }
    return bAll;
}

BaseCtrlC* StandardDialogC::GetFocusCtrl() const
{
    BaseCtrlC* poCtrl = GetCtrl(m_lFocusId);
    return poCtrl != nullptr && poCtrl->CanFocus() ? poCtrl : nullptr;
}

bool StandardDialogC::SetFocus(long lId)
{
    const BaseCtrlC* poCtrl = GetCtrl(lId);
    if (poCtrl == nullptr || !poCtrl->CanFocus())
    {
        return false;
    }
    TakeFocus(lId);
    return true;
}

void StandardDialogC::MoveFocus(bool bDown)
{
    const long lCount = static_cast<long>(m_vpoCtrls.size());
    // Without a focused line the walk starts just outside the list: of 3 lines, down begins at -1
    // and reaches 0, up begins at 3 and reaches 2.
    long lPos = bDown ? -1 : lCount;
    for (long l = 0; l < lCount; ++l)
    {
        if (m_vpoCtrls[l]->GetId() == m_lFocusId)
        {
            lPos = l;
        }
    }
    // Walk round once from the focused line to the next one that can take the focus.
    for (long lStep = 0; lStep < lCount; ++lStep)
    {
        lPos = (lPos + (bDown ? 1 : -1) + lCount) % lCount;
        if (m_vpoCtrls[lPos]->CanFocus())
        {
            TakeFocus(m_vpoCtrls[lPos]->GetId());
            return;
        }
    }
}
} // namespace GUI
