#pragma once
#include "ABLPorts/SerialPortC.h"
#include "KRT/ValueC.h"
#include "OBS/MemberCommandC.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace CV
{
class SetoutMethodI;
}

namespace GUI
{
class ModelC;
}

namespace CVL
{
class GaugeReadingC;
class RailConfigModelC;
class RailSetoutModelC;
class TaskObjectWizardModelC;

// The link to one kind of track-gauge device over a serial port: it opens the port,
// cuts what the device sends into lines, turns them into gauge, cant and inclination and
// hands each reading to the rail set-out model and the active method; a watchdog clears
// the reading when the device falls silent.
class BaseRuleConnectorC
{
public:
    static constexpr unsigned short PORT_BUFFER_SIZE = 1024;
    // A chunk of the port read at once, and a line with its terminator.
    static constexpr size_t CHUNK_SIZE = 256;
    static constexpr size_t LINE_SIZE = 256;
    static constexpr long POLL_PERIOD_MS = 250;
    static constexpr long WATCHDOG_PERIOD_MS = 1000;
    // Seconds without a complete reading after which the reading is stale.
    static constexpr double STALE_AFTER_S = 2.0;

    explicit BaseRuleConnectorC(int nDeviceModel);
    virtual ~BaseRuleConnectorC();
    BaseRuleConnectorC(const BaseRuleConnectorC&) = delete;
    BaseRuleConnectorC& operator=(const BaseRuleConnectorC&) = delete;

    virtual bool Connect() = 0;
    virtual bool Disconnect() = 0;
    virtual bool CanSetReflectorPosition() const = 0;
    virtual bool HasFixedReflectorPosition() const = 0;
    virtual bool Poll() = 0;
    virtual bool SendCommandI() { return false; }
    virtual bool SendCommandT() { return false; }
    // The reading into the rail set-out model (items 441, 442, 439 and, with a travelled
    // distance, the actual chainage), then command 5150 to the active method.
    virtual void UpdateSetoutModel();
    virtual KRT::ValueC GetReflectorOffset();
    virtual void SetReflectorOffset(const KRT::ValueC& oOffset);
    virtual KRT::ValueC GetReflectorHeight();
    virtual void SetReflectorHeight(const KRT::ValueC& oHeight);
    virtual bool SaveReflectorPosition() { return false; }
    virtual bool LoadReflectorPosition() { return false; }
    // The port's data event: one chunk read and cut into lines.
    virtual void OnDataReceived();
    virtual void OnPollTimer();
    virtual void OnWatchdogTimer();

    int GetDeviceModel() const;
    bool IsPortOpen() const { return m_oPort.IsOpen(); }
    bool OpenPort(const StringC& strPortName);
    void ClearReading();
    KRT::ValueC GetGauge() const;
    KRT::ValueC GetCant() const;
    KRT::ValueC GetInclination() const;
    KRT::ValueC GetPosition() const;
    int GetReadingCount() const;

    // The rail configuration's cant base minus its nominal gauge.
    static KRT::ValueC GetBaseMinusNominalGauge();
    // Invalid where the values give none (an invalid operand, an asin argument outside
    // -1 to 1, a zero divisor, a result that is not finite).
    static KRT::ValueC ComputeCant(const KRT::ValueC& oGauge, const KRT::ValueC& oInclination);
    static KRT::ValueC ComputeInclination(const KRT::ValueC& oGauge, const KRT::ValueC& oCant);
    // The same with the base minus nominal gauge given.
    static KRT::ValueC ComputeCant(const KRT::ValueC& oGauge, const KRT::ValueC& oInclination, const KRT::ValueC& oBase);
    static KRT::ValueC ComputeInclination(const KRT::ValueC& oGauge, const KRT::ValueC& oCant, const KRT::ValueC& oBase);
    // A Tracktelo line without its CR: one character, or the exclusive-or of all its
    // characters but the last is 0.
    static bool CheckXorChecksum(std::string_view strLine);
    // The whole field as a finite decimal number.
    static bool ReadNumber(std::string_view strField, double& dValue);
    // The number at the start of the NUL-ended text as strtod reads it (0 without one).
    static double ReadLeadingNumber(const char* pszText);
    // The fields of a line as sscanf's "%99[^c]c%99[^c]..." reads up to nMax of them: a
    // field of 1 to 99 characters, the next one only after its separator (so an empty or
    // overlong field ends the line's fields), the line ending at a NUL or its end. The
    // views point into the line.
    static int SplitFields(std::string_view strLine, char cSeparator, std::string_view* pFields, int nMax);
    // The fields as sscanf's "%99[^ ] %99[^ ] ..." reads up to nMax of them: a field of 1
    // to 99 characters that are not a blank, the next one after any run of white space
    // (none too), the line ending at a NUL or its end and the fields at an empty one. The
    // views point into the line.
    static int ScanBlankFields(std::string_view strLine, std::string_view* pFields, int nMax);

    // One chunk as it came from the port.
    void ReceiveChunk(const char* pBytes, size_t nLength);

protected:
    // A line starts at this character (0: at any); LF clears the line or is part of it.
    virtual char GetLineStart() const = 0;
    virtual bool ClearsLineAtLf() const = 0;
    // A line without its CR; the view lasts for the call.
    virtual void ProcessMsg(std::string_view strMsg) = 0;
    // Whether of the readings one chunk completes only the newest is announced: the
    // readings before it are taken (time, count, travelled distance) but nobody would see
    // their items before the newest replaces them. A device whose readings count one by
    // one answers false.
    virtual bool AnnouncesNewestOfChunk() const { return true; }

    // Tries the port names in order, stopping at the first that opens.
    bool OpenFirstPort(const wchar_t* const* ppszNames, size_t nNames);
    // Closes the port and stops the watchdog, letting go of its event.
    void ClosePort();
    bool WriteCommand(const std::string& strCommand);

    GaugeReadingC& Reading() const { return *m_poReading; }
    // The rail configuration's base minus nominal gauge for the reading now processed.
    KRT::ValueC GetReadingBase();

private:
    // What a reading announces, as it was when it was taken.
    struct AnnouncementS
    {
        KRT::ValueC oGauge;
        KRT::ValueC oInclination;
        KRT::ValueC oCant;
        KRT::ValueC oPosition;
    };
    // What the readings go to, held while the configurations stay as they are (looked up
    // again when the configuration container counts a change, or the method was given
    // another model); the base is read again when the rail configuration announces a
    // change of it.
    struct BindingS
    {
        bool bBound = false;
        unsigned long ulRevision = 0;
        CV::SetoutMethodI* poMethod = nullptr;
        const GUI::ModelC* poMethodModel = nullptr;
        RailSetoutModelC* poModel = nullptr;
        const TaskObjectWizardModelC* poTask = nullptr;
        RailConfigModelC* poConfig = nullptr;
        std::optional<KRT::ValueC> oBase;
    };
    void Bind();
    void OnConfigItemChanged(long lItemId, long lArgument);
    void Announce(RailSetoutModelC& oModel, const AnnouncementS& oAnnouncement);

    ABL::SerialPortC m_oPort;
    std::unique_ptr<GaugeReadingC> m_poReading;
    std::string m_strLine;
    // The line handed on, kept so that its buffer serves the next line.
    std::string m_strMsg;
    // A line that does not fit is dropped up to its end.
    bool m_bDropping = false;
    // While a chunk is cut into lines: the newest reading taken, still to be announced.
    bool m_bInChunk = false;
    bool m_bPending = false;
    AnnouncementS m_oPending;
    KRT::ValueC m_oChunkTime;
    BindingS m_oBinding;
    OBS::MemberCommandC<BaseRuleConnectorC> m_oConfigObserver;
};
} // namespace CVL
