#pragma once
#include "GTK_RowData.h"

#include "Common/StringC.h"
#include "ODM/DbFeatureRefC.h"

namespace GTK
{
// A line or area of a job as the references list shows it: its name (the row's key), the
// text of its kind, the feature type (4 line, 5 3D line, 6 area, 7 3D area), the feature
// and its unique id in the job.
class GtkReferenceRowDataC : public RowDataC
{
public:
    ~GtkReferenceRowDataC() override;

    StringC m_strName;
    StringC m_strKindText;
    long m_lFeatureType = 0;
    ODM::DbFeatureRefC m_oFeature;
    unsigned long m_ulUniqueId = 0;
};
} // namespace GTK
