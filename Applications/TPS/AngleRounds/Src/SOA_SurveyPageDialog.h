#pragma once
#include "GUI/ModelHandlerC.h"
#include "GUI/StandardDialogC.h"

namespace GUI
{
class ComboLineCtrlC;
}

namespace SOA
{
class SetsModelC;

// The survey page of the sets: the next target's point id, the reflector height, the
// instrument's angles and distance, and the differences between the target's predicted
// direction and distance and what the instrument measures.
class SurveyPageDialogC : public GUI::StandardDialogC, public GUI::ModelHandlerC
{
public:
    enum CtrlIdE : long
    {
        CI_PointId = 1,
        CI_ReflHt = 2,
        CI_Hz = 3,
        CI_V = 4,
        CI_SlopeDist = 5,
        CI_DeltaHz = 6,
        CI_DeltaV = 7,
        CI_DeltaDist = 8
    };
    // The framework's lines the page shows.
    static constexpr unsigned short LINE_ReflHt = 321;
    static constexpr unsigned short LINE_Hz = 311;
    static constexpr unsigned short LINE_V = 329;
    static constexpr unsigned short LINE_SlopeDist = 323;

    explicit SurveyPageDialogC(SetsModelC* poSetsModel);
    ~SurveyPageDialogC() override;

    void UpdateCtrls() override;
    void ShowDifferences();

private:
    SetsModelC* GetSetsModel() const;
    void AddFrameworkLine(unsigned short unLineId, SetsModelC* poSetsModel);
    GUI::ComboLineCtrlC* AddDeltaLine(long lId, short nInputType, unsigned long ulLabelTok);

    GUI::ComboLineCtrlC* m_poPointIDCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poReflHtCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poDeltaHzCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poDeltaVCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poDeltaDistCtrl = nullptr;
};
} // namespace SOA
