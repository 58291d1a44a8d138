#pragma once

#include <QTextStream>

#include "Driver.h"

// Plays a script of one step a line. A step that fails throws a Failure that names its line.
void PlayScript(Driver& driver, QTextStream& script, QTextStream& output);
