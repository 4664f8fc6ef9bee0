#pragma once
// Start-up wiring: the program's formula servers are the plug-in libraries of the install's plug-in folder.
class CAccountSetLogin;

// Lets `accountSet` load its servers with CFormulaServerPluginFactory from its plug-in folder. Called once at
// start-up, before the first formula is compiled.
void InstallFormulaServerPlugins(CAccountSetLogin& accountSet);
