#pragma once
// Start-up wiring: the program's data-import service and data exchange are the exchange library's, in
// place of the defaults of the services object that find nothing and support no file kind.
void InstallDataExchange();
