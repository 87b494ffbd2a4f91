#pragma once
#include <array>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

namespace ODM
{
class DbDatabaseC;
class DbTechnicalPointFilterListC;
class DbTechnicalPointSortCriterionC;
} // namespace ODM

namespace EXP
{
class BaseConfigC;
class LandXmlWriterC;

// Writes the job of a writer configuration as LandXML into its output file: the filter's
// points in its order and the configuration's data kinds, in the version and units of its
// shared words. The file appears whole or not at all.
class JbxConverterC
{
public:
    enum ResultE : long
    {
        RES_Written = 8001,
        RES_JobNotRead = 8003,  // the job not opened, or its database failed
        RES_NoSpace = 8007,     // the output device has less than MIN_FREE_BYTES free
        RES_FileFailed = 8010   // the file could not be written; the old one is untouched
    };
    enum PhaseE
    {
        PH_Read = 0,
        PH_Write = 1,
        PH_StyleSheet = 2,
        PH_Count = 3
    };
    static constexpr unsigned long long MIN_FREE_BYTES = 500ULL * 1024ULL;

    // Told a percentage and the phase it belongs to.
    using ProgressT = std::function<void(int nPercent, int nPhase)>;

    explicit JbxConverterC(BaseConfigC& oConfig);
    JbxConverterC(const JbxConverterC&) = delete;
    JbxConverterC& operator=(const JbxConverterC&) = delete;
    virtual ~JbxConverterC() = default;

    virtual long Run();
    // Forgets the filter, so that the next run takes what it is given anew.
    virtual void Reset();
    void SetProgressNotification(int nPhase, ProgressT fnProgress);
    void SetPointFilter(std::shared_ptr<ODM::DbTechnicalPointFilterListC> spFilter,
                        std::shared_ptr<ODM::DbTechnicalPointSortCriterionC> spSort);
    // Why the last run's style sheet failed, as the processor put it; empty otherwise.
    const std::string& GetStyleSheetError() const { return m_strStyleSheetError; }

private:
    void Notify(int nPercent, int nPhase) const;
    bool HasSpaceFor(const std::string& strFolder) const;
    void SetUpWriter(LandXmlWriterC& oWriter) const;
    // The document into oOut; false when the stream failed. Throws ODM::DbErrorC.
    bool WriteDocument(std::ostream& oOut, LandXmlWriterC& oWriter);

    BaseConfigC& m_oConfig;
    std::array<ProgressT, PH_Count> m_afnProgress;
    std::shared_ptr<ODM::DbTechnicalPointFilterListC> m_spFilter;
    std::shared_ptr<ODM::DbTechnicalPointSortCriterionC> m_spSort;
    std::string m_strStyleSheetError;
};
} // namespace EXP
