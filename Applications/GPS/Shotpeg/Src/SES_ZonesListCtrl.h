#pragma once
#include "GUI/ListDynCtrlC.h"

namespace SES
{
class ShotpegModelC;

// The table of a zones list: zone id, kind and type, in two layouts (id and type, id and
// kind), over the model's zone-selection list.
class ZonesListCtrlC : public GUI::ListDynCtrlC
{
public:
    enum ColumnE : short
    {
        colZoneId = 0,
        colKind = 1,
        colType = 2,
    };

    explicit ZonesListCtrlC(ShotpegModelC* poModel);

    bool FillRow(short nRowIndex, GUI::ListMultiColCtrlC& oRow) override;
    GUI::ListIteratorC* GetListIterator() const override;
    // The list builds its rows anew (from its sources with bReload) and shows them.
    void UpdateList(bool bReload);

private:
    ShotpegModelC* m_poModel;
};
} // namespace SES
