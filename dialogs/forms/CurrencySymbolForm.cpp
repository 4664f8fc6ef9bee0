/*
 * Fills a combo with five symbol and name pairs and carries the chosen index to and from the
 * shared fields.
 */
#include "dialogs/forms/CurrencySymbolForm.h"

#include "model/StringTable.h"

void CCurrencySymbolForm::Init(IDialogControls& controls)
{
    // Both arrays are read with one index, so their order and length must match.
    constexpr int kSymbols[] = {62437, 62519, 62520, 62521, 62522};
    constexpr int kNames[] = {63181, 63182, 63183, 63184, 63185};
    QStringList items;
    for (size_t choice = 0; choice < std::size(kSymbols); ++choice)
        items << LoadResString(kSymbols[choice]) + LoadResString(kNames[choice]);
    controls.SetItems(kChoiceId, items);
}

void CCurrencySymbolForm::Exchange(CFieldExchange& exchange)
{
    exchange.Selection(kChoiceId, m_fields.choice);
    // With nothing selected the first symbol is stored, never a negative index.
    if (exchange.Saving() && m_fields.choice < 0)
        m_fields.choice = 0;
}
