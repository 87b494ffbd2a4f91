#pragma once
#include "Common/StringC.h"
#include "ODM/DbGenericResultAccessorC.h"

namespace CV
{
// How the COGO tools name the points they store: the source point's id as it is, or with
// a short affix in front of it or behind it. The settings are loaded once per library
// from their own archive and written back when the configuration is confirmed.
enum CogoPointIdModeE : short
{
    COGO_IdUnchanged = 0,
    COGO_AffixInFront = 1,
    COGO_AffixBehind = 2
};
constexpr size_t COGO_MAX_AFFIX_CHARS = 4;

short GetCogoPointIdMode();
StringC GetCogoPointIdAffix();
// The settings take these values (a mode outside the known ones becomes COGO_IdUnchanged;
// an affix of no or too many characters is not taken); SaveCogoConfig keeps them.
void SetCogoPointIdMode(short nMode);
void SetCogoPointIdAffix(const StringC& strAffix);
// Reads the archive on first use; later calls keep the settings in memory.
void LoadCogoConfig();
// False when the archive could not be written.
bool SaveCogoConfig();
// Forgets the settings as unloading the library does: the next use reads the archive.
void UnloadCogoConfig();

// The id under which a COGO tool stores a copy of the point: with an affix, a source id
// too long for it keeps only its last characters, so that the whole fits a point id.
StringC MakeCogoPointId(const StringC& strSourceId);

// Marks a stored point record as coming from the alignment information.
class CogoRoadInfoAccessorC : public ODM::DbGenericResultAccessorC
{
public:
    explicit CogoRoadInfoAccessorC(ODM::DbDatabaseC* poDatabase = nullptr) : DbGenericResultAccessorC(poDatabase) {}

    void InitDefaults() override { WriteCogoMethod(); }
    // Field "_CogoRoadMethod" of the bound record: "Align Info".
    void WriteCogoMethod();
};
} // namespace CV
