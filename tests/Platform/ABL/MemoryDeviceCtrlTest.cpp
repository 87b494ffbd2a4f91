// The memory-device line: the devices that are there, the default one chosen first.
#include "ABL/AppSystemInfoC.h"
#include "ABL/MemoryDeviceCtrlC.h"
#include "Common/TextDatabaseC.h"
#include "GUI/ComboBoxDynCtrlC.h"

#include <gtest/gtest.h>

namespace
{
TEST(MemoryDeviceCtrlTest, OffersTheDevicesThereWithTheDefaultChosen)
{
    ASSERT_TRUE(TextDatabaseC::Instance().LoadFolder(FIELD_TEXT_DIR));
    ABL::AppSystemInfoC* poInfo = ABL::AppSystemInfoC::Instance();
    const std::vector<unsigned long> vulSaved = poInfo->GetAvailableDevices();
    const unsigned long ulSavedDefault = poInfo->GetDefaultDevice();
    poInfo->SetAvailableDevices({ABL::AppSystemInfoC::eLocalMemory, ABL::AppSystemInfoC::eSDCard});
    poInfo->SetDefaultDevice(ABL::AppSystemInfoC::eSDCard);
    ABL::MemoryDeviceCtrlC oLine;
    EXPECT_EQ(2u, oLine.GetComboBoxInputCtrl()->GetItemCount());
    EXPECT_EQ(ABL::AppSystemInfoC::eSDCard, oLine.GetSelectedMemDevice());
    EXPECT_EQ("SD card", oLine.GetShownText().ToUtf8());
    EXPECT_FALSE(oLine.SetSelectedMemDevice(ABL::AppSystemInfoC::eUSB)) << "not there";
    EXPECT_TRUE(oLine.OnSelect(ABL::AppSystemInfoC::eLocalMemory));
    EXPECT_EQ(ABL::AppSystemInfoC::eLocalMemory, oLine.GetSelectedMemDevice());
    poInfo->SetAvailableDevices(vulSaved);
    poInfo->SetDefaultDevice(ulSavedDefault);
}
} // namespace
