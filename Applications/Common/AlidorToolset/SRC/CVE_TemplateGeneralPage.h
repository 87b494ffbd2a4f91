#pragma once
#include "GUI/ModelHandlerC.h"
#include "GUI/StandardDialogC.h"
#include "OBS/MemberCommandC.h"

#include <functional>

namespace GUI
{
class CheckBoxCtrlC;
class ComboLineCtrlC;
}

namespace CVE
{
class CVEditorModelC;

// The template under edit: its name (refused with 65 when another template has it),
// whether it has a reference height, and that height; a height changed under layers asks
// whether the vertices keep their heights (6154).
class TemplateGeneralPageC : public GUI::StandardDialogC, public GUI::ModelHandlerC
{
public:
    enum CtrlIdE : long
    {
        CTRL_Name = 1,
        CTRL_UseRefHeight,
        CTRL_RefHeight,
    };

    explicit TemplateGeneralPageC(CVEditorModelC* poModel);
    ~TemplateGeneralPageC() override;

    void UpdateCtrls() override;
    void StoreCtrls() override;
    // 0 when the name may be taken, else 2 with the name line to focus.
    long CheckCtrls(GUI::BaseCtrlC*& poFocus);
    // Told of every change the surveyor makes but the reference-height switch.
    void SetChangeListener(std::function<void()> fnListener) { m_fnChangeListener = std::move(fnListener); }
    // Told of a name entered, with the name.
    void SetNameListener(std::function<void()> fnListener) { m_fnNameListener = std::move(fnListener); }

private:
    CVEditorModelC* GetCVEModel() const;
    StringC GetNameText() const;
    void ShowRefHeightUse(bool bUsed);
    void OnLineChanged(long lEventId, long lLineId);
    void OnRefHeightChanged();

    GUI::ComboLineCtrlC* m_pName = nullptr;
    GUI::CheckBoxCtrlC* m_pUseRefHeight = nullptr;
    GUI::ComboLineCtrlC* m_pRefHeight = nullptr;
    OBS::MemberCommandC<TemplateGeneralPageC> m_oLineObserver;
    std::function<void()> m_fnChangeListener;
    std::function<void()> m_fnNameListener;
};
} // namespace CVE
