// The runners of the tools that the menus and the client form open. Each takes the parent
// window, runs the tool's modal dialog and returns its end code; when the dialog cannot be
// made it shows "Cannot create dialog box " with the template name and returns -1.
#pragma once
#include "platform/window.h"

int Run_SETTPARA(plat::Window* parent);           // Setup
int Run_OMATOLYN(plat::Window* parent);           // About box
int Run_BALANSERE(plat::Window* parent);          // equation balancer
int Run_MOLEKYLKALKULATOR(plat::Window* parent);  // molecular calculator
int Run_TERMODYNAMIKK(plat::Window* parent);      // thermochemistry
int Run_PERIODESYSTEMET(plat::Window* parent);    // periodic table
int Run_INDIKATORER(plat::Window* parent);        // indicator chart
int Run_CONVERT(plat::Window* parent);            // unit conversions
int Run_GASEQ1(plat::Window* parent);             // gas equations
int Run_REDOKS(plat::Window* parent);             // electrochemistry
int Run_SOLUPROD(plat::Window* parent);           // solubility product
int Run_SYREBASE(plat::Window* parent);           // weak acid/base
int Run_KJEMIKALIEDATABASE(plat::Window* parent); // chemical database
int Run_ORDLISTE(plat::Window* parent);           // glossary
int Run_MASSSP(plat::Window* parent);             // spectroscopy
int Run_FUNCPLOT(plat::Window* parent);           // curve fit and plot
int Run_MOLVIEW(plat::Window* parent);            // 3-D molecule viewer

// The runner of a template name (any of the above), or null.
using ToolRunner = int (*)(plat::Window*);
ToolRunner runnerOf(const char* templateName);
