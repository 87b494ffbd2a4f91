#pragma once
#include "GUI/BaseCtrlC.h"

#include <memory>

namespace GUI
{
class ComboBoxDynCtrlC;
class ComboLineInputC;
class ComboLineNumberInputC;
class ComboLineStringInputC;

// A labelled line with one input part whose kind is chosen at construction (and may be
// changed later). The user types into it (TEXT) or, for a combo box, chooses an entry
// by its id (SELECT); the line then announces EVT_ValueEntered, or EVT_ChoiceChanged
// for a combo box, with its id.
class ComboLineCtrlC : public BaseCtrlC
{
public:
    enum InputCtrlTypeE : short
    {
        IC_String = 1,
        IC_Integer = 2,
        IC_Float = 3,
        IC_Value = 5,
        // A time of day or a duration, and a date, over the framework's day count.
        IC_Time = 6,
        IC_Date = 7,
        // A distance along a sub-division of the line (the rail add-on's).
        IC_SubDistance = 8,
        IC_Distance = 9,
        IC_Chainage = 10,
        IC_Angle = 11,
        // A fraction (0 to 1) shown as a percentage.
        IC_Fraction = 21,
        // An azimuth or direction, on the angle formatter and parser.
        IC_AngleAz = 14,
        // A horizontal direction.
        IC_AngleHz = 15,
        // The grade kinds; 27 is the slope.
        IC_Grade = 26,
        IC_BGrade = 27,
        IC_GradeA = 28,
        IC_GradeB = 29,
        IC_ComboBox = 24,
        IC_ComboBoxDyn = 25
    };
    // How a placed line lays out its label and value: side by side, or the label above.
    enum ViewFormatE : short
    {
        VF_Landscape = 1,
        VF_Portrait = 2
    };

    // An unknown kind gives a string input (and IsKnownInputType tells).
    explicit ComboLineCtrlC(short nInputType = IC_String, long lId = 0);
    ~ComboLineCtrlC() override;

    static bool IsKnownInputType(short nInputType);
    short GetInputType() const { return m_nInputType; }
    // A new, empty input part of that kind; false for an unknown kind (nothing changes).
    bool SetInputInputControlType(short nInputType);
    // Installs an input part made elsewhere (a combo box that fills itself, ...). The line
    // owns it on success; false, and the caller keeps it, when it is null or not a part
    // of that kind.
    bool SetInputCtrl(ComboLineInputC* poInput, short nInputType);

    // The label as a text of the text database, by its module and token.
    void SetLabel(long lModule, unsigned long ulToken);
    // A label given as a text has no module and token.
    void SetLabel(const StringC& strLabel) override;
    using BaseCtrlC::GetLabel;
    // The module and token of the label; false, and both 0, for a label given as a text.
    bool GetLabel(long& lModule, unsigned long& ulToken) const;
    // A line whose label is switched off shows its value over the whole width.
    void ShowLabel(bool bShow) { m_bLabelShown = bShow; }
    bool IsLabelShown() const { return m_bLabelShown; }

    // The layout of a line that a dialog places itself (SetPosition); false for a format
    // or a width of 0 that no line can have.
    bool SetViewFormat(ViewFormatE eFormat);
    ViewFormatE GetViewFormat() const { return m_eViewFormat; }
    bool SetWidth(unsigned short unWidth);
    unsigned short GetWidth() const { return m_unWidth; }
    bool SetCaptionWidth(unsigned short unWidth);
    unsigned short GetCaptionWidth() const { return m_unCaptionWidth; }

    ComboLineInputC* GetInputCtrl() const { return m_poInput.get(); }
    // Each gives the input part when the line is of that kind, else null.
    ComboLineStringInputC* GetStringInputCtrl() const;
    ComboLineNumberInputC* GetIntegerInputCtrl() const { return GetNumberInput(IC_Integer); }
    ComboLineNumberInputC* GetFloatInputCtrl() const { return GetNumberInput(IC_Float); }
    ComboLineNumberInputC* GetValueInputCtrl() const { return GetNumberInput(IC_Value); }
    ComboLineNumberInputC* GetDistanceInputCtrl() const { return GetNumberInput(IC_Distance); }
    ComboLineNumberInputC* GetChainageInputCtrl() const { return GetNumberInput(IC_Chainage); }
    ComboLineNumberInputC* GetAngleInputCtrl() const { return GetNumberInput(IC_Angle); }
    ComboLineNumberInputC* GetSubDistanceInputCtrl() const { return GetNumberInput(IC_SubDistance); }
    ComboLineNumberInputC* GetAngleHzInputCtrl() const { return GetNumberInput(IC_AngleHz); }
    ComboLineNumberInputC* GetAngleAzInputCtrl() const { return GetNumberInput(IC_AngleAz); }
    ComboLineNumberInputC* GetTimeInputCtrl() const { return GetNumberInput(IC_Time); }
    ComboLineNumberInputC* GetDateInputCtrl() const { return GetNumberInput(IC_Date); }
    ComboLineNumberInputC* GetFractionInputCtrl() const { return GetNumberInput(IC_Fraction); }
    // The common part of every grade kind (26 to 29); each kind also has a part of its own.
    ComboLineNumberInputC* GetGradeInputCtrl() const;
    ComboLineNumberInputC* GetBGradeInputCtrl() const { return GetNumberInput(IC_BGrade); }
    ComboLineNumberInputC* GetGradeAInputCtrl() const { return GetNumberInput(IC_GradeA); }
    ComboLineNumberInputC* GetGradeBInputCtrl() const { return GetNumberInput(IC_GradeB); }
    static bool IsGradeType(short nInputType) { return nInputType >= IC_Grade && nInputType <= IC_GradeB; }
    // For both combo-box kinds.
    ComboBoxDynCtrlC* GetComboBoxInputCtrl() const;

    StringC GetShownText() const override;
    const char* GetKind() const override;
    bool OnTextEntered(const StringC& strText) override;
    bool OnSelect(long lEntryId) override;
    // Opens the chooser of a combo box that has one.
    bool OnEnter() override;

private:
    ComboLineNumberInputC* GetNumberInput(short nInputType) const;
    bool IsComboBox() const { return m_nInputType == IC_ComboBox || m_nInputType == IC_ComboBoxDyn; }
    bool TakesInput() const;

    short m_nInputType = IC_String;
    std::unique_ptr<ComboLineInputC> m_poInput;
    long m_lLabelModule = 0;
    unsigned long m_ulLabelTok = 0;
    bool m_bLabelShown = true;
    ViewFormatE m_eViewFormat = VF_Landscape;
    unsigned short m_unWidth = 0;
    unsigned short m_unCaptionWidth = 0;
};
} // namespace GUI
