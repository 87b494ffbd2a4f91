/*
 * Offers a choice of captioned entries with pictures, built on a single combo line that the
 * constructor adds to the dialog. Captions, descriptions and the selection live in the box of that
 * line, while the picture ids are kept here in m_vPictures. The entry id ties the two together, so
 * entries have to be added and cleared through this class for both to agree.
 */
#include "GUI/BitmapTextSelectDialogC.h"

#include "GUI/ComboBoxDynCtrlC.h"
#include "GUI/ComboLineCtrlC.h"

#include <algorithm>

namespace GUI
{
BitmapTextSelectDialogC::BitmapTextSelectDialogC(long lLineId, long lLabelModule, unsigned long ulLabelTok)
    : m_lLineId(lLineId)
{
    auto* poLine = new ComboLineCtrlC(ComboLineCtrlC::IC_ComboBox, lLineId);
    poLine->SetLabel(lLabelModule, ulLabelTok);
    AddCtrl(poLine);
}

BitmapTextSelectDialogC::~BitmapTextSelectDialogC() = default;

ComboLineCtrlC* BitmapTextSelectDialogC::GetSelectLine() const
{
    // Looked up by id each time; null if no control has the id or it is of another class.
    return dynamic_cast<ComboLineCtrlC*>(GetCtrl(m_lLineId));
}

short BitmapTextSelectDialogC::AddEntry(const StringC& strCaption, const StringC& strDescription, long lBitmapId,
                                        long lFurtherId, short nId)
{
    ComboLineCtrlC* poLine = GetSelectLine();
    ComboBoxDynCtrlC* poBox = poLine == nullptr ? nullptr : poLine->GetComboBoxInputCtrl();
    if (poBox == nullptr)
    {
        return ComboBoxDynCtrlC::NO_ENTRY;
    }
    const short nPosition = poBox->AddItem(strCaption, nId);
    // An id already taken or a full list is refused by the box, and then no picture is stored
    // either.
    if (nPosition != ComboBoxDynCtrlC::NO_ENTRY)
    {
        poBox->SetEntryDescription(static_cast<size_t>(nPosition), strDescription);
        m_vPictures.push_back({nId, lBitmapId, lFurtherId});
    }
    // This is the position in the list, not the id that the selection methods work with.
    return nPosition;
}

short BitmapTextSelectDialogC::GetSelectedId() const
{
    const ComboLineCtrlC* poLine = GetSelectLine();
    return poLine == nullptr ? ComboBoxDynCtrlC::NO_ENTRY : poLine->GetComboBoxInputCtrl()->GetSelectedId();
}

bool BitmapTextSelectDialogC::SetSelectedId(short nId)
{
    ComboLineCtrlC* poLine = GetSelectLine();
    return poLine != nullptr && poLine->GetComboBoxInputCtrl()->SetSelectedId(nId);
}

void BitmapTextSelectDialogC::RemoveAllEntries()
{
    ComboLineCtrlC* poLine = GetSelectLine();
    if (ComboBoxDynCtrlC* poBox = poLine == nullptr ? nullptr : poLine->GetComboBoxInputCtrl())
    {
        poBox->RemoveAll();
    }
    m_vPictures.clear();
}

bool BitmapTextSelectDialogC::GetEntryPicture(short nId, long& lBitmapId, long& lFurtherId) const
{
    const auto it = std::find_if(m_vPictures.begin(), m_vPictures.end(), [nId](const PictureS& o) { return o.nId == nId; });
    if (it == m_vPictures.end())
    {
        // Both output values stay untouched for an unknown id.
        return false;
    }
    lBitmapId = it->lBitmapId;
    lFurtherId = it->lFurtherId;
    return true;
}
} // namespace GUI
