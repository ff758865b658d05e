/*
 * Registers the Qt resource bundle named ui at run time.
 */
#include "ui/recursos_ui.h"

#include <QtGlobal>

void InicializaRecursosUi() { Q_INIT_RESOURCE(ui); }
