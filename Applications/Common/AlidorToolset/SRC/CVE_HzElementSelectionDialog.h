#pragma once
#include "GUI/ModelHandlerC.h"
#include "GUI/GeneralDialogC.h"
#include "OBS/MemberCommandC.h"

#include <utility>
#include <vector>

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
    static constexpr long HELP_Plan = 392;

    explicit HzElementSelectionDialogC(CVEditorModelC* poModel, long lHelpId = HELP_Plan, bool bProfile = false);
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

protected:
    // The kinds offered, each with its text, in the order of the list.
    virtual std::vector<std::pair<long, unsigned long>> GetTypes() const;
    // The methods of a kind in the order of the list, and the text of one.
    virtual std::vector<short> GetMethods(long lType) const;
    virtual unsigned long GetMethodToken(long lType, short nMethod) const;
    // The configuration's method of a kind; for an existing transition, its partial or
    // full method.
    virtual short* StoredMethod(long lType) const;
    CVEditorModelC* GetCVEModel() const;
    bool HasSegmentCopy() const;

private:
    // The sketch beside the lines on a wide display, below them on a narrow one.
    void LayOut();
    void FillMethods(long lType);

    OBS::MemberCommandC<HzElementSelectionDialogC> m_oTypeObserver;
    OBS::MemberCommandC<HzElementSelectionDialogC> m_oMethodObserver;
    HzElementMethodBitmapC* m_pBitmap = nullptr;
    GUI::ComboLineCtrlC* m_pElementTypeComboline = nullptr;
    GUI::ComboLineCtrlC* m_pMethodComboline = nullptr;
    long m_eSelectedType = 0;
};
} // namespace CVE
