/*
 * Lets any process, not one chosen process, set the foreground window.
 */
#include <qt_windows.h>

#include "gunnery_ui/foreground_permission.h"

namespace vantor {

void LetAnotherProgramComeToTheFront() { AllowSetForegroundWindow(ASFW_ANY); }

}  // namespace vantor
