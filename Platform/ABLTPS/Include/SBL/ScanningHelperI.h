#pragma once
#include "ABL/BusinessI.h"
#include "SDI/ScanC.h"

#include <boost/shared_ptr.hpp>

#include <filesystem>
#include <string>

namespace SBL
{
// What became of a scan: its state (STATE_Written: the scan file is there), the scan
// file's name without folder or extension, and the scan's identification, which the scan
// file repeats.
class ScanResultC
{
public:
    static constexpr int STATE_Running = 1;
    static constexpr int STATE_Written = 2;
    static constexpr int STATE_Failed = 3;

    ScanResultC(int nState, const std::wstring& strFileName, const std::string& strIdentification)
        : m_nState(nState), m_strFileName(strFileName), m_strIdentification(strIdentification)
    {
    }
    int GetState() const { return m_nState; }
    const std::wstring& GetFileName() const { return m_strFileName; }
    const std::string& GetIdentification() const { return m_strIdentification; }

private:
    int m_nState;
    std::wstring m_strFileName;
    std::string m_strIdentification;
};

// The scanning service of an instrument that scans by itself (business object 38): a
// submitted scan runs when the framework's command 653 is executed, and once its file is
// written the command's number is announced on the application manager's subject.
class ScanningHelperI : public ABL::BusinessI
{
public:
    static constexpr long CMD_Scan = 653;

    // Non-zero when the scan is taken as the one the next command runs.
    virtual int SubmitScan(const boost::shared_ptr<SDI::ScanC>& spScan) = 0;
    // Non-zero, with the result, when a scan of that name has run or runs.
    virtual int GetScanResult(const std::wstring& strName, boost::shared_ptr<ScanResultC>& spResult) const = 0;

    // The service of the framework's registry; null while the instrument does not scan.
    static ScanningHelperI* Get();
    // Where the scan files of the measurement job lie: "Scans/<job>/<file name>.sdb" in
    // the job's device folder. Empty without a measurement job, or when the job's or the
    // file's name is not a plain name (a folder part would lead the file elsewhere).
    static std::filesystem::path GetScanFilePath(const std::wstring& strFileName);
};
} // namespace SBL
