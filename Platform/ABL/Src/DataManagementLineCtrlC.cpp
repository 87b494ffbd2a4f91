/*
 * Offers the line features of a job in a combo box and gives back the reference of the chosen one.
 * ReloadList fills the box and m_vecLines together, and the id of a box item is its index in that
 * vector.
 */
#include "ABL/DataManagementLineCtrlC.h"

#include "GMP/PolycurveC.h"
#include "GUI/ComboBoxDynCtrlC.h"
#include "ODM/DbDatabaseC.h"
#include "ODM/DbErrorC.h"
#include "ODM/DbFeatureC.h"

namespace ABL
{
namespace
{
// Areas are no lines to extend.
bool IsLine(const ODM::DbFeatureC& oFeature)
{
    const GMP::RefCountPtrC<GMP::GeometryBaseC> spShape = oFeature.GetShape();
    const GMP::GeometryBaseC* poShape = spShape.Get();
    // A feature without a shape counts as a line and is offered. One with a shape must be a
    // polycurve that is not an area.
    return poShape == nullptr || (dynamic_cast<const GMP::PolycurveC*>(poShape) != nullptr &&
                                  poShape->GetGeometryType() != GMP::GeometryBaseC::GT_Area2D);
}
} // namespace

DataManagementLineCtrlC::DataManagementLineCtrlC(ODM::DbDatabaseC* poJob, long lId)
    : GUI::ComboLineCtrlC(IC_ComboBox, lId), m_poJob(poJob)
{
    ReloadList();
}

void DataManagementLineCtrlC::ReloadList()
{
    GUI::ComboBoxDynCtrlC* poBox = GetComboBoxInputCtrl();
    // The choice is remembered by its text, because the item ids are given out anew and the same
    // number may then mean another line.
    const StringC strChosen = poBox->GetSelectedText();
    poBox->RemoveAll();
    m_vecLines.clear();
    if (m_poJob == nullptr)
        return;
    try
    {
        for (const ODM::DbObjectC& oRef : m_poJob->FindFeatures())
        {
            ODM::DbFeatureC oFeature;
            if (!m_poJob->LoadFeature(oRef, oFeature) || !IsLine(oFeature))
                continue;
            // The size before push_back is the index the reference is about to get: 0 for the
            // first line, 1 for the second. Features that were skipped leave no gap.
            poBox->AddItem(oFeature.GetName(), static_cast<short>(m_vecLines.size()));
            m_vecLines.push_back(oRef);
        }
    }
    catch (const ODM::DbErrorC&)
    {
        // A job that cannot be read offers no lines.
        poBox->RemoveAll();
        m_vecLines.clear();
    }
    if (!strChosen.IsEmpty())
        poBox->SelectText(strChosen);
}

bool DataManagementLineCtrlC::GetSelectedFeatureRef(ODM::DbObjectC& oFeature) const
{
    const GUI::ComboBoxDynCtrlC* poBox = GetComboBoxInputCtrl();
    // No selection becomes -1, which the range test below turns into a null reference and the
    // result false.
    const short nChosen = poBox->HasSelection() ? poBox->GetSelectedId() : -1;
    oFeature = nChosen < 0 || static_cast<size_t>(nChosen) >= m_vecLines.size() ? ODM::DbObjectC() : m_vecLines[nChosen];
    return !oFeature.IsNull();
}

// Observers are told only if the text was found. An unknown text returns false without a
// notification.
bool DataManagementLineCtrlC::SelectFeatureId(const StringC& strId)
{
    if (!GetComboBoxInputCtrl()->SelectText(strId))
        return false;
    GetSubject().Notify(EVT_ChoiceChanged, GetId());
    return true;
}
} // namespace ABL
