/*
 * Shows the measured position and its offsets from the reference plane, and follows changes while
 * the page exists. The constructor builds the lines and attaches one observer to the plane model
 * and one to the coordinate order. Page creation and each CHG_Position lead to Update, which takes
 * the offsets from the plane model but the position from the survey model. A changed coordinate
 * order affects the coordinate lines alone.
 */
#include "REP_ReferenceDialog.h"

#include "ABL/AppSystemInfoC.h"
#include "ABL/SurveyModelC.h"
#include "ABL/SystemStateC.h"
#include "GUI/ComboLineCtrlC.h"
#include "GUI/CoordinateOrderC.h"
#include "REP_RefPlaneModel.h"
#include "REP_Util.h"
#include "UTL/Report.h"

namespace REP
{
namespace
{
constexpr unsigned long TOK_DeltaDist = 75;
constexpr unsigned long TOK_DeltaHeight = 76;
constexpr unsigned long TOK_LocalX = 77;
constexpr unsigned long TOK_LocalY = 78;
constexpr unsigned long TOK_LocalZ = 79;
constexpr unsigned short SEPARATOR_SPACE = 16;
constexpr int MEAS_SYS_GNSS = 1;
} // namespace

ReferenceDialogC::ReferenceDialogC(RefPlaneModelC* poModel, ABL::SurveyModelC* poSurveyModel)
    : m_poModel(poModel),
      m_poSurveyModel(poSurveyModel),
      m_poDeltaDistCtrl(PageLines::ResultLine(LINE_DeltaDist, TOK_DeltaDist)),
      m_poDeltaHeightCtrl(PageLines::ResultLine(LINE_DeltaHeight, TOK_DeltaHeight)),
      m_poEastingOrXCtrl(PageLines::ResultLine(LINE_EastingOrX, TOK_LocalX)),
      m_poNorthingOrYCtrl(PageLines::ResultLine(LINE_NorthingOrY, TOK_LocalY)),
      m_poHeightOrZCtrl(PageLines::ResultLine(LINE_HeightOrZ, TOK_LocalZ)),
      m_oModelObserver(this, &ReferenceDialogC::OnModelChanged),
      m_oCoordOrderObserver(this, &ReferenceDialogC::OnCoordinateOrderChanged)
{
    m_poModel->GetChangeEvent().Attach(&m_oModelObserver);
    // With GNSS active the antenna height takes the place of the reflector height, and a
    // coordinate quality line is added after the coordinates.
    const bool bGnss = ABL::SystemStateC::Instance()->IsMeasSysActive(MEAS_SYS_GNSS);
    AddFactoryLine(KIND_PointId, poSurveyModel);
    AddFactoryLine(bGnss ? KIND_AntennaHeight : KIND_ReflectorHeight, poSurveyModel);
    AddCtrl(m_poDeltaDistCtrl);
    AddCtrl(m_poDeltaHeightCtrl);
    InsertEmptyLine(SEPARATOR_SPACE);
    PageLines::AddCoordinateLines(*this, CoordinateLines(), m_poModel->IsGlobalCoordSys());
    if (bGnss)
    {
        AddFactoryLine(KIND_CoordQuality, poSurveyModel);
    }
    GUI::CoordinateOrderC::Instance()->GetSubject().Attach(&m_oCoordOrderObserver);
}

ReferenceDialogC::~ReferenceDialogC()
{
    // The coordinate order is a singleton that does not end with this page; an observer left
    // attached would be called on a destroyed dialog.
    m_oModelObserver.DetachAll();
    m_oCoordOrderObserver.DetachAll();
}

void ReferenceDialogC::AddFactoryLine(unsigned short unKind, ABL::SurveyModelC* poSurveyModel)
{
    GUI::ComboLineCtrlC* poLine =
        ABL::AppSystemInfoC::Instance()->CreateComboLine(unKind, ABL::AppSystemInfoC::FRAMEWORK_APPL, poSurveyModel);
    // The page goes on without a line the framework cannot create.
    if (poLine == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    AddCtrl(poLine);
}

PageLines::CoordinateLinesS ReferenceDialogC::CoordinateLines() const
{
    return {m_poEastingOrXCtrl, m_poNorthingOrYCtrl, m_poHeightOrZCtrl};
}

void ReferenceDialogC::OnDialogCreated()
{
    Update();
    GUI::StandardDialogC::OnDialogCreated();
}

void ReferenceDialogC::OnModelChanged(long lEventId, long)
{
    // CHG_SelectedPoint is ignored, because the page shows only results of the source S_Position.
    if (lEventId == RefPlaneModelC::CHG_Position)
    {
        Update();
    }
}

void ReferenceDialogC::Update()
{
    PageLines::ShowResult(*m_poDeltaDistCtrl, m_poModel->GetOffsetResult(RefPlaneModelC::Q_Distance, RefPlaneModelC::S_Position));
    PageLines::ShowResult(*m_poDeltaHeightCtrl,
                          m_poModel->GetOffsetResult(RefPlaneModelC::Q_HeightDifference, RefPlaneModelC::S_Position));
    auto* poPositions = dynamic_cast<ABL::SurveyModelPositionI*>(m_poSurveyModel);
    // Without a position interface an empty position is used. It is a local copy, so the
    // conversion below does not alter the survey model's record.
    SensorData::PositionC oPosition = poPositions != nullptr ? poPositions->GetPositionRecord() : SensorData::PositionC();
    const bool bComplete = EnsureGridPosition(oPosition);
    PageLines::ShowCoordinates(CoordinateLines(), *m_poModel, oPosition, bComplete);
}

void ReferenceDialogC::OnCoordinateOrderChanged(long, long)
{
    PageLines::FollowCoordinateOrder(*this, CoordinateLines());
}
} // namespace REP
