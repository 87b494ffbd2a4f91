#pragma once
#include "GUI/StandardDialogC.h"

#include <vector>

namespace GUI
{
class ComboLineCtrlC;

// A dialog that offers a choice of entries, each with a caption, a description and a
// picture, on one combo line (the selection line). The screen shows caption and
// description; the picture and a further id of an entry are kept for whoever shows it.
class BitmapTextSelectDialogC : public StandardDialogC
{
public:
    // The selection line gets the id and a label of a text module.
    BitmapTextSelectDialogC(long lLineId, long lLabelModule, unsigned long ulLabelTok);
    ~BitmapTextSelectDialogC() override;

    // Appends an entry; the position it got, or ComboBoxDynCtrlC::NO_ENTRY when the id is
    // taken or there is no selection line.
    short AddEntry(const StringC& strCaption, const StringC& strDescription, long lBitmapId, long lFurtherId, short nId);
    // Empties the list (the selection goes with it).
    void RemoveAllEntries();
    // The picture and the further id of the entry with that id; false when none has it.
    bool GetEntryPicture(short nId, long& lBitmapId, long& lFurtherId) const;

    // The id of the entry chosen; ComboBoxDynCtrlC::NO_ENTRY while none is (or without a
    // selection line).
    short GetSelectedId() const;
    // False when no entry has the id.
    bool SetSelectedId(short nId);

    long GetSelectLineId() const { return m_lLineId; }
    // The selection line; null when the dialog removed it.
    ComboLineCtrlC* GetSelectLine() const;

private:
    struct PictureS
    {
        short nId;
        long lBitmapId;
        long lFurtherId;
    };
    long m_lLineId;
    std::vector<PictureS> m_vPictures;
};
} // namespace GUI
