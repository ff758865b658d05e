#include "core/base.h"
#include "generation/gerador.h"
#include <QString>
#include "../generation/gerador.h"
#include <vector>
#include "sem_pasta.h"
