/*
 * Gives the services object two factories rather than finished objects; each factory call makes a
 * new, separately owned instance.
 */
#include "exchange/ExchangeInstall.h"

#include "exchange/DataExchange.h"
#include "exchange/DataImportService.h"
#include "model/GlobalServices.h"

void InstallDataExchange()
{
    GlobalServices().SetDataExchangeFactory([] { return std::make_unique<CDataExchange>(); });
    GlobalServices().SetImportServiceFactory([] { return std::make_unique<CDataImportService>(); });
}
