/*
 * Keeps a check box and one boolean item of the set-out model in step, in both directions. A
 * change in the control arrives at OnCtrlEvent, which writes the model and then notifies; a
 * notification from the model arrives at OnModelItemChanged, which reads the value back into the
 * box. The item id given at construction links the two paths.
 */
#include "CV_RoadCheckBox.h"

#include "CV_ConfigContainer.h"
#include "CV_MeasPageRoutines.h"
#include "CV_SetoutModel.h"
#include "UTL/Report.h"

#include <cstdint>

namespace CV
{
namespace
{
// The framework's check box width of a measuring page line.
constexpr unsigned short BOX_WIDTH = 320;
} // namespace

RoadCheckBoxC::RoadCheckBoxC(long lItemId)
    : GUI::CheckBoxCtrlC(0, 0, BOX_WIDTH, StringC()), m_oModelObserver(this, &RoadCheckBoxC::OnModelItemChanged),
      m_lItemId(lItemId)
{
    // The class name is spelled out because virtual dispatch does not reach a derived override
    // during construction.
    if (!RoadCheckBoxC::SetModel(ConfigContainerC::Instance()->GetActiveSetoutModel()))
    {
        UTL_ASSERT_TEXT("RoadCheckBoxC::SetModel(ConfigContainerC::Instance()->GetActiveSetoutModel())");
    }
    AttachCtrlObserver(&GetSubject());
}

RoadCheckBoxC::~RoadCheckBoxC()
{
    // The links are created on demand and owned by the box; one never attached is still null,
    // which delete accepts.
    delete m_poCtrlObserver;
    delete m_poConfigObserver;
}

void RoadCheckBoxC::Execute(long, long)
{
}

void RoadCheckBoxC::OnConfigChanged(long, long)
{
}

bool RoadCheckBoxC::SetModel(GUI::ModelC* poModel)
{
    return BindToSetoutModel(*this, poModel, m_oModelObserver);
}

SetoutModelC* RoadCheckBoxC::GetSetoutModel() const
{
    // Gives null both when no model is set and when the model is of another type, so callers test
    // the result.
    return dynamic_cast<SetoutModelC*>(GetModel());
}

void RoadCheckBoxC::OnModelItemChanged(long lItemId, long)
{
    // All items (5001) are not followed: the page refreshes its boxes itself.
    if (lItemId == m_lItemId)
    {
        UpdateFromModel();
    }
}

void RoadCheckBoxC::UpdateFromModel()
{
    const SetoutModelC* poModel = GetSetoutModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    SetChecked(poModel->GetBool(static_cast<int>(m_lItemId)));
}

void RoadCheckBoxC::OnCtrlEvent(long, long)
{
    SetoutModelC* poModel = GetSetoutModel();
    if (poModel == nullptr)
    {
        UTL_ASSERT_TEXT("false");
        return;
    }
    // The model is written first, so observers read the new state. The id is narrowed to 16 bits
    // for the notification and must not exceed 65535: 65537 would be announced as 1 and match no
    // box bound to 65537.
    poModel->SetBool(static_cast<int>(m_lItemId), IsChecked());
    poModel->GetNotifier().Notify(static_cast<std::uint16_t>(m_lItemId), 0);
}

void RoadCheckBoxC::AttachCtrlObserver(OBS::SubjectC* poSubject)
{
    AttachLink(this, m_poCtrlObserver, &RoadCheckBoxC::OnCtrlEvent, poSubject);
}

void RoadCheckBoxC::AttachConfigObserver(OBS::SubjectC* poSubject)
{
    // The constructor does not make this link; a derived box that overrides OnConfigChanged has to
    // attach it.
    AttachLink(this, m_poConfigObserver, &RoadCheckBoxC::OnConfigChanged, poSubject);
}
} // namespace CV
