#pragma once
#include "GUI/ModelHandlerC.h"
#include "GUI/GeneralDialogC.h"
#include "OBS/MemberCommandC.h"

namespace GUI
{
class ComboLineCtrlC;
}

namespace CVE
{
class CVEditorModelC;
class HzElementMethodBitmapC;

// The kind of a new element of the plan and the input method of the element to edit;
// the methods are kept per kind in the configuration, where the editors read them.
class HzElementSelectionDialogC : public GUI::GeneralDialogC, public GUI::ModelHandlerC
{
public:
    enum CtrlIdE : long
    {
        CTRL_Type = 1,
        CTRL_Method = 2,
        CTRL_Sketch = 3,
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
    HzElementMethodBitmapC* GetSketch() const { return m_pBitmap; }
    // The sketch of the kind and the method selected.
    void OnMethodChanged(long lEventId, long lArgument);

private:
    CVEditorModelC* GetCVEModel() const;
    bool HasSegmentCopy() const;
    // The sketch beside the lines on a wide display, below them on a narrow one.
    void LayOut();
    // The configuration's method of a kind; for an existing transition, its partial or
    // full method.
    short* StoredMethod(long lType) const;
    void FillMethods(long lType);

    OBS::MemberCommandC<HzElementSelectionDialogC> m_oTypeObserver;
    OBS::MemberCommandC<HzElementSelectionDialogC> m_oMethodObserver;
    HzElementMethodBitmapC* m_pBitmap = nullptr;
    GUI::ComboLineCtrlC* m_pElementTypeComboline = nullptr;
    GUI::ComboLineCtrlC* m_pMethodComboline = nullptr;
    long m_eSelectedType = 0;
};
} // namespace CVE
