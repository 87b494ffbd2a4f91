#pragma once
#include "GUI/StandardDialogC.h"
#include "OBS/MemberCommandC.h"
#include "REP_PageLines.h"

namespace ABL
{
class SurveyModelC;
}

namespace REP
{
class RefPlaneModelC;

// The measured position against the plane: the point id and the reflector or antenna
// height of the measurement, the distance and height difference from the plane, and the
// position in grid or local plane coordinates, easting and northing in the surveyor's order.
class ReferenceDialogC : public GUI::StandardDialogC
{
public:
    enum LineE : long
    {
        LINE_DeltaDist = 2,
        LINE_DeltaHeight = 3,
        LINE_EastingOrX = 4,
        LINE_NorthingOrY = 5,
        LINE_HeightOrZ = 6,
    };
    // The framework's lines of the page.
    static constexpr unsigned short KIND_PointId = 150;
    static constexpr unsigned short KIND_ReflectorHeight = 321;
    static constexpr unsigned short KIND_AntennaHeight = 240;
    static constexpr unsigned short KIND_CoordQuality = 154;

    ReferenceDialogC(RefPlaneModelC* poModel, ABL::SurveyModelC* poSurveyModel);
    ~ReferenceDialogC() override;

    void OnDialogCreated() override;

private:
    void AddFactoryLine(unsigned short unKind, ABL::SurveyModelC* poSurveyModel);
    void OnModelChanged(long lEventId, long lArgument);
    void OnCoordinateOrderChanged(long lEventId, long lArgument);
    void Update();
    PageLines::CoordinateLinesS CoordinateLines() const;

    RefPlaneModelC* m_poModel;
    ABL::SurveyModelC* m_poSurveyModel;
    GUI::ComboLineCtrlC* m_poDeltaDistCtrl;
    GUI::ComboLineCtrlC* m_poDeltaHeightCtrl;
    GUI::ComboLineCtrlC* m_poEastingOrXCtrl;
    GUI::ComboLineCtrlC* m_poNorthingOrYCtrl;
    GUI::ComboLineCtrlC* m_poHeightOrZCtrl;
    OBS::MemberCommandC<ReferenceDialogC> m_oModelObserver;
    OBS::MemberCommandC<ReferenceDialogC> m_oCoordOrderObserver;
};
} // namespace REP
