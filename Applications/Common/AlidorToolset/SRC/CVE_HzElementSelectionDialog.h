#pragma once
#include "GUI/ModelHandlerC.h"
#include "GUI/StandardDialogC.h"
#include "OBS/MemberCommandC.h"

namespace GUI
{
class ComboLineCtrlC;
}

namespace CVE
{
class CVEditorModelC;

// The kind of a new element of the plan and the input method of the element to edit;
// the methods are kept per kind in the configuration, where the editors read them.
class HzElementSelectionDialogC : public GUI::StandardDialogC, public GUI::ModelHandlerC
{
public:
    enum CtrlIdE : long
    {
        CTRL_Type = 1,
        CTRL_Method = 2,
    };

    explicit HzElementSelectionDialogC(CVEditorModelC* poModel);
    ~HzElementSelectionDialogC() override;

    bool SetModel(GUI::ModelC* poModel) override;
    void OnDialogActivated() override;
    void StoreCtrls() override;
    // The methods offered for the kind selected (an existing element's kind stays).
    void UpdateMethodList(long lEventId, long lArgument);
    long GetSelectedType() const { return m_eSelectedType; }
    GUI::ComboLineCtrlC* GetMethodLine() const { return m_pMethodComboline; }

private:
    CVEditorModelC* GetCVEModel() const;
    bool HasSegmentCopy() const;
    // The configuration's method of a kind; for an existing transition, its partial or
    // full method.
    short* StoredMethod(long lType) const;
    void FillMethods(long lType);

    OBS::MemberCommandC<HzElementSelectionDialogC> m_oTypeObserver;
    GUI::ComboLineCtrlC* m_pElementTypeComboline = nullptr;
    GUI::ComboLineCtrlC* m_pMethodComboline = nullptr;
    long m_eSelectedType = 0;
};
} // namespace CVE
