/*
 * Runs scans on the simulated instrument in timed steps and keeps the latest result under each
 * scan's name. SubmitScan holds one scan, RunScan starts it, MeasureNext posts a step for one
 * direction after another, and Finish writes the file, records the outcome and notifies the
 * application. The steps are posted with this object as their owner, which lets Reset drop them
 * all.
 */
#include "SBL/SimulatedScanningServiceC.h"

#include "ABL/CommandFactoryContainerC.h"
#include "ABL/CommandFactoryI.h"
#include "GUI/AppManagerC.h"
#include "GUI/ClockC.h"
#include "ScanData/ScanFileWriter.h"
#include "TPI/SimulatedInstrumentC.h"

namespace SBL
{
// Command 653: runs the scan submitted last.
class ScanCommandFactoryC : public ABL::CommandFactoryI
{
public:
    ScanCommandFactoryC() : ABL::CommandFactoryI(ScanningHelperI::CMD_Scan, 0, 0, 0, 3) {}
    bool IsAvailable() override { return SimulatedScanningServiceC::Instance().IsPresent(); }
    bool IsExecutable() override { return SimulatedScanningServiceC::Instance().CanRun(); }
    void Execute() override { SimulatedScanningServiceC::Instance().RunScan(); }
};

namespace
{
// The registry shares the service it does not own.
void KeepService(ABL::BusinessI*) {}
} // namespace

SimulatedScanningServiceC::SimulatedScanningServiceC() : m_poCommand(std::make_unique<ScanCommandFactoryC>()) {}

SimulatedScanningServiceC::~SimulatedScanningServiceC() = default;

SimulatedScanningServiceC& SimulatedScanningServiceC::Instance()
{
    static SimulatedScanningServiceC s_oService;
    return s_oService;
}

void SimulatedScanningServiceC::Reset()
{
    SetPresent(false);
    // Pending steps go before m_spRunning is released, because MeasureNext and Finish use it
    // without a null check.
    GUI::AppManagerC::Instance().Cancel(this);
    m_bFailNext = false;
    m_bRunning = false;
    m_ulScans = 0;
    m_spSubmitted.reset();
    m_spRunning.reset();
    m_vPoints.clear();
    m_mapResults.clear();
}

void SimulatedScanningServiceC::SetPresent(bool bPresent)
{
    // A repeated call changes nothing, so the service and its command are registered once for each
    // change to present.
    if (bPresent == m_bPresent)
    {
        return;
    }
    m_bPresent = bPresent;
    ABL::BusinessRegistryC& oRegistry = ABL::BusinessRegistryC::Instance();
    if (bPresent)
    {
        oRegistry.Register(ABL::BusinessRegistryC::BUSINESS_ScanningHelper,
                           boost::shared_ptr<ABL::BusinessI>(this, &KeepService));
        ABL::CommandFactoryContainerC::Instance()->Register(CMD_Scan, m_poCommand.get());
        return;
    }
    oRegistry.Unregister(ABL::BusinessRegistryC::BUSINESS_ScanningHelper);
    if (ABL::CommandFactoryContainerC::Exists())
    {
        ABL::CommandFactoryContainerC::Instance()->Unregister(CMD_Scan, m_poCommand.get());
    }
}

int SimulatedScanningServiceC::SubmitScan(const boost::shared_ptr<SDI::ScanC>& spScan)
{
    // A scan whose name gives no file path now is refused, and the one submitted before it stays.
    if (!spScan || GetScanFilePath(spScan->GetName()).empty())
    {
        return 0;
    }
    m_spSubmitted = spScan;
    return 1;
}

int SimulatedScanningServiceC::GetScanResult(const std::wstring& strName, boost::shared_ptr<ScanResultC>& spResult) const
{
    const auto it = m_mapResults.find(strName);
    if (it == m_mapResults.end())
    {
        return 0;
    }
    spResult = it->second;
    return 1;
}

bool SimulatedScanningServiceC::CanRun() const
{
    return m_bPresent && m_spSubmitted && !m_bRunning;
}

bool SimulatedScanningServiceC::RunScan()
{
    if (!CanRun())
    {
        return false;
    }
    // The submitted scan is kept, so it can be run again. A scan submitted meanwhile replaces
    // m_spSubmitted only, and the running one stays alive through m_spRunning.
    m_spRunning = m_spSubmitted;
    m_bRunning = true;
    // The request to fail moves to this run: it spoils one scan, and a request made during the
    // scan counts for the next.
    m_bFailing = m_bFailNext;
    m_bFailNext = false;
    m_strIdentification = "SIM-" + std::to_string(++m_ulScans);
    m_vPoints.clear();
    m_mapResults[m_spRunning->GetName()] =
        boost::shared_ptr<ScanResultC>(new ScanResultC(ScanResultC::STATE_Running, L"", m_strIdentification));
    MeasureNext(0);
    return true;
}

void SimulatedScanningServiceC::MeasureNext(size_t nIndex)
{
    const std::vector<SDI::ScanTargetListC::DirectionS>& voDirections = m_spRunning->GetTargetList().GetDirections();
    GUI::AppManagerC& oManager = GUI::AppManagerC::Instance();
    const int64_t llNow = GUI::ClockC::Instance().GetMilliseconds();
    if (nIndex >= voDirections.size())
    {
        // Finish is posted, not called, for an empty direction list too.
        oManager.PostAt(this, llNow, [this]() { Finish(); });
        return;
    }
    const SDI::ScanTargetListC::DirectionS& oDirection = voDirections[nIndex];
    TPI::SimulatedInstrumentC& oInstrument = TPI::SimulatedInstrumentC::Instance();
    // Each point is due after the turn plus POINT_MS: at 1000 ms with a turn of 400 ms, that is
    // 1400 + POINT_MS.
    const int64_t llDue = llNow + oInstrument.GetTurnDuration(oDirection.dHz, oDirection.dV) + POINT_MS;
    oManager.PostAt(this, llDue, [this, nIndex, oDirection]() {
        TPI::SimulatedInstrumentC& oTurned = TPI::SimulatedInstrumentC::Instance();
        oTurned.SetDirection(oDirection.dHz, oDirection.dV);
        // A direction without a hit adds no point, so the file can hold fewer points than the scan
        // has directions.
        if (const auto oHit = oTurned.ScanPoint())
        {
            m_vPoints.push_back({oHit->dEast, oHit->dNorth, oHit->dHeight});
        }
        MeasureNext(nIndex + 1);
    });
}

void SimulatedScanningServiceC::Finish()
{
    const std::wstring strName = m_spRunning->GetName();
    const std::filesystem::path oPath = GetScanFilePath(strName);
    // The path is worked out afresh, since the job may have changed since SubmitScan; an empty
    // path or a requested failure skips the writing.
    const bool bWritten = !m_bFailing && !oPath.empty() && ScanData::WriteScanFile(oPath, m_strIdentification, m_vPoints);
    m_mapResults[strName] = boost::shared_ptr<ScanResultC>(new ScanResultC(
        bWritten ? ScanResultC::STATE_Written : ScanResultC::STATE_Failed, bWritten ? strName : L"", m_strIdentification));
    // The run is cleared before the notification, so a listener that starts the next scan from it
    // finds CanRun true and loses no points to this clean-up.
    m_bRunning = false;
    m_spRunning.reset();
    m_vPoints.clear();
    GUI::AppManagerC::Instance().GetApplicationSubject().Notify(CMD_Scan, 0);
}
} // namespace SBL
