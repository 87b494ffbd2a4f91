#pragma once
#include "GUI/ControllerC.h"
#include "KRT/ChainageC.h"

namespace CV
{
// The view and edit of a road job's data (id 2021), opened on one layer at a chainage of
// its centreline. Its pages come with the data views; here it holds what it is opened on.
// SHIFT F2 opens the configuration screen.
class ViewEditDataControllerC : public GUI::ControllerC
{
public:
    ViewEditDataControllerC(const StringC& strJobName, long lJobSubKind, unsigned long ulDevice);

    // Selects the layer of that name in the object wizard model; false when there is none.
    virtual bool SetLayer(const StringC& strLayerName);
    void OnShiftF2Pressed() override;
    void SetChainage(double dChainage) { m_oChainage = KRT::ChainageC(dChainage); }

    const StringC& GetJobName() const { return m_strJobName; }
    long GetJobSubKind() const { return m_lJobSubKind; }
    unsigned long GetDevice() const { return m_ulDevice; }
    const KRT::ChainageC& GetChainage() const { return m_oChainage; }

private:
    StringC m_strJobName;
    long m_lJobSubKind;
    unsigned long m_ulDevice;
    KRT::ChainageC m_oChainage;
};
} // namespace CV
