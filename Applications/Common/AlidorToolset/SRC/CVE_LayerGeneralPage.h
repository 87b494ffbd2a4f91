#pragma once
#include "GUI/ModelHandlerC.h"
#include "GUI/StandardDialogC.h"
#include "OBS/MemberCommandC.h"

#include <functional>

namespace GUI
{
class ComboLineCtrlC;
}

namespace CVE
{
class CVEditorModelC;

// The name of the layer under edit, or of the template where every template has a single
// layer; a name another layer (template) of the list has is refused with message 65.
class LayerGeneralPageC : public GUI::StandardDialogC, public GUI::ModelHandlerC
{
public:
    explicit LayerGeneralPageC(CVEditorModelC* poModel);
    ~LayerGeneralPageC() override;

    void UpdateCtrls() override;
    void StoreCtrls() override;
    // 0 when the name may be taken, else 2 with the name line to focus.
    long CheckCtrls(GUI::BaseCtrlC*& poFocus);
    // Told of every name entered, with the name.
    void SetNameListener(std::function<void(const StringC&)> fnListener) { m_fnNameListener = std::move(fnListener); }
    GUI::ComboLineCtrlC* GetNameLine() const { return m_pName; }

private:
    CVEditorModelC* GetCVEModel() const;
    bool IsSingleLayer() const;
    StringC GetNameText() const;
    void OnNameChanged(long lEventId, long lLineId);

    GUI::ComboLineCtrlC* m_pName = nullptr;
    OBS::MemberCommandC<LayerGeneralPageC> m_oNameObserver;
    std::function<void(const StringC&)> m_fnNameListener;
};
} // namespace CVE
