/*
 * Creates the one shared notification centre on first use.
 */
#include "core/Model/TQNotificationCenter.h"

TQNotificationCenter &TQNotificationCenter::defaultCenter()
{
    static TQNotificationCenter center;
    return center;
}
