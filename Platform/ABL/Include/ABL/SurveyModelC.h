#pragma once
#include <optional>
#include <string>
#include "ABL/PointIdModelC.h"
#include "ABL/PointStoreC.h"
#include "GUI/FunctionKeyI.h"
#include "GUI/ModelC.h"
#include "ODM/DbObjectC.h"
#include "ODM/DbVariantC.h"
#include <map>
#include "SensorData/PositionC.h"
#include "TPI/MeasDataC.h"

namespace ABL
{
// The framework's survey model: the current point id and annotation (its point-id model),
// the station record and the sensor's current measurement, with a subject that announces
// changes. The total-station and GNSS survey models derive from it.
class SurveyModelC : public PointIdModelC
{
public:
    // Announced on the subject when the model's set-up data changed (parameter 1).
    static constexpr long EVT_DataChanged = 1;
    // Announced on the subject when the point id changed.
    static constexpr long EVT_PointIdChanged = 2;

    ~SurveyModelC() override = default;

    virtual ODM::DbObjectC GetStationRecord() const { return m_oStationRecord; }
    virtual bool HasCurrentRecord() const { return m_bHasRecord; }
    // A default measurement while there is none.
    virtual TPI::MeasDataC GetCurrentRecord() const { return m_oRecord; }
    // A new record may be stored again, whatever was stored before.
    virtual void SetCurrentRecord(const TPI::MeasDataC& oRecord);
    // A measurement is stored once: the record stays on the screen, but the next store needs a
    // new one.
    void MarkRecordStored() { m_bRecordStored = true; }
    bool IsRecordStored() const { return m_bRecordStored; }
    virtual OBS::SubjectC& GetSubject() { return GUI::ModelC::GetSubject(); }
    void SetPointId(const StringC& strPointId) override;
    // The database filter of the points the survey shows: a table and the framework's mode
    // pair, kept as given.
    struct PointFilterS
    {
        std::string strTable;
        long lMode1 = 0;
        long lMode2 = 0;
    };
    void SetPointFilter(const PointFilterS& oFilter) { m_oPointFilter = oFilter; }
    const std::optional<PointFilterS>& GetPointFilter() const { return m_oPointFilter; }

    // The code the point stored next carries; empty for none.
    const StringC& GetPointCode() const { return m_strPointCode; }
    void SetPointCode(const StringC& strCode) { m_strPointCode = strCode; }
    void SetStationRecord(const ODM::DbObjectC& oRecord) { m_oStationRecord = oRecord; }

    // What a survey that stores points offers the application that runs it. The model
    // that keeps it: this one, or the one this model continues from when the surveyor may
    // switch sensors, so that the application's keys, options and observers reach the
    // survey of either sensor.
    virtual SurveyModelC& GetTaskModel() { return *this; }
    virtual const SurveyModelC& GetTaskModel() const { return *this; }
    // Announced (EVT_PointStored) after each point the survey stored.
    static constexpr long EVT_PointStored = 1;
    OBS::SubjectC& GetStoredNotifier() { return GetTaskModel().m_oStoredNotifier; }
    // The job point stored last; null before the first.
    ODM::DbObjectC GetStoredPoint() const { return GetTaskModel().m_oStoredPoint; }
    // Keeps the point and its code as the last stored and announces it.
    void NotifyPointStored(const ODM::DbObjectC& oPoint, const StringC& strCode);
    // What the application records with each point, in the point's own transaction (the
    // point store's records writer); empty for nothing.
    void SetRecordsWriter(PointStoreC::RecordsWriterT fnWriter) { GetTaskModel().m_fnRecordsWriter = std::move(fnWriter); }
    const PointStoreC::RecordsWriterT& GetRecordsWriter() const { return GetTaskModel().m_fnRecordsWriter; }
    // The code the next point gets; the mode is the framework's (3: until changed).
    void SetCodePreset(const StringC& strCode, int nMode);
    const StringC& GetCodePreset() const { return GetTaskModel().m_strCodePreset; }
    // The code of the point stored last.
    void GetLastCode(StringC& strCode) const { strCode = GetTaskModel().m_strLastCode; }
    unsigned long GetOptionWord() const { return GetTaskModel().m_ulOptionWord; }
    void SetOptionWord(unsigned long ulWord) { GetTaskModel().m_ulOptionWord = ulWord; }
    // The keys with which the survey ends, its exit code their id; an id of 0 has no key.
    void SetModeKey(const GUI::FKeyDef& oKey, long lId);
    void SetEndKey(const GUI::FKeyDef& oKey, long lId);
    const GUI::FKeyDef& GetModeKey() const { return GetTaskModel().m_oModeKey; }
    long GetModeKeyId() const { return GetTaskModel().m_lModeKeyId; }
    const GUI::FKeyDef& GetEndKey() const { return GetTaskModel().m_oEndKey; }
    long GetEndKeyId() const { return GetTaskModel().m_lEndKeyId; }

    // The coding of the next point: a code of the job's code list with its code type (an
    // empty code clears it, its type then 0), a free code, and the value of each of the
    // code's attributes (0 to 19). Each change is announced on the subject.
    static constexpr long EVT_CodingChanged = 2;
    virtual void SetThematicCode(const StringC& strCode, long lCodeType);
    const StringC& GetThematicCode() const { return m_strThematicCode; }
    long GetThematicCodeType() const { return m_lThematicCodeType; }
    virtual void SetFreeCode(const StringC& strCode);
    const StringC& GetFreeCode() const { return m_strFreeCode; }
    virtual void SetAttributeValue(const ODM::DbVariantC& oValue, unsigned char ucAttributeNum);
    // A value holder without value for an attribute that has none.
    ODM::DbVariantC GetAttributeValue(unsigned char ucAttributeNum) const;
    // The attribute text of the next point (the framework's line 147).
    void SetAttributeText(const StringC& strText) { m_strAttributeText = strText; }
    const StringC& GetAttributeText() const { return m_strAttributeText; }
    // Where a chosen code record is handed over (event 0 and 8 with the record's id).
    OBS::SubjectC& GetCodeNotifier() { return m_oCodeNotifier; }

private:
    std::optional<PointFilterS> m_oPointFilter;
    StringC m_strPointCode;
    ODM::DbObjectC m_oStationRecord;
    bool m_bHasRecord = false;
    bool m_bRecordStored = false;
    TPI::MeasDataC m_oRecord;
    OBS::SubjectC m_oStoredNotifier;
    ODM::DbObjectC m_oStoredPoint;
    PointStoreC::RecordsWriterT m_fnRecordsWriter;
    StringC m_strCodePreset;
    StringC m_strLastCode;
    // Every option the framework has is on at first.
    unsigned long m_ulOptionWord = 0xFFFFFFFF;
    GUI::FKeyDef m_oModeKey;
    long m_lModeKeyId = 0;
    GUI::FKeyDef m_oEndKey;
    long m_lEndKeyId = 0;
    StringC m_strThematicCode;
    long m_lThematicCodeType = 0;
    StringC m_strFreeCode;
    std::map<unsigned char, ODM::DbVariantC> m_mapAttributeValues;
    StringC m_strAttributeText;
    OBS::SubjectC m_oCodeNotifier;
};

// What the position subject of a survey model announces with each new position.
constexpr unsigned short EVT_PositionChanged = 0;

// The position side of a survey model: the sensor's position record of the current
// measurement, and a subject that announces each new position.
class SurveyModelPositionI
{
public:
    virtual ~SurveyModelPositionI() = default;
    virtual SensorData::PositionC GetPositionRecord() const = 0;
    virtual void SetPositionRecord(const SensorData::PositionC& oPosition) = 0;
    virtual OBS::SubjectC& GetPositionSubject() = 0;
};
} // namespace ABL
