#pragma once
#include "ABL/AppConfigModelC.h"
#include "OBS/SubjectC.h"
#include "SXS_Definitions.h"

namespace SXS
{
class TemplateElementC;

// The settings of the cross-section survey: how a template is walked, what the survey page
// shows, and the code the element editor used last. Usable once read from an archive or
// set to the factory defaults.
class SxsConfigModelC : public ABL::AppConfigModelC
{
public:
    // Announced on the notifier when the value changes.
    static constexpr long EVT_DspMaskName = 5000;
    static constexpr long EVT_ShowDist = 5001;
    static constexpr long EVT_Attribute = 5002;
    static constexpr long EVT_UseDspMask = 5003;
    static constexpr unsigned char NUM_OF_ATTRIBUTES = 20;

    SxsConfigModelC() = default;
    ~SxsConfigModelC() override = default;

    long GetMethod() const { return m_eMethod; }
    void SetMethod(long eMethod) { m_eMethod = eMethod; }
    long GetDirection() const { return m_eDirection; }
    void SetDirection(long eDirection) { m_eDirection = eDirection; }
    unsigned char GetAttribNum();
    void SetAttribNum(unsigned char ucNum);
    bool GetShowAttribute() const { return m_bShowAttribute; }
    void SetShowAttribute(bool bShow);
    long GetShowDist() const { return m_eShowDist; }
    void SetShowDist(long eShow);
    bool GetUseDspMask() const { return m_bUseDspMask; }
    void SetUseDspMask(bool bUse);
    // The display mask's name: announced when it changes, kept by the framework's model.
    void SetConfigSetName(const StringC& strName) override;

    long GetDefaultCodeType() const { return m_eDefCodeType; }
    void SetDefaultCodeType(long eType) { m_eDefCodeType = eType; }
    long GetDefaultRecCode() const { return m_eDefRecCode; }
    void SetDefaultRecCode(long eRec) { m_eDefRecCode = eRec; }
    StringC GetDefaultCodeName() const { return m_strDefCodeName; }
    void SetDefaultCodeName(const StringC& strName) { m_strDefCodeName = strName; }
    // Takes the element's coding over; an element without code type or recording is
    // completed first.
    void SetDefaultCode(TemplateElementC* poElement);

    OBS::SubjectC* GetNotifier() { return &m_oSubject; }

private:
    OBS::SubjectC m_oSubject;
    long m_eMethod = 0;
    long m_eDirection = 0;
    unsigned char m_ucAttribNum = 0;
    bool m_bShowAttribute = true;
    long m_eShowDist = 2;
    bool m_bUseDspMask = true;
    long m_eDefCodeType = DB_CODE_Point;
    long m_eDefRecCode = CRC_BeforeMeas;
    StringC m_strDefCodeName;
};
} // namespace SXS
