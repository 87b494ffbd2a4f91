/*
 * Holds the point id, measured record and coding of a survey and notifies observers of changes.
 * Point id, record and coding are set on the object itself. Stored point, code preset and keys go
 * through GetTaskModel, so that they land in the task's model.
 */
#include "ABL/SurveyModelC.h"

namespace ABL
{
void SurveyModelC::SetPointId(const StringC& strPointId)
{
    // Setting the same id again notifies nobody, so an observer may write the id back without
    // starting a loop.
    if (strPointId == PointIdModelC::GetPointId())
    {
        return;
    }
    PointIdModelC::SetPointId(strPointId);
    GetSubject().Notify(EVT_PointIdChanged, 0);
}

void SurveyModelC::SetCurrentRecord(const TPI::MeasDataC& oRecord)
{
    m_oRecord = oRecord;
    m_bHasRecord = true;
    // A new record counts as not stored, whatever was true of the one before.
    m_bRecordStored = false;
}

void SurveyModelC::NotifyPointStored(const ODM::DbObjectC& oPoint, const StringC& strCode)
{
    SurveyModelC& oTask = GetTaskModel();
    oTask.m_oStoredPoint = oPoint;
    oTask.m_strLastCode = strCode;
    // Comes last, so that observers already find the new point and code in the task model.
    oTask.m_oStoredNotifier.Notify(EVT_PointStored);
}

void SurveyModelC::SetCodePreset(const StringC& strCode, int nMode)
{
    (void)nMode;
    GetTaskModel().m_strCodePreset = strCode;
}

void SurveyModelC::SetModeKey(const GUI::FKeyDef& oKey, long lId)
{
    SurveyModelC& oTask = GetTaskModel();
    oTask.m_oModeKey = oKey;
    oTask.m_lModeKeyId = lId;
}

void SurveyModelC::SetEndKey(const GUI::FKeyDef& oKey, long lId)
{
    SurveyModelC& oTask = GetTaskModel();
    oTask.m_oEndKey = oKey;
    oTask.m_lEndKeyId = lId;
}
} // namespace ABL

namespace ABL
{
void SurveyModelC::SetThematicCode(const StringC& strCode, long lCodeType)
{
    m_strThematicCode = strCode;
    // An empty code has no type: an empty string with type 4 is kept with type 0.
    m_lThematicCodeType = strCode.IsEmpty() ? 0 : lCodeType;
    GetSubject().Notify(EVT_CodingChanged);
}

void SurveyModelC::SetFreeCode(const StringC& strCode)
{
    m_strFreeCode = strCode;
    GetSubject().Notify(EVT_CodingChanged);
}

void SurveyModelC::SetAttributeValue(const ODM::DbVariantC& oValue, unsigned char ucAttributeNum)
{
    m_mapAttributeValues[ucAttributeNum] = oValue;
    GetSubject().Notify(EVT_CodingChanged);
}

ODM::DbVariantC SurveyModelC::GetAttributeValue(unsigned char ucAttributeNum) const
{
    // Looks up without adding an entry; an unknown number gives a default-constructed variant.
    const auto it = m_mapAttributeValues.find(ucAttributeNum);
    return it == m_mapAttributeValues.end() ? ODM::DbVariantC() : it->second;
}
} // namespace ABL
