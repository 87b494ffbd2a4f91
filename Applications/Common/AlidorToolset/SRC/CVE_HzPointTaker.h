#pragma once
#include "ABL/ControllerSelectorC.h"

namespace ABL
{
class DataManagementControllerC;
}
namespace GUI
{
class ControllerC;
}
namespace ODM
{
class DbObjectC;
}

namespace CVE
{
class CVEditorModelC;

// How an editor of the plan takes a point: a point of the measurement job (F4, its list
// kept for the next press) or a point measured with the sensor in use (F5); the point
// comes back when the child that gave it closes.
class HzPointTakerC
{
public:
    enum ChildIdE : long
    {
        CTL_DataMng = 1,
        CTL_GpsSurvey = 4,
        CTL_TpsSurvey = 5,
    };
    // What came back from a child.
    enum ResultE
    {
        // The child was none of the point takers'.
        TAKE_NotMine,
        TAKE_Nothing,
        TAKE_Point,
    };
    struct PointS
    {
        double dEasting = 0.0;
        double dNorthing = 0.0;
        double dHeight = 0.0;
    };

    explicit HzPointTakerC(GUI::ControllerC* poOwner);

    void PickJobPoint(CVEditorModelC& oModel);
    void Measure();
    ResultE OnChildClosed(CVEditorModelC& oModel, long lCtrlId, long lExitCode, PointS& oPoint);
    // The same with the point itself: the job's point chosen or the point the survey stored.
    ResultE OnChildClosed(long lCtrlId, long lExitCode, ODM::DbObjectC& oPoint);

private:
    bool ReadPoint(CVEditorModelC& oModel, const ODM::DbObjectC& oPoint, PointS& oTaken);

    GUI::ControllerC* m_poOwner;
    ABL::ControllerSelectorC m_oControllerSelector;
    ABL::DataManagementControllerC* m_pDataMngController = nullptr;
};
} // namespace CVE
