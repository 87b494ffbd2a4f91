#pragma once
#include "GUI/ControllerC.h"
#include "OBS/MemberCommandC.h"
#include "SensorData/PositionC.h"

namespace GBL
{
// The framework's receiver initialisation panel: a menu of the three ways (1 on the move,
// 2 static, 3 on a known point). Ways 1 and 2 close the panel at once with exit code 1;
// way 3 asks for a point of the measurement job, its accuracy and the antenna height over
// it first and closes with exit code 1 when F1 finds the point (an id the job lacks, or an
// antenna height the set-up cannot take, is named on the information line and the panel
// stays). ESC closes it with exit code 2 and no result. The owner runs the initialisation
// the result names.
class InitMenuPanelControllerC : public GUI::ControllerC
{
public:
    static constexpr long DLG_Menu = 1;
    static constexpr long DLG_KnownPoint = 2;
    static constexpr long LINE_PointId = 1;
    static constexpr long LINE_Accuracy = 2;
    static constexpr long LINE_AntennaHeight = 3;
    static constexpr unsigned long TXT_Title = 7506;
    static constexpr unsigned long TXT_OnTheMove = 7507;
    static constexpr unsigned long TXT_Static = 7508;
    static constexpr unsigned long TXT_KnownPoint = 7509;
    static constexpr unsigned long TXT_PointId = 7510;
    static constexpr unsigned long TXT_Accuracy = 7511;
    static constexpr unsigned long TXT_NoSuchPoint = 7512;
    static constexpr unsigned long TXT_NoAntennaHeight = 7521;
    // The accuracy offered for a known point, in metres.
    static constexpr double DEFAULT_ACCURACY = 0.01;

    InitMenuPanelControllerC();
    ~InitMenuPanelControllerC() override = default;

    void Setup() override;
    // On the known point's page: takes the point and closes.
    void OnF1Pressed() override;

    // The way chosen (Kesta::ReceiverC::InitWayE); 0 while none is.
    long GetResult() const { return m_lResult; }
    // Way 3: the known point's grid position in the measurement job, its id and accuracy.
    const SensorData::PositionC& GetKnownPosition() const { return m_oKnownPosition; }
    const StringC& GetKnownPointId() const { return m_strKnownPointId; }
    double GetKnownAccuracy() const { return m_dKnownAccuracy; }
    // The height measured to the antenna over the known point; undefined when left empty.
    double GetKnownAntennaHeight() const { return m_dKnownAntennaHeight; }

private:
    void OnMenuEvent(long lCode, long lValue);
    void ShowKnownPointPage();
    bool TakeKnownPoint();

    OBS::MemberCommandC<InitMenuPanelControllerC> m_oMenuObserver;
    long m_lResult = 0;
    SensorData::PositionC m_oKnownPosition;
    StringC m_strKnownPointId;
    double m_dKnownAccuracy = DEFAULT_ACCURACY;
    double m_dKnownAntennaHeight = GMP::UNDEFINED_DOUBLE;
};
} // namespace GBL
