#pragma once
#include "GUI/StandardDialogC.h"
#include "OBS/MemberCommandC.h"

namespace GUI
{
class CheckBoxCtrlC;
class ComboLineCtrlC;
} // namespace GUI

namespace SES
{
class ShotpegModelC;

// The width of the seismic line the stored points get, and an attribute text after it.
class DefaultLineWidthDialogC : public GUI::StandardDialogC
{
public:
    enum LineE : long
    {
        LINE_Width = 1,
        LINE_UseAttribute = 2
    };
    static constexpr double MIN_WIDTH = 0.1;
    static constexpr double MAX_WIDTH = 100.0;

    explicit DefaultLineWidthDialogC(ShotpegModelC* poModel);
    ~DefaultLineWidthDialogC() override;
    DefaultLineWidthDialogC(const DefaultLineWidthDialogC&) = delete;
    DefaultLineWidthDialogC& operator=(const DefaultLineWidthDialogC&) = delete;

    void UpdateCtrls() override;
    void StoreCtrls() override;
    // The attribute text is typed only while it is asked for.
    virtual void UpdateAttributeCtrl();

    GUI::ComboLineCtrlC* GetAttributeCtrl() const { return m_poAttributeCtrl; }

private:
    void OnCtrlChanged(long lEventId, long lLineId);

    ShotpegModelC* m_poModel;
    GUI::ComboLineCtrlC* m_poWidthCtrl;
    GUI::CheckBoxCtrlC* m_poUseAttributeCtrl;
    GUI::ComboLineCtrlC* m_poAttributeCtrl = nullptr;
    OBS::MemberCommandC<DefaultLineWidthDialogC> m_oCtrlObserver;
};
} // namespace SES
