/*
 * Shows the survey model's point id and the angles, slope distance and reflector height of its
 * current record. The constructor makes one line per entry of LINES and attaches a single observer
 * to the model's subjects. Whatever the event, OnSurveyEvent has UpdateCtrls fill all the lines
 * again, provided the dialog is active.
 */
#include "ABL/DisplayMaskDialogC.h"

#include "ABL/SurveyModelC.h"
#include "GUI/FormatValue.h"

namespace ABL
{
namespace
{
// The lines are added in this order. A new one needs an entry here and a SetLine call in
// UpdateCtrls.
constexpr struct
{
    long lId;
    unsigned long ulLabelTok;
} LINES[] = {{DisplayMaskDialogC::LINE_PointId, 7110},
             {DisplayMaskDialogC::LINE_Hz, 7111},
             {DisplayMaskDialogC::LINE_V, 7112},
             {DisplayMaskDialogC::LINE_SlopeDistance, 7113},
             {DisplayMaskDialogC::LINE_ReflectorHeight, 7114}};

StringC AngleText(double dRadians)
{
    return GUI::FormatAngle(dRadians);
}
} // namespace

DisplayMaskDialogC::DisplayMaskDialogC(short nMaskIndex, SurveyModelC* poSurveyModel)
    : m_nMaskIndex(nMaskIndex), m_poSurveyModel(poSurveyModel), m_oSurveyObserver(this, &DisplayMaskDialogC::OnSurveyEvent)
{
    for (const auto& oLine : LINES)
    {
        auto* poLine = new GUI::BaseCtrlC(oLine.lId, StringC(0, oLine.ulLabelTok));
        // The lines only display values, so they take no focus.
        poLine->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
        AddCtrl(poLine);
    }
    if (m_poSurveyModel != nullptr)
    {
        m_poSurveyModel->GetSubject().Attach(&m_oSurveyObserver);
    }
    // New measurements are announced with the position they give.
    if (auto* poPositions = dynamic_cast<SurveyModelPositionI*>(m_poSurveyModel))
    {
        // The cast gives null for a missing model as well as for one without positions, so no
        // separate test is needed.
        poPositions->GetPositionSubject().Attach(&m_oSurveyObserver);
    }
}

DisplayMaskDialogC::~DisplayMaskDialogC() = default;

void DisplayMaskDialogC::UpdateCtrls()
{
    // Without a record the measured lines are emptied, so values of an earlier one do not linger.
    const bool bRecord = m_poSurveyModel != nullptr && m_poSurveyModel->HasCurrentRecord();
    const TPI::MeasDataC oRecord = bRecord ? m_poSurveyModel->GetCurrentRecord() : TPI::MeasDataC();
    const auto SetLine = [this](long lId, const StringC& strText) {
        if (GUI::BaseCtrlC* poLine = GetCtrl(lId))
        {
            poLine->SetText(strText);
        }
    };
    // The point id belongs to the model, not to the record, and so appears even when nothing has
    // been measured.
    SetLine(LINE_PointId, m_poSurveyModel == nullptr ? StringC() : m_poSurveyModel->GetPointId());
    SetLine(LINE_Hz, bRecord ? AngleText(oRecord.m_dHz) : StringC());
    SetLine(LINE_V, bRecord ? AngleText(oRecord.m_dV) : StringC());
    // A record may hold angles without a distance; the line is then blank.
    SetLine(LINE_SlopeDistance,
            bRecord && oRecord.HasDistance() ? GUI::FormatValue(oRecord.m_dSlopeDistance, GUI::VK_Distance) : StringC());
    SetLine(LINE_ReflectorHeight,
            bRecord ? GUI::FormatValue(static_cast<double>(oRecord.m_fReflectorHeight), GUI::VK_Distance) : StringC());
}

void DisplayMaskDialogC::OnSurveyEvent(long, long)
{
    if (IsActive())
    {
        UpdateCtrls();
    }
}
} // namespace ABL
