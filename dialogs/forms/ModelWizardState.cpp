/*
 * Moves template lists between the second page and the records, and passes the records on to be
 * saved.
 */
#include "dialogs/forms/ModelWizardState.h"

void CModelWizardState::MarkModified(bool value)
{
    modified = value;
    if (modifiedChanged)
        modifiedChanged(value);
}

// The first record with the name wins. The pointer goes into the vector and is valid only until
// records are added or removed.
CIndustryRecord* CModelWizardState::CurrentRecord()
{
    for (CIndustryRecord& record : records)
        if (record.m_strName == industry)
            return &record;
    return nullptr;
}

void CModelWizardState::StoreWorkingLists()
{
    if (CIndustryRecord* record = CurrentRecord()) {
        record->m_saNames = workingNames;
        record->m_saPaths = workingPaths;
    }
}

bool CModelWizardState::SaveSections()
{
    return SaveCatalogueSections(cataloguePath, records);
}

bool CModelWizardState::SaveFile()
{
    // SaveCatalogueFile is given only the records, so the working lists must be stored first.
    StoreWorkingLists();
    return SaveCatalogueFile(cataloguePath, records);
}
