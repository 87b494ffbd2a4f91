/*
 * Loads and saves the job's templates through a collection it owns, and keeps the position of a
 * measuring walk through one template. A database has to be set and the templates read before they
 * can be written or walked. StartMeas sets the position, NextElement and PreviousElement move it,
 * and GetCurrentElement describes it. ChooseStep is shared by both moves and derives the direction
 * from the configuration and the cross section number, so a configuration change takes effect at
 * the next step.
 */
#include "SXS_TemplateHelper.h"

#include <algorithm>
#include "ABL/ReportDbError.h"
#include "ODM/DbErrorC.h"
#include "SXS_ConfigModel.h"
#include "UTL/Report.h"

namespace SXS
{
TemplateHelperC::TemplateHelperC() : m_poTemplateCollection(new TemplateCollectionC()) {}

TemplateHelperC::~TemplateHelperC()
{
    delete m_poTemplateCollection;
}

// Changing to another database replaces the whole collection, so pointers obtained from
// GetTemplateCollection before that must not be used afterwards. Setting the same database again
// keeps the collection and what was read.
void TemplateHelperC::SetDatabase(ODM::DbDatabaseC* poDatabase)
{
    if (poDatabase == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    const bool bOther = m_poDatabase != nullptr && m_poDatabase != poDatabase;
    m_poDatabase = poDatabase;
    if (bOther)
    {
        delete m_poTemplateCollection;
        m_poTemplateCollection = new TemplateCollectionC();
        // The new collection is empty, so the next ReadTemplates must not be answered from the
        // flag.
        m_bRead = false;
        m_poTemplateCollection->SetDatabase(poDatabase);
    }
    if (m_poTemplateCollection->GetDatabase() == nullptr)
    {
        m_poTemplateCollection->SetDatabase(poDatabase);
    }
}

void TemplateHelperC::SetConfigModel(SxsConfigModelC* poModel)
{
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("0!=poModel");
        return;
    }
    if (!m_oConfigModelHandler.SetModel(poModel))
    {
        UTL_ASSERT_TEXT("m_oConfigModelHandler.SetModel( poModel )");
    }
}

// Can return null after the assertion, so each caller tests the result.
SxsConfigModelC* TemplateHelperC::GetConfigModel() const
{
    SxsConfigModelC* poModel = dynamic_cast<SxsConfigModelC*>(m_oConfigModelHandler.GetModel());
    UTL_VERIFY(0 != poModel);
    return poModel;
}

SxsResultE TemplateHelperC::ReadTemplates(bool bForceRead)
{
    // Templates already read are reused unless the caller forces a new read.
    if (m_bRead && !bForceRead)
    {
        return Sxs_Ok;
    }
    SxsResultE eSE = Sxs_Error;
    try
    {
        eSE = m_poTemplateCollection->ReadTemplates(bForceRead);
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(oError, true);
        eSE = Sxs_Error;
    }
    // A job that refused the templates has shown its box.
    if (eSE != Sxs_Ok)
    {
        return eSE;
    }
    // Set only after success: if the first read fails, the flag stays false, the next call tries
    // again and WriteTemplates refuses.
    m_bRead = true;
    return Sxs_Ok;
}

SxsResultE TemplateHelperC::WriteTemplates()
{
    // Without this check, a collection that never received the job's templates could be written to
    // the job.
    if (!m_bRead)
    {
        UTL_ASSERT_TEXT("m_bRead");
        return Sxs_Error;
    }
    try
    {
        return m_poTemplateCollection->WriteTemplates();
    }
    catch (const ODM::DbErrorC& oError)
    {
        ABL::ReportDbError(oError, true);
        return Sxs_Error;
    }
}

unsigned char TemplateHelperC::GetNumOfTemplates() const
{
    return m_poTemplateCollection->GetNumOfTemplates();
}

// Describes where a walk through the named template would begin, without touching the walk's own
// state. With 5 elements the start index is 0 for SDR_FirstToLast and 4 for SDR_LastToFirst. An
// unknown name and a template without elements are told apart by Sxs_NotFound and Sxs_Error.
SxsResultE TemplateHelperC::GetStartElement(const StringC& strTemplateName, SurveyElementC& oSurveyElement) const
{
    TemplateC oTemplate;
    unsigned char ucIndex = SXS_NONE;
    if (m_poTemplateCollection->GetTemplate(strTemplateName, oTemplate, &ucIndex) != Sxs_Ok)
    {
        return Sxs_NotFound;
    }
    if (oTemplate.m_vecElements.empty())
    {
        UTL_ASSERT_TEXT("false");
        return Sxs_Error;
    }
    SxsConfigModelC* poModel = GetConfigModel();
    if (poModel == nullptr)
    {
        return Sxs_Error;
    }
    const unsigned char ucCount = static_cast<unsigned char>(oTemplate.m_vecElements.size());
    unsigned char ucStart = SXS_NONE;
    switch (poModel->GetDirection())
    {
    case SDR_FirstToLast: ucStart = 0; break;
    case SDR_LastToFirst: ucStart = static_cast<unsigned char>(ucCount - 1); break;
    default: UTL_ASSERT_TEXT("false"); break;
    }
    oSurveyElement.m_strTemplateName = strTemplateName;
    oSurveyElement.m_ucTemplateIndex = ucIndex;
    oSurveyElement.m_ucElementIndex = ucStart;
    oSurveyElement.m_ucNumOfElements = ucCount;
    oSurveyElement.m_oRefMeasPoint = ODM::DbObjectC();
    return Sxs_Ok;
}

// Clears the position and the stored survey elements but leaves m_bStarted alone; StartMeas and
// StopMeas set that themselves.
void TemplateHelperC::ResetWalk()
{
    m_ucTemplateIndex = SXS_NONE;
    m_ucElementIndex = SXS_NONE;
    m_ucNumOfElements = SXS_NONE;
    m_usCrossSectionNo = SXS_NONE;
    m_strTemplateName.Empty();
    m_vecSurveyElements.clear();
}

// Starts at cross section 1 on the first or last element, as the direction says. A walk already
// running is reported and then started afresh. The started flag is set before the name is looked
// up, so it stays set after an error until StopMeas.
SxsResultE TemplateHelperC::StartMeas(const StringC& strTemplateName)
{
    if (m_bStarted)
    {
        UTL_ASSERT_TEXT("!m_bStarted");
    }
    m_bStarted = true;
    ResetWalk();
    if (strTemplateName.IsEmpty())
    {
        return Sxs_Error;
    }
    const std::vector<TemplateC>& vecTemplates = m_poTemplateCollection->m_vecTemplates;
    const auto itFound = std::find_if(vecTemplates.begin(), vecTemplates.end(),
                                      [&](const TemplateC& oTemplate) { return oTemplate.m_strName == strTemplateName; });
    if (itFound == vecTemplates.end())
    {
        UTL_ASSERT_TEXT("bFound");
        return Sxs_Error;
    }
    m_ucTemplateIndex = static_cast<unsigned char>(itFound - vecTemplates.begin());
    m_strTemplateName = strTemplateName;
    // The count is remembered so that GetCurrentElement can notice if the template changes size
    // during the walk. A template without elements is accepted here, but the moves and
    // GetCurrentElement then return Sxs_Error.
    m_ucNumOfElements = static_cast<unsigned char>(itFound->m_vecElements.size());
    SxsConfigModelC* poModel = GetConfigModel();
    if (poModel == nullptr)
    {
        return Sxs_Error;
    }
    switch (poModel->GetDirection())
    {
    case SDR_FirstToLast: m_ucElementIndex = 0; break;
    case SDR_LastToFirst: m_ucElementIndex = static_cast<unsigned char>(m_ucNumOfElements - 1); break;
    default: UTL_ASSERT_TEXT("false"); return Sxs_Error;
    }
    m_usCrossSectionNo = 1;
    return Sxs_Ok;
}

SxsResultE TemplateHelperC::StopMeas()
{
    if (!m_bStarted)
    {
        UTL_ASSERT_TEXT("m_bStarted");
    }
    m_bStarted = false;
    ResetWalk();
    return Sxs_Ok;
}

// Counts from the collection as it is now, not from the number remembered at the start. Without a
// started walk the template index is SXS_NONE and the result is 0, which makes ChooseStep refuse
// to move.
unsigned char TemplateHelperC::WalkedElementCount() const
{
    const std::vector<TemplateC>& vecTemplates = m_poTemplateCollection->m_vecTemplates;
    if (m_ucTemplateIndex == SXS_NONE || m_ucTemplateIndex >= vecTemplates.size())
    {
        return 0;
    }
    return static_cast<unsigned char>(vecTemplates[m_ucTemplateIndex].m_vecElements.size());
}

bool TemplateHelperC::ChooseStep(StepE& eStep, SxsResultE& eResult) const
{
    SxsConfigModelC* poModel = GetConfigModel();
    eStep = STEP_None;
    eResult = Sxs_Error;
    if (poModel == nullptr || WalkedElementCount() == 0)
    {
        return false;
    }
    const long lDirection = poModel->GetDirection();
    const long lMethod = poModel->GetMethod();
    // An unknown method gives Sxs_Ok with no step, so the callers report success without moving;
    // an unknown direction gives Sxs_Error.
    if (lMethod != SMT_Alternating && lMethod != SMT_SameDirection)
    {
        UTL_ASSERT_TEXT("false");
        eResult = Sxs_Ok;
        return false;
    }
    if (lDirection != SDR_FirstToLast && lDirection != SDR_LastToFirst)
    {
        UTL_ASSERT_TEXT("false");
        return false;
    }
    const bool bForwardFirst = lDirection == SDR_FirstToLast;
    if (lMethod == SMT_SameDirection)
    {
        eStep = bForwardFirst ? STEP_WrapForward : STEP_WrapBackward;
    }
    else
    {
        const bool bOdd = (m_usCrossSectionNo % 2) == 1;
        // When alternating, odd cross sections run in the configured direction and even ones
        // against it. With SDR_LastToFirst, section 1 compares false with true and goes backward;
        // section 2 compares false with false and goes forward.
        eStep = bForwardFirst == bOdd ? STEP_Forward : STEP_Backward;
    }
    eResult = Sxs_Ok;
    return true;
}

SxsResultE TemplateHelperC::NextElement()
{
    StepE eStep;
    SxsResultE eResult;
    if (!ChooseStep(eStep, eResult))
    {
        return eResult;
    }
    const unsigned char ucLast = static_cast<unsigned char>(WalkedElementCount() - 1);
    // Alternating steps keep the element index at a section's end, so the next section begins
    // where the last one stopped. With 3 elements from first to last, the pairs of section and
    // index run 1/0, 1/1, 1/2, 2/2, 2/1, 2/0, 3/0. The wrapping steps jump back to the starting
    // end instead: 1/2 is followed by 2/0.
    switch (eStep)
    {
    case STEP_Forward:
        if (m_ucElementIndex < ucLast) ++m_ucElementIndex;
        else ++m_usCrossSectionNo;
        break;
    case STEP_Backward:
        if (m_ucElementIndex > 0) --m_ucElementIndex;
        else ++m_usCrossSectionNo;
        break;
    case STEP_WrapForward:
        if (m_ucElementIndex < ucLast) ++m_ucElementIndex;
        else { ++m_usCrossSectionNo; m_ucElementIndex = 0; }
        break;
    case STEP_WrapBackward:
        if (m_ucElementIndex > 0) --m_ucElementIndex;
        else { ++m_usCrossSectionNo; m_ucElementIndex = ucLast; }
        break;
    case STEP_None: break;
    }
    return Sxs_Ok;
}

// Takes the step that NextElement would take from here and reverses it. With 3 elements
// alternating from first to last, 2/2 goes back to 1/2: only the section number drops, and from
// there the step is chosen for section 1 again. At the very start nothing moves, yet the result is
// still Sxs_Ok.
SxsResultE TemplateHelperC::PreviousElement()
{
    StepE eStep;
    SxsResultE eResult;
    if (!ChooseStep(eStep, eResult))
    {
        return eResult;
    }
    const unsigned char ucLast = static_cast<unsigned char>(WalkedElementCount() - 1);
    const bool bEarlierSection = m_usCrossSectionNo > 1;
    // Each step is undone; cross section 1 never goes before its start element.
    switch (eStep)
    {
    case STEP_Forward:
        if (m_ucElementIndex > 0) --m_ucElementIndex;
        else if (bEarlierSection) --m_usCrossSectionNo;
        break;
    case STEP_Backward:
        if (m_ucElementIndex < ucLast) ++m_ucElementIndex;
        else if (bEarlierSection) --m_usCrossSectionNo;
        break;
    case STEP_WrapForward:
        if (m_ucElementIndex > 0) --m_ucElementIndex;
        else if (bEarlierSection) { --m_usCrossSectionNo; m_ucElementIndex = ucLast; }
        break;
    case STEP_WrapBackward:
        if (m_ucElementIndex < ucLast) ++m_ucElementIndex;
        else if (bEarlierSection) { --m_usCrossSectionNo; m_ucElementIndex = 0; }
        break;
    case STEP_None: break;
    }
    return Sxs_Ok;
}

SxsResultE TemplateHelperC::GetCurrentElement(SurveyElementC& oSurveyElement) const
{
    const std::vector<TemplateC>& vecTemplates = m_poTemplateCollection->m_vecTemplates;
    // The template index is tested before it is used to access the vector. A size that differs
    // from the remembered count means the template changed during the walk, so the position is no
    // longer valid.
    if (m_ucTemplateIndex == SXS_NONE || m_ucTemplateIndex >= vecTemplates.size()
        || vecTemplates[m_ucTemplateIndex].m_vecElements.size() != m_ucNumOfElements
        || m_ucElementIndex == SXS_NONE || m_ucElementIndex >= m_ucNumOfElements)
    {
        return Sxs_Error;
    }
    // Stored elements are matched by element index alone, not by cross section. An element set in
    // section 1 is therefore returned again for the same index in section 2, with the reference
    // point stored then.
    for (const SurveyElementC& oStored : m_vecSurveyElements)
    {
        if (oStored.m_ucElementIndex == m_ucElementIndex)
        {
            oSurveyElement = oStored;
            return Sxs_Ok;
        }
    }
    oSurveyElement.m_strTemplateName = m_strTemplateName;
    oSurveyElement.m_ucTemplateIndex = m_ucTemplateIndex;
    oSurveyElement.m_ucElementIndex = m_ucElementIndex;
    oSurveyElement.m_ucNumOfElements = m_ucNumOfElements;
    oSurveyElement.m_oRefMeasPoint = ODM::DbObjectC();
    return Sxs_Ok;
}

// Replaces any entry with the same element index, so there is at most one per element. The index
// comes from the argument, not from the walk's current position.
SxsResultE TemplateHelperC::SetCurrentElement(const SurveyElementC& oSurveyElement)
{
    std::erase_if(m_vecSurveyElements, [&](const SurveyElementC& oStored) {
        return oStored.m_ucElementIndex == oSurveyElement.m_ucElementIndex;
    });
    m_vecSurveyElements.push_back(oSurveyElement);
    return Sxs_Ok;
}

SxsResultE TemplateHelperC::GetTemplateElement(TemplateElementC& oTemplateElement, unsigned char ucTemplateIndex,
                                               unsigned char ucElementIndex) const
{
    const std::vector<TemplateC>& vecTemplates = m_poTemplateCollection->m_vecTemplates;
    // Both indexes are checked, the template's first because the second test reads that template.
    // On Sxs_OutOfRange the output is left unchanged.
    if (ucTemplateIndex >= vecTemplates.size() || ucElementIndex >= vecTemplates[ucTemplateIndex].m_vecElements.size())
    {
        return Sxs_OutOfRange;
    }
    oTemplateElement = vecTemplates[ucTemplateIndex].m_vecElements[ucElementIndex];
    return Sxs_Ok;
}
} // namespace SXS
