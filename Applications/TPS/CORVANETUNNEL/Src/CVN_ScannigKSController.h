#pragma once
#include "CVN_MeasPointsIterator.h"
#include "GUI/ControllerC.h"
#include "OBS/MemberCommandC.h"
#include "SBL/ScanningHelperI.h"
#include "ScanData/ScanFileReaderC.h"

#include <memory>
#include <string>

namespace SDI
{
class ScanTargetListC;
}

namespace CVN
{
class ScanModelC;
struct ScanMeasRecordS;

// Where one profile's scan with the scanning instrument stands: the scan submitted last,
// the pass, whether the targets come from a design, whether the last pass missed the
// profile somewhere, and the targets the next pass aims at again.
struct InstrumentScanRunC
{
    std::wstring m_strScanName;
    int m_nPass = 1;
    bool m_bDesignProfile = false;
    bool m_bPointsRejected = false;
    std::unique_ptr<MeasPointsIteratorC> m_pRepeatList;
};

// One profile scanned by the scanning instrument in one run: the target list goes to the
// scanning service as directions, the scan file it writes is read back, the points on
// the profile's chainage are buffered and the targets whose points missed it are scanned
// again, up to the pass limit; then it closes with CONT for the scan to store the points
// and go on.
class ScannigKSControllerC : public GUI::ControllerC
{
public:
    static constexpr long EVT_ScanDone = SBL::ScanningHelperI::CMD_Scan;

    explicit ScannigKSControllerC(bool bDesignProfile);
    ~ScannigKSControllerC() override;

    void OnControllerActivated() override;
    // Submits the scan of the current targets and starts the scanning command.
    bool StartScanning();
    bool SubmitScanDefinition();
    // The directions of the targets; false without one.
    bool CreateScanTargets(SDI::ScanTargetListC& oTargets);
    std::wstring CreateScanName() const;
    // The scan model's targets on the first pass, the missed ones after.
    MeasPointsIteratorC* GetTargetList() const;
    void OnApplicationEvent(long lEventId, long lArgument);
    // Reads the scan's file: points on the profile are buffered, the others become the
    // targets of the next pass. False when the scan wrote nothing readable.
    bool ProcessScanResult(boost::shared_ptr<SBL::ScanResultC> spResult);
    bool IsPointOnProfile(ScanModelC& oModel, double dChainageLimit, short nProfileType) const;
    bool StorePointToBuffer(const StringC& strPointId, const ScanMeasRecordS& oRecord);
    static void MakeScanRecord(const ScanData::ScanFileReaderC::PointS& oPoint, ScanMeasRecordS& oRecord);

    const InstrumentScanRunC& GetRun() const { return *m_pScanRun; }

private:
    static ScanModelC* GetScanModel();
    // Says that the scan brought nothing and closes, so that the run asks whether to stop.
    void EndWithoutScan();

    OBS::MemberCommandC<ScannigKSControllerC> m_oAppObserver;
    std::unique_ptr<InstrumentScanRunC> m_pScanRun;
};
} // namespace CVN
