#pragma once
#include "CVE_ElementPageAbs.h"

#include <functional>

namespace CVE
{
class TemplateComboLineC;

// One template assignment: its start station and its template. A template is needed (5531)
// and no other assignment may start at the same chainage (6119).
class XSectionGeneralPageC : public ElementPageAbstractC
{
public:
    enum CtrlIdE : long
    {
        CTRL_Station = 1,
        CTRL_Template,
        CTRL_Separator,
    };

    explicit XSectionGeneralPageC(CVEditorModelC* poModel);

    void UpdateCtrls() override;
    void StoreCtrls() override;
    // 0 when the assignment may be stored, else its code with the line to focus.
    long CheckCtrls(GUI::BaseCtrlC*& poFocus);
    void OnActiveLineChanged(long lLineId) override;
    // The chainage put into the station line as if typed there.
    void SetStationChainage(double dChainage);
    // Told whether the focused line is the station line.
    void SetStationFocusListener(std::function<void(bool)> fnListener) { m_fnStationFocus = std::move(fnListener); }
    ChainageComboLineC* GetStationLine() const { return m_pStartChainage; }
    TemplateComboLineC* GetTemplateLine() const { return m_pTemplate; }

protected:
    void OnInputChanged(long lEventId, long lLineId) override;

private:
    TemplateComboLineC* m_pTemplate = nullptr;
    bool m_bStationChanged = false;
    std::function<void(bool)> m_fnStationFocus;
};
} // namespace CVE
