#pragma once
#include "SBL/ScanningHelperI.h"
#include "ScanData/ScanFileReaderC.h"

#include <map>
#include <memory>
#include <vector>

namespace SBL
{
class ScanCommandFactoryC;

// The scanning instrument the host simulates: present while the instrument's
// description says it scans. Command 653 runs the scan submitted last: the telescope
// turns to each direction in order at the instrument's speed and measures it
// reflectorless 100 ms after the turn, on the framework's clock; then the file of the
// points that hit is written and the command's number is announced.
class SimulatedScanningServiceC : public ScanningHelperI
{
public:
    static constexpr long long POINT_MS = 100;

    static SimulatedScanningServiceC& Instance();
    // A new run: no service, no scans, no failure to come.
    void Reset();
    // Registers the service and its command, or takes both away.
    void SetPresent(bool bPresent);
    bool IsPresent() const { return m_bPresent; }
    // The next scan ends failed, without a file.
    void FailNextScan() { m_bFailNext = true; }

    int SubmitScan(const boost::shared_ptr<SDI::ScanC>& spScan) override;
    int GetScanResult(const std::wstring& strName, boost::shared_ptr<ScanResultC>& spResult) const override;
    // Starts the scan submitted last; false without one or while a scan runs.
    bool RunScan();
    bool CanRun() const;

private:
    SimulatedScanningServiceC();
    ~SimulatedScanningServiceC() override;
    void MeasureNext(size_t nIndex);
    void Finish();

    bool m_bPresent = false;
    bool m_bFailNext = false;
    bool m_bRunning = false;
    unsigned long m_ulScans = 0;
    boost::shared_ptr<SDI::ScanC> m_spSubmitted;
    boost::shared_ptr<SDI::ScanC> m_spRunning;
    std::string m_strIdentification;
    bool m_bFailing = false;
    std::vector<ScanData::ScanFileReaderC::PointS> m_vPoints;
    std::map<std::wstring, boost::shared_ptr<ScanResultC>> m_mapResults;
    std::unique_ptr<ScanCommandFactoryC> m_poCommand;
};
} // namespace SBL
