#pragma once
#include "CVE_HzInputPage.h"

namespace CVE
{
// The input page of an element of the profile: its start chainage and elevation first, then
// the lines of the method kept for its kind; grades in the form chosen; a height taken from
// the job or measured goes into its elevation line.
class VertInputPageC : public HzInputPageC
{
public:
    // nMethodSlot: where the configuration keeps the kind's method.
    VertInputPageC(CVEditorModelC* poModel, int nMethodSlot);

    bool TakesPoint(long lLineId) const override;
    void SetPickedPoint(double dEasting, double dNorthing, double dHeight) override;
    bool ShowsGrades() const override;
    void OnGradeFormatChanged(short nFormat) override;

protected:
    enum CtrlIdE : long
    {
        CTRL_StartChainage = 1,
        CTRL_StartElevation,
        CTRL_Length,
        CTRL_GradeIn,
        CTRL_GradeOut,
        CTRL_CurveType,
        CTRL_Radius,
        CTRL_Parameter,
        CTRL_MidChainage,
        CTRL_MidElevation,
        CTRL_EndChainage,
        CTRL_EndElevation,
    };
    // The curve type's choices: the grade falls along a crest and rises along a sag.
    static constexpr short CURVE_Crest = 3;
    static constexpr short CURVE_Sag = 4;

    short Method() const;
    // The lines of the method shown placed after the start lines, when the method changed.
    void LayOutForMethod();
    // The lines emptied and the start shown: the element's start, or where it begins.
    void ShowStart(const GMP::SegmentC& oCopy);
    // The slope of a grade (the angle from the upward vertical).
    static double SlopeOf(double dGrade);
    // The line a taken height goes into.
    virtual long HeightLine() const { return CTRL_EndElevation; }

    GUI::ComboLineCtrlC* m_pStartElevation = nullptr;
    GUI::ComboLineCtrlC* m_pLength = nullptr;
    GUI::ComboLineCtrlC* m_pGradeIn = nullptr;
    GUI::ComboLineCtrlC* m_pGradeOut = nullptr;
    GUI::ComboLineCtrlC* m_pEndElevation = nullptr;
    short m_nShownMethod = 0;

private:
    int m_nMethodSlot;
};
} // namespace CVE
