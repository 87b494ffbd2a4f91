#pragma once
#include "GUI/ModelHandlerC.h"
#include "GUI/StandardDialogC.h"
#include "OBS/MemberCommandC.h"

namespace GUI
{
class CheckBoxCtrlC;
class ComboLineCtrlC;
}
namespace ABL
{
class DisplayMaskCtrlC;
}

namespace SXS
{
class SxsConfigModelC;

// The General page of the configuration: method and direction of the walk, the distance
// to last, the attribute shown and the display mask. A line that depends on a check box
// cannot be used while the box is cleared.
class SxsGeneralPageDialogC : public GUI::StandardDialogC, public GUI::ModelHandlerC
{
public:
    // Line ids, clear of the framework's display-mask line.
    enum CtrlIdE : long
    {
        CTRL_Method = 10,
        CTRL_Direction = 11,
        CTRL_ShowDist = 12,
        CTRL_ShowAttribute = 1,
        CTRL_AttribNum = 13,
        CTRL_UseDspMask = 2
    };

    SxsGeneralPageDialogC();
    ~SxsGeneralPageDialogC() override;

    void OnDialogCreated() override;
    void UpdateCtrls() override;
    void StoreCtrls() override;
    void OnCheckBoxChanged(long lEvent, long lId);

private:
    SxsConfigModelC* GetConfigModel() const;
    GUI::ComboLineCtrlC* AddChoiceLine(long lId, unsigned long ulPrompt);
    void StoreDisplayMask(SxsConfigModelC* poModel);
    void StoreAttribute(SxsConfigModelC* poModel);
    void FollowCheckBoxes();

    GUI::ComboLineCtrlC* m_poMethodCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poDirectionCtrl = nullptr;
    GUI::CheckBoxCtrlC* m_poShowDistCtrl = nullptr;
    GUI::CheckBoxCtrlC* m_poShowAttributeCheckBoxCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poShowAttributeCtrl = nullptr;
    GUI::CheckBoxCtrlC* m_poDspMaskCheckBoxCtrl = nullptr;
    ABL::DisplayMaskCtrlC* m_poDspMaskCtrl = nullptr;
    OBS::MemberCommandC<SxsGeneralPageDialogC> m_oAttributeCommand;
    OBS::MemberCommandC<SxsGeneralPageDialogC> m_oDspMaskCommand;
};
} // namespace SXS
