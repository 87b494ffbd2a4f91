#pragma once
#include "GUI/StandardDialogC.h"
#include "OBS/MemberCommandC.h"

namespace GUI
{
class ComboLineCtrlC;
} // namespace GUI

namespace CV
{
class SetoutModelC;

// A point staked as a box from a reference point: the first distance along the box
// direction, the second across it to the right. F2 bases the box on the defined
// position, F3 switches box mode on (the box point becomes the defined point) or off
// (the position the box was based on comes back).
class BoxSetoutDlgC : public GUI::StandardDialogC
{
public:
    static constexpr long DLG_BoxSetout = 27;
    enum CtrlIdE : long
    {
        CTRL_BaseChainage = 1,
        CTRL_BaseOffset = 2,
        CTRL_FirstDistance = 3,
        CTRL_SecondDistance = 4,
        CTRL_Easting = 5,
        CTRL_Northing = 6,
        CTRL_Height = 7,
        CTRL_Direction = 8
    };
    // Message of an incomplete box.
    static constexpr long MSG_BOX_INCOMPLETE = 6628;
    static constexpr unsigned long TOK_BOX_INCOMPLETE = 430;

    BoxSetoutDlgC();
    ~BoxSetoutDlgC() override;

    void OnDialogCreated() override;
    void UpdateCtrls() override;
    void OnF2Pressed() override;
    void OnF3Pressed() override;

    // The box point from the stored reference, direction and distances becomes the
    // defined point.
    void ComputeBoxPoint();

private:
    void OnEastingChanged(long lEventId, long lArgument);
    void OnNorthingChanged(long lEventId, long lArgument);
    void OnCoordinateChanged(long lEventId, GUI::ComboLineCtrlC* poLine, GUI::ComboLineCtrlC* poOther, int nDefinedItem,
                             int nBoxItem);
    GUI::ComboLineCtrlC* AddLine(long lId, short nInputType, unsigned long ulPromptTok);
    bool HasAllLines() const;
    void ShowStoredBox();
    void LoadDefaults();
    void StoreValues();
    void RecomputeFromDefinedPoint();
    void RefreshF3Label();

    SetoutModelC* m_poSetoutModel;
    GUI::ComboLineCtrlC* m_poBaseChainage = nullptr;
    GUI::ComboLineCtrlC* m_poBaseOffset = nullptr;
    GUI::ComboLineCtrlC* m_poFirstDistance = nullptr;
    GUI::ComboLineCtrlC* m_poSecondDistance = nullptr;
    GUI::ComboLineCtrlC* m_poEasting = nullptr;
    GUI::ComboLineCtrlC* m_poNorthing = nullptr;
    GUI::ComboLineCtrlC* m_poHeight = nullptr;
    GUI::ComboLineCtrlC* m_poDirection = nullptr;
    OBS::MemberCommandC<BoxSetoutDlgC> m_oEastingCommand{this, &BoxSetoutDlgC::OnEastingChanged};
    OBS::MemberCommandC<BoxSetoutDlgC> m_oNorthingCommand{this, &BoxSetoutDlgC::OnNorthingChanged};
};
} // namespace CV
