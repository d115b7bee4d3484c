#include "Shared/TQLog.h"

Q_LOGGING_CATEGORY(lcTonquil, "tonquil")
