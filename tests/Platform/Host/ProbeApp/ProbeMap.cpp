// An application with a map page: a cross-section plot of two curves and a marked point,
// and in plan the points of the measurement job when there is one, to be picked. A tap
// shows the map's announcement and its plot position on the message line, map key 204
// switches between plan and plot, the list key on the line shows the line's id, and the
// context menu turns the instrument to the place tapped in plan.
#include "ABL/AppSystemInfoC.h"
#include "ABLMap/DbPointLayerC.h"
#include "ABL/DefaultExecuteTesterC.h"
#include "ABLMap/GraphicsLayerC.h"
#include "ABL/MapCommandFactoryContainerC.h"
#include "ABLMap/MapDialogC.h"
#include "ABL/RunApplication.h"
#include "ABL/SelectionInfoC.h"
#include "GMP/LineC.h"
#include "GUI/ApplicationC.h"
#include "GUI/BaseCtrlC.h"
#include "GUI/ControllerC.h"
#include "OBS/SubjectC.h"

namespace
{
class ProbeMapControllerC;

class SwitchViewC : public UTL::CommandI
{
public:
    explicit SwitchViewC(GUI::MapDialogC* poMap) : m_poMap(poMap) {}
    void Execute() override
    {
        const bool bPlot = !m_poMap->IsPlotMode();
        m_poMap->SetPlotMode(bPlot);
        m_poMap->SetMapMode(bPlot ? 2 : 1);
        m_poMap->ZoomToFullExtent();
    }

private:
    GUI::MapDialogC* m_poMap;
};

class ProbeMapControllerC : public GUI::ControllerC, public OBS::CommandC
{
public:
    ProbeMapControllerC()
    {
        m_poMap = new ABL::MapDialogC(ABL::MapDialogC::MS_Single, nullptr);
        m_poMap->SetTitle(L"Map");
        auto* poLine = new GUI::BaseCtrlC(5, L"Line");
        m_poMap->AddCtrl(poLine);
        poLine->GetSubject().Attach(this);
        auto* poGraphics = new ABL::GraphicsLayerC(3);
        m_poMap->AddLayer(poGraphics);
        const GMP::LineC oLeft(GMP::Point3DC(-5.0, 0.0), GMP::Point3DC(0.0, 1.0));
        const GMP::LineC oRight(GMP::Point3DC(0.0, 1.0), GMP::Point3DC(5.0, 0.0));
        poGraphics->AddCurve(0, GUI::MapDialogC::MC_Fix, &oLeft, GUI::CurveDrawingInfoC(GUI::CAP_No, 0xffffffffUL, 0, 1));
        poGraphics->AddCurve(0, GUI::MapDialogC::MC_Fix, &oRight, GUI::CurveDrawingInfoC(GUI::CAP_No, 0xffffffffUL, 0, 1));
        poGraphics->AddPoint(0, GUI::MapDialogC::MC_Fix, GMP::Point3DC(0.0, 1.0), GUI::BitmapDrawingInfoC(182),
                             StringC(L"CL"));
        if (ODM::DbDatabaseC* poJob = ABL::AppSystemInfoC::Instance()->GetJobDatabase(ABL::AppSystemInfoC::JM_MeasJob))
            m_poMap->AddLayer(new ABL::DbPointLayerC(2, poJob));
        m_poMap->SetPlotMode(true);
        m_poMap->SetMapMode(2);
        m_poMap->GetCommandTable()->BindCommand(10, 204, new SwitchViewC(m_poMap));
        m_poMap->AddContextMenuItem(ABL::MapCommandFactoryContainerC::Instance()->CreateCommandObject(
                                        ABL::CMD_TURN_TO_HERE, boost::shared_ptr<ABL::SelectionInfoI>(new ABL::SelectionInfoC(m_poMap))),
                                    StringC(L"Turn to here"), ABL::CMD_TURN_TO_HERE);
        m_poMap->AddContextMenuItem({}, StringC(), -1);
        m_poMap->GetSubject().Attach(this);
        AddDialog(1, m_poMap, true);
    }
    void Execute(long lEvent, long lArgument) override
    {
        if (GetNotifyingSubject() != &m_poMap->GetSubject())
        {
            m_poMap->SetMessageLine(StringC::Format(L"line event %ld of %ld", lEvent, lArgument));
            return;
        }
        float fX = 0.0F;
        float fY = 0.0F;
        m_poMap->GetTappedPosition(fX, fY);
        GMP::Point3DC oPoint(fX, fY, 0.0);
        m_poMap->TransformCoordinates(oPoint, 1L, 4L);
        m_poMap->SetMessageLine(StringC::Format(L"tap %ld %ld at %.2f %.2f", lEvent, lArgument, oPoint.GetX(), oPoint.GetY()));
    }

private:
    ABL::MapDialogC* m_poMap;
};

class ProbeMapApplicationC : public GUI::ApplicationC
{
public:
    ProbeMapApplicationC() { AddController(1, new ProbeMapControllerC(), true); }
};
} // namespace

extern "C" __attribute__((visibility("default"))) int Start99003(int nArg1, int nArg2)
{
    return ABL::RunApplication(new ProbeMapApplicationC(), new ABL::DefaultExecuteTesterC(), 99003, nArg1, nArg2);
}
