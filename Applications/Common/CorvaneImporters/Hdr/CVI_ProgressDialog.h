#pragma once
#include "CNV_Progress.h"
#include "GUI/ProgressDialogC.h"
#include "LandXmlToJbX/ConverterI.h"

namespace CVI
{
// The one progress window of an import: the readers' and the LandXML writer's reports, and
// the job converter's notifications counted in steps of the bar.
class ProgressDialogC : public GUI::ProgressDialogC, public CNV::ProgressI, public LandXmlToJbX::ConverterI::ProgressI
{
public:
    // The phases whose texts the status line shows.
    enum PhaseE
    {
        PH_ReadDesign = 1,
        PH_WriteLandXml = 2,
        PH_ReadCrossSections = 5,
        PH_CheckCrossSections = 6,
        PH_ImportJob = 7,
    };

    ProgressDialogC() = default;
    ~ProgressDialogC() override;

    // Shows the window, with its cancel key when cancelling is allowed.
    void Start(bool bCancelAllowed);
    // Takes the window away after a phase.
    void Finish() { Hide(); }
    // The user cancelled since the last Start.
    bool WasCancelled() const { return m_bCancelled; }
    void SetConverter(LandXmlToJbX::ConverterI* pConverter) { m_pConverter = pConverter; }
    // Steps of the job import: each element the converter reports complete.
    void SetStepCount(const int& nSteps) { m_nSteps = nSteps; }

    void SetProgress(float fPercent) override;
    // Another phase leaves the status line as it is.
    void SetStatus(const int& nPhase) override;
    // True once the user pressed the offered cancel key; the window is then taken away.
    bool IsCancelled() override;

    void Notify(int nElementType, int nStatus) override;
    // Road and rail runs report every element twice, read and written.
    void Begin(int nElementCount, int nKind) override;

private:
    void Step();

    bool m_bCancelled = false;
    bool m_bCancelAllowed = true;
    int m_nSteps = 0;
    int m_nStep = 0;
    float m_fStepPercent = 0.0f;
    bool m_bStartFlag = false;
    LandXmlToJbX::ConverterI* m_pConverter = nullptr;
};
} // namespace CVI
