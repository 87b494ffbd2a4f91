#pragma once
#include "CVE_RowPage.h"
#include "CVE_PI.h"

namespace GUI
{
class CheckBoxCtrlC;
}

namespace CVE
{
// The page of one PI: its position and the curve set at it. The first PI of a list is the
// start of the alignment, with a chainage and no curve set. The lines follow the curve set,
// the kind of transition and the input method chosen; a store writes the model's PI row and
// remembers the curve set and its method in the configuration.
class PIDialogC : public RowPageC
{
public:
    enum CtrlIdE : long
    {
        CTRL_Chainage = 1,
        CTRL_Easting,
        CTRL_Northing,
        CTRL_Type,
        CTRL_Transition,
        CTRL_Position,
        CTRL_Method,
        CTRL_Radius,
        CTRL_LengthIn,
        CTRL_LengthOut,
        CTRL_ParamIn,
        CTRL_ParamOut,
        CTRL_PartialLength,
        CTRL_StartRadius,
        CTRL_EndRadius,
        CTRL_Partial,
        CTRL_TypeGap,
    };
    // The entries of the curve-set list; a transition kind turns one into a stored type.
    enum TypeChoiceE : short
    {
        TYPE_None = 1,
        TYPE_Curve = 3,
        TYPE_Transition = 4,
        TYPE_CurveTransition = 7,
        TYPE_TransitionCurve = 8,
        TYPE_TransitionTransition = 9,
        TYPE_TransitionCurveTransition = 10,
    };
    enum KindE : short
    {
        KIND_Clothoid = 10,
        KIND_Parabola3 = 12,
        KIND_Bloss = 19,
    };

    explicit PIDialogC(CVEditorModelC* poModel);

    void OnDialogCreated() override;
    void UpdateCtrls() override;
    void StoreCtrls() override;
    void OnCoordinateOrderChanged() override;
    bool TakesPoint(long lLineId) const override { return lLineId == CTRL_Easting || lLineId == CTRL_Northing; }
    // A PI's coordinates and a transition's parameter are no inverse's distance.
    bool TakesInverse(long lLineId) const override;
    // The row as it was when the page opened, shown again.
    void Reset() override;
    void SetPickedPoint(double dEasting, double dNorthing, double dHeight) override;
    GUI::ComboLineCtrlC* FindEmptyValueLine() const override;

    static short TypeChoiceOf(PIElementTypeE eType);
    static short KindOf(PIElementTypeE eType);
    // The stored type of an entry with a kind of transition; PIE_None for the clothoid-only
    // set with another kind.
    static PIElementTypeE TypeOf(short nChoice, short nKind);

protected:
    void OnInputChanged(long lEventId, long lLineId) override;

private:
    bool IsPartial() const;
    bool IsAtEntry() const;
    bool OffersParameters() const;
    void RebuildMethodList();
    void LayOut();
    std::vector<GUI::BaseCtrlC*> ValueLines() const;
    void SelectFromRow(const PIRowDataC& oRow);
    void FillFromRow(const PIRowDataC& oRow);
    short& RememberedMethod(PIElementTypeE eType) const;

    GUI::ComboLineCtrlC* m_pEasting;
    GUI::ComboLineCtrlC* m_pNorthing;
    GUI::BaseCtrlC* m_pTypeGap;
    GUI::ComboLineCtrlC* m_pType;
    GUI::ComboLineCtrlC* m_pTransition;
    GUI::ComboLineCtrlC* m_pPosition;
    GUI::ComboLineCtrlC* m_pMethod;
    GUI::ComboLineCtrlC* m_pRadius;
    GUI::ComboLineCtrlC* m_pLengthIn;
    GUI::ComboLineCtrlC* m_pLengthOut;
    GUI::ComboLineCtrlC* m_pParamIn;
    GUI::ComboLineCtrlC* m_pParamOut;
    GUI::ComboLineCtrlC* m_pPartialLength;
    GUI::ComboLineCtrlC* m_pStartRadius;
    GUI::ComboLineCtrlC* m_pEndRadius;
    GUI::CheckBoxCtrlC* m_pPartial;
    PIRowDataC m_oSnapshot;
    bool m_bFirstRow = false;
    bool m_bLayingOut = false;
};
} // namespace CVE
